/*
 * Holds the settings of a progress display around a sprite it keeps a reference to, and describes
 * them as text.
 */
#include "s2d/ProgressTimer.h"

#include <algorithm>
#include <cstdio>

namespace s2d {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(sprite)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSprite(sprite);
    return true;
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0f, 100.0f); }

void ProgressTimer::setMidpoint(const Vec2& midpoint) {
    // Each axis is clamped on its own: (1.4, -0.2) becomes (1, 0).
    midpoint_ = Vec2(std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f));
}

void ProgressTimer::setSprite(Sprite* sprite) {
    sprite_.reset(sprite);
    // The size is taken once, so a sprite that changes size later must be set again.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

std::string ProgressTimer::describeContent() const {
    char text[96];
    // The clamped percentage keeps this text far below 96 characters; the frame name has no such
    // limit and is added to the string instead.
    std::snprintf(text, sizeof text, "%s %.2f%%", type_ == Type::BAR ? "bar" : "radial", percentage_);
    std::string line = text;
    if (sprite_ && !sprite_->getSpriteFrameName().empty()) line += " frame=" + sprite_->getSpriteFrameName();
    return line;
}

}  // namespace s2d
