#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "s2d/AudioEngine.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Label;
}

namespace s2d::testkit {

// Empties the picture, animation and font caches, restores the default pixel format and the
// capture switch, and sets placeholder mode (the audio engine is left as installed). Every Harness
// does this when made (placeholders on) and when destroyed (off).
void resetVisuals(bool placeholders);

// Placeholder frames for a scope: unknown frame names and missing image files give pictures of
// the given sizes (100 x 100 for names not listed). Restores the previous mode after.
class ScopedPlaceholderFrames {
public:
    explicit ScopedPlaceholderFrames(const std::map<std::string, Size>& sizes = {});
    ~ScopedPlaceholderFrames();
    ScopedPlaceholderFrames(const ScopedPlaceholderFrames&) = delete;
    ScopedPlaceholderFrames& operator=(const ScopedPlaceholderFrames&) = delete;
    void setSize(const std::string& name, const Size& size);

private:
    bool previous_;
};

// A fresh recording audio engine for a scope, installed as the engine's audio; the journal of
// every call is `audio().journal()`.
class ScopedRecordingAudio {
public:
    ScopedRecordingAudio();
    ~ScopedRecordingAudio();
    ScopedRecordingAudio(const ScopedRecordingAudio&) = delete;
    ScopedRecordingAudio& operator=(const ScopedRecordingAudio&) = delete;
    RecordingAudioEngine& audio() { return *audio_; }

private:
    std::shared_ptr<RecordingAudioEngine> audio_;
};

// Labels whose node and every ancestor are visible, in tree order, from the root (the running
// scene when null).
std::vector<Label*> labelsOnScreen(Node* root = nullptr);
// Their texts, in the same order.
std::vector<std::string> textsOnScreen(Node* root = nullptr);
// Sprites and nine-slice pictures visible as labelsOnScreen's are, whose frame has a caption.
struct CaptionOnScreen {
    Node* node = nullptr;
    std::string caption;
};
std::vector<CaptionOnScreen> captionsOnScreen(Node* root = nullptr);
bool isEffectivelyVisible(const Node* node);

// Where a captioned sprite or nine-slice picture draws its caption's letters, in world space:
// the frame's caption box carried through the sprite's texture rectangle and flips or the nine
// slices' stretch, as the renderer draws it. Nothing when the frame gives no caption box or the
// sprite shows no part of it.
std::optional<Rect> captionTextBox(const Node* node);
// The part of the node's world box that the views around it let show: a scroll view's view and
// a clipping node's stencil (its bounds; an inverted clip is not counted). Nothing when they cut
// it away whole; a box of no size counts as shown where its point is.
std::optional<Rect> shownPartOf(const Node* node);
// The world box of the node's content size.
Rect worldBoxOf(const Node* node);

// Sends the renderer-recreated event, as after the GL context was lost.
void recreateRenderer();

// The soft keyboard: typing into, deleting from and closing over the attached text field.
void typeText(const std::string& text);
void deleteBackward();
void closeKeyboard();

}  // namespace s2d::testkit
