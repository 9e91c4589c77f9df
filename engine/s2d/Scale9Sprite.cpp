/*
 * Maps a picture onto a node of any size by cutting both axes at the cap insets. The create
 * functions find a frame and pass it through make to initWithSpriteFrame, which stores it and
 * sizes the node to it. Slices are not cached: getSlices works them out from the present frame,
 * insets and content size at each call, and pictureToContent builds on that.
 */
#include "s2d/Scale9Sprite.h"

#include <algorithm>

#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/TextureCache.h"

namespace s2d {

namespace {
Scale9Sprite* make(SpriteFrame* frame, const Rect& capInsets) {
    auto* sprite = new Scale9Sprite();
    if (!sprite->initWithSpriteFrame(frame, capInsets)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}
}  // namespace

Scale9Sprite* Scale9Sprite::create() { return make(nullptr, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture) return nullptr;
    return make(SpriteFrame::createWithTexture(texture, Rect(Vec2(), texture->getContentSize())), capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& name, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return make(frame, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    // The check is needed because make accepts a null frame, which is how the plain create builds
    // an empty sprite.
    if (!frame) return nullptr;
    return make(frame, capInsets);
}

bool Scale9Sprite::init() { return initWithSpriteFrame(nullptr, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    setSpriteFrame(frame, capInsets);
    return true;
}

// Resets the content size to the picture's own, or to zero without a frame, so a preferred size
// has to be set again after a change of frame.
void Scale9Sprite::setSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    frame_.reset(frame);
    capInsets_ = capInsets;
    setContentSize(getOriginalSize());
}

Rect Scale9Sprite::getCapInsets() const {
    if (capInsets_ != Rect::ZERO) return capInsets_;
    const Size size = getOriginalSize();
    return Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3);
}

// With a 30 pixel wide picture, default insets and a content width of 100, the source edges are 0,
// 10, 20, 30 and the content edges 0, 10, 90, 100.
Scale9Sprite::Slices Scale9Sprite::getSlices() const {
    const Size picture = frame_ ? frame_->getRect().size : Size::ZERO;
    const Size content = getContentSize();
    const Rect caps = getCapInsets();
    Slices s{{0, caps.origin.x, caps.origin.x + caps.size.width, picture.width},
             {0, caps.origin.y, caps.origin.y + caps.size.height, picture.height},
             {},
             {}};
    float left = s.sourceX[1], right = s.sourceX[3] - s.sourceX[2], top = s.sourceY[1], bottom = s.sourceY[3] - s.sourceY[2];
    // At a content width of 10, caps of 10 and 10 are scaled by 0.5 to 5 and 5, leaving the centre
    // no width. The test for a positive sum keeps the division off zero.
    if (left + right > content.width && left + right > 0) {
        const float k = content.width / (left + right);
        left *= k, right *= k;
    }
    if (top + bottom > content.height && top + bottom > 0) {
        const float k = content.height / (top + bottom);
        top *= k, bottom *= k;
    }
    const float x[4] = {0, left, content.width - right, content.width};
    // Rows run from the top of the picture while y grows upwards, so these edges descend.
    const float y[4] = {content.height, content.height - top, bottom, 0};
    std::copy(x, x + 4, s.contentX);
    std::copy(y, y + 4, s.contentY);
    return s;
}

namespace {
// Across one axis: the slice the source coordinate falls in, stretched as that slice is.
float throughSlices(float at, const float source[4], const float content[4]) {
    // The index stops at 2, so a point outside the picture continues the first or last slice's
    // line. With the edges above, 15 falls in slice 1 at t = 0.5 and lands at 10 + 0.5 * 80 = 50.
    int slice = 0;
    while (slice < 2 && at > source[slice + 1]) ++slice;
    const float span = source[slice + 1] - source[slice];
    // An empty slice maps to its starting edge instead of dividing by zero.
    const float t = span > 0 ? (at - source[slice]) / span : 0;
    return content[slice] + t * (content[slice + 1] - content[slice]);
}
}  // namespace

Vec2 Scale9Sprite::pictureToContent(const Vec2& pixel) const {
    const Slices s = getSlices();
    return Vec2(throughSlices(pixel.x, s.sourceX, s.contentX), throughSlices(pixel.y, s.sourceY, s.contentY));
}

std::string Scale9Sprite::describeContent() const {
    return frame_ && !frame_->getName().empty() ? "frame=" + frame_->getName() + frame_->describeCaption() : std::string();
}

}  // namespace s2d
