/*
 * Creates frames that share a texture and carry their own rectangle, rotation, offset and
 * untrimmed size. The creators end in one that allocates, initialises and autoreleases, and clone
 * goes through it as well.
 */
#include "s2d/SpriteFrame.h"

#include "s2d/TextureCache.h"

namespace s2d {

SpriteFrame* SpriteFrame::create(const std::string& textureFile, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFile);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

// An untrimmed, upright frame: its original size is the rectangle's size.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        delete frame;
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                  const Size& originalSize) {
    texture_.reset(texture);
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

// The copy shares the texture but has its own rectangle and texts, so changing those leaves this
// frame alone. It is used unchecked because initWithTexture succeeds for every input, a null
// texture included.
SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* copy = createWithTexture(texture_.get(), rect_, rotated_, offset_, originalSize_);
    copy->name_ = name_;
    copy->placeholder_ = placeholder_;
    copy->caption_ = caption_;
    copy->captionBox_ = captionBox_;
    return copy;
}

}  // namespace s2d
