#pragma once
#include <functional>
#include <vector>

#include "s2d/Image.h"

namespace s2d {

// Asks for a picture of the screen. The answer comes after the next frame is drawn, with a
// success flag and, on success, an image of the window's size: the frame the renderer drew,
// or a blank one when it keeps no pixels (headless).
using CaptureCallback = std::function<void(bool succeeded, Image* image)>;
void captureScreen(const CaptureCallback& callback);

// Test switches and the record of captures.
class ScreenCapture {
public:
    // Whether the next captures succeed (true by default).
    static void setSucceeds(bool succeeds);
    static bool succeeds();
    static int requestCount();
    static int answerCount();
    // The success flag of every answer so far, in order.
    static const std::vector<bool>& answers();
    static void resetCounts();
};

}  // namespace s2d
