#pragma once
#include <string>

#include "s2d/Node.h"
#include "s2d/SpriteFrame.h"

namespace s2d {

// A picture stretched to any size by its nine slices: the corners keep their size, the edges
// and centre stretch. The cap insets mark the centre slice in the picture's own pixels; a zero
// rectangle means the middle third. Opacity and colour reach the slices (cascade is on).
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    std::string getSpriteFrameName() const { return frame_ ? frame_->getName() : std::string(); }
    void setCapInsets(const Rect& insets) { capInsets_ = insets; }
    // The insets in use (the middle third when none were given).
    Rect getCapInsets() const;
    // The picture's own size.
    Size getOriginalSize() const { return frame_ ? frame_->getOriginalSize() : Size::ZERO; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }

    // The nine slices at the present size: the picture's column and row edges (rows from its top)
    // and where each lands in content space (rows from the top down, y up). Caps wider or taller
    // than the size shrink to share it.
    struct Slices {
        float sourceX[4], sourceY[4], contentX[4], contentY[4];
    };
    Slices getSlices() const;
    // Where a point of the picture's own pixels (x right, y down from its top-left) lands in
    // content space.
    Vec2 pictureToContent(const Vec2& pixel) const;

    std::string getTypeName() const override { return "Scale9Sprite"; }
    std::string describeContent() const override;

private:
    RefPtr<SpriteFrame> frame_;
    Rect capInsets_;
};

}  // namespace s2d
