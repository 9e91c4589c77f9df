/*
 * Assembles the pointing finger from a picture chosen by direction, a hint box and a text. The box
 * and the text hang on the finger picture, so they are placed in its coordinates and move with it.
 * The text is created and scaled first, because the box is stretched to the width the text is
 * shown at. The scale for the screen is applied to the whole node last.
 */
#include "Common/FingerSprite.h"

#include "Common/GameScale.h"

using namespace s2d;

namespace {
constexpr const char* kHintBoxFrame = "ui_dialog_shouzhi_kuang.png";
constexpr const char* kHintFont = "minijianhuali.fnt";
constexpr float kHintLabelScale = 0.8f;
// The box is this much wider than the text as shown.
constexpr float kHintBoxMargin = 1.3f;
// The node's origin lies on the picture's bottom edge, a tenth of its width in from the left.
const Vec2 kFingerAnchor(0.1f, 0.0f);
}  // namespace

FingerSprite* FingerSprite::create(FingerDirection direction, const std::string& text, HintAlignment alignment) {
    return s2d::create<FingerSprite>(direction, text, alignment);
}

const char* FingerSprite::fingerFrameName(FingerDirection direction) {
    switch (direction) {
        case eFingerDirection_Right: return "ui_dialog_shouzhi_right.png";
        case eFingerDirection_Left: return "ui_dialog_shouzhi_left.png";
        case eFingerDirection_Up: return "ui_dialog_shouzhi_up.png";
    }
    // Reached when a value outside the enum was cast to it; init turns the null into a failure.
    return nullptr;
}

bool FingerSprite::init(FingerDirection direction, const std::string& text, HintAlignment alignment) {
    if (!Sprite::init()) return false;
    const char* frame = fingerFrameName(direction);
    if (frame == nullptr) return false;
    direction_ = direction;
    alignment_ = alignment;

    fingerImage_ = Sprite::createWithSpriteFrameName(frame);
    Sprite* box = Sprite::createWithSpriteFrameName(kHintBoxFrame);
    hintLabel_ = Label::createWithBMFont(kHintFont, text, TextHAlignment::LEFT);
    // All three parts are checked before any is added, so a failed init leaves no half-built
    // finger.
    if (!fingerImage_ || !box || !hintLabel_) return false;

    fingerImage_->setTag(kFingerImageTag);
    fingerImage_->setAnchorPoint(kFingerAnchor);
    fingerImage_->setPosition(0.0f, 0.0f);
    addChild(fingerImage_);
    fingerImage_->addChild(box);
    hintLabel_->setScale(kHintLabelScale);
    fingerImage_->addChild(hintLabel_);

    const float boxImageWidth = box->getContentSize().width;
    // The content size ignores the label's own scale, so it is multiplied in: a text 100 wide
    // shows as 80, and the box is stretched to 104.
    const float shownTextWidth = hintLabel_->getContentSize().width * hintLabel_->getScale();
    // A box picture without width would divide by zero; it gets scale 0 instead.
    box->setScaleX(boxImageWidth > 0.0f ? shownTextWidth * kHintBoxMargin / boxImageWidth : 0.0f);

    const Size finger = fingerImage_->getContentSize();
    // In each case the box stands on the picture's top edge; the anchor decides whether a long
    // text grows to the right, to the left or to both sides.
    switch (alignment) {
        case eHintAlignment_Left:
            box->setAnchorPoint(Vec2(0.0f, 0.0f));
            box->setPosition(0.0f, finger.height);
            break;
        case eHintAlignment_Right:
            box->setAnchorPoint(Vec2(1.0f, 0.0f));
            box->setPosition(finger.width, finger.height);
            break;
        default:
            box->setAnchorPoint(Vec2(0.5f, 0.0f));
            box->setPosition(finger.width / 2, finger.height);
            break;
    }
    // Sharing the box's anchor and position makes the text grow in the same direction as the box.
    hintLabel_->setAnchorPoint(box->getAnchorPoint());
    hintLabel_->setPosition(box->getPosition());
    // Read once here, so a later change of the global scale does not reach this finger.
    setScale(g_IMAGE_SCALE);
    return true;
}
