#pragma once
#include <string>

#include "s2d/Label.h"
#include "s2d/Sprite.h"

// The tutorial's pointing finger with its hint text in a small box above it. It has no picture
// of its own (content size zero): the finger picture is its child, the box and the text are the
// picture's children.
class FingerSprite : public s2d::Sprite {
public:
    enum FingerDirection : int {
        eFingerDirection_Right = 0,
        eFingerDirection_Left = 1,
        eFingerDirection_Up = 2,
    };
    // How the hint box sits on top of the finger picture; any other value centres it.
    enum HintAlignment : int {
        eHintAlignment_Left = 0,
        eHintAlignment_Right = 1,
        eHintAlignment_Centre = 2,
    };

    // Other screens find the finger picture by this tag.
    static constexpr int kFingerImageTag = 1000;
    // A lone finger's tag on its host, which takes it away by it.
    static constexpr int kGuideFingerTag = 12000;

    // Null for a direction outside 0 to 2 and when a picture is missing.
    static FingerSprite* create(FingerDirection direction, const std::string& text, HintAlignment alignment);
    bool init(FingerDirection direction, const std::string& text, HintAlignment alignment);

    // The finger stands still: kept for the callers that ask for a repeat.
    void runRepeatAction(int) {}

    static const char* fingerFrameName(FingerDirection direction);

    FingerDirection getDirection() const { return direction_; }
    HintAlignment getAlignment() const { return alignment_; }
    s2d::Sprite* getFingerImage() const { return fingerImage_; }
    s2d::Label* getHintLabel() const { return hintLabel_; }
    std::string getTypeName() const override { return "FingerSprite"; }

private:
    FingerDirection direction_ = eFingerDirection_Right;
    HintAlignment alignment_ = eHintAlignment_Centre;
    s2d::Sprite* fingerImage_ = nullptr;
    s2d::Label* hintLabel_ = nullptr;
};
