/*
 * Counts each capture request at once and answers it from a callback run after the next draw. The
 * success switch is read when the answer is made, so changing it between request and answer
 * changes the outcome. The switch, the request count and the answers share one static state.
 */
#include "s2d/ScreenCapture.h"

#include <cmath>
#include <vector>

#include "s2d/Director.h"
#include "s2d/Renderer.h"

namespace s2d {

namespace {
struct CaptureState {
    bool succeeds = true;
    int requests = 0;
    std::vector<bool> answers;
};
CaptureState& state() {
    static CaptureState s;
    return s;
}
}  // namespace

void captureScreen(const CaptureCallback& callback) {
    ++state().requests;
    Director::getInstance()->runAfterNextDraw([callback] {
        // Recorded before the callback runs, so a callback that reads answerCount() finds its own
        // answer included.
        state().answers.push_back(state().succeeds);
        if (!state().succeeds) {
            if (callback) callback(false, nullptr);
            return;
        }
        // A drawing renderer answers with the frame it drew; headless the picture is blank.
        RefPtr<Image> drawn(new Image());
        // Gives up the creation reference, leaving the RefPtr as owner; a callback that wants the
        // image later must retain it.
        drawn->release();
        if (Director::getInstance()->getRenderer()->readPixels(*drawn)) {
            if (callback) callback(true, drawn.get());
            return;
        }
        const Size window = Director::getInstance()->getWinSize();
        const int width = std::max(1, static_cast<int>(std::lround(window.width)));
        const int height = std::max(1, static_cast<int>(std::lround(window.height)));
        std::vector<unsigned char> blank(static_cast<size_t>(width) * height * 4, 0);
        // Four bytes per pixel: setting bytes 3, 7, 11 and so on makes the blank picture opaque.
        for (size_t i = 3; i < blank.size(); i += 4) blank[i] = 255;
        RefPtr<Image> image(new Image());
        image->release();
        image->initWithRawData(blank.data(), blank.size(), width, height);
        if (callback) callback(true, image.get());
    });
}

void ScreenCapture::setSucceeds(bool succeeds) { state().succeeds = succeeds; }
bool ScreenCapture::succeeds() { return state().succeeds; }
int ScreenCapture::requestCount() { return state().requests; }
int ScreenCapture::answerCount() { return static_cast<int>(state().answers.size()); }
const std::vector<bool>& ScreenCapture::answers() { return state().answers; }
// The success switch keeps its value.
void ScreenCapture::resetCounts() {
    state().requests = 0;
    state().answers.clear();
}

}  // namespace s2d
