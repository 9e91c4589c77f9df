#include "s2d/Scale9Sprite.h"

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

std::string Scale9Sprite::describeContent() const {
    return frame_ && !frame_->getName().empty() ? "frame=" + frame_->getName() + frame_->describeCaption() : std::string();
}

}  // namespace s2d
