#pragma once
#include <string>

#include "s2d/Node.h"

// A short message in a box near the bottom of the screen that fades in for a fifth of its time,
// stays three fifths and fades out for the last fifth, then removes itself.
class TqToast {
public:
    static constexpr const char* kBoxFrame = "toast_bg.png";
    static constexpr int kZOrder = 10;
    static constexpr float kFontSize = 35.0f;

    static void showToast(s2d::Node* parent, std::string text, float duration);
};
