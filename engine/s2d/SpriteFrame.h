#pragma once
#include <string>

#include "s2d/Ref.h"
#include "s2d/Texture2D.h"
#include "s2d/Types.h"

namespace s2d {

// A rectangle of a texture, with the trimming data of a sprite sheet.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureFile, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);

    SpriteFrame() = default;
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                         const Size& originalSize);

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture) { texture_.reset(texture); }
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    // The untrimmed size: what a sprite of this frame takes as its content size.
    const Size& getOriginalSize() const { return originalSize_; }
    // The name it is known by in the frame cache; empty for frames made by hand.
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    // Made in place of a frame the cache did not have.
    bool isPlaceholder() const { return placeholder_; }
    void setPlaceholder(bool placeholder) { placeholder_ = placeholder; }
    // The words drawn on the picture (a button's or an icon's caption); empty for most frames.
    const std::string& getCaption() const { return caption_; }
    void setCaption(const std::string& caption) { caption_ = caption; }
    // ` caption="…"` for a node's line in the scene dump; empty without a caption.
    std::string describeCaption() const { return caption_.empty() ? std::string() : " caption=\"" + caption_ + "\""; }
    // Where the caption's letters are drawn, in the picture's own pixels (x right, y down from its
    // top-left); zero when the frame list does not say.
    const Rect& getCaptionBox() const { return captionBox_; }
    void setCaptionBox(const Rect& box) { captionBox_ = box; }

    SpriteFrame* clone() const;

private:
    RefPtr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    std::string name_;
    bool placeholder_ = false;
    std::string caption_;
    Rect captionBox_;
};

}  // namespace s2d
