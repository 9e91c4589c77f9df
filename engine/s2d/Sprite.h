#pragma once
#include <string>

#include "s2d/GLProgram.h"
#include "s2d/Node.h"
#include "s2d/SpriteFrame.h"
#include "s2d/Texture2D.h"

namespace s2d {

// A picture: a rectangle of a texture, or nothing (an empty sprite has content size zero and
// serves as a container). Its anchor is its centre. Every way of creating one passes through
// `initWithTexture(texture, rect, rotated)`, which subclasses may override.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Logs "Invalid spriteFrameName: <name>" and gives null when the cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    Sprite();

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& name);
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);

    // The content size becomes the frame's untrimmed size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual void setSpriteFrame(const std::string& name);
    // The frame shown now (a frame made from the texture and rect when none was set).
    SpriteFrame* getSpriteFrame() const;
    // The frame set on the sprite, null when it shows a texture rectangle without one.
    SpriteFrame* getSetSpriteFrame() const { return frame_.get(); }
    // The name of the frame shown, empty when it has none.
    std::string getSpriteFrameName() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setTexture(Texture2D* texture);
    virtual void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_.get(); }
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    // The drawing program; a textured sprite starts with the built-in textured program.
    virtual void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return programState_ ? programState_->getGLProgram() : nullptr; }
    virtual void setGLProgramState(GLProgramState* state);
    GLProgramState* getGLProgramState() const { return programState_.get(); }

    // Headless drawing: tells an active render texture that this sprite and its subtree were
    // drawn into it.
    virtual void visit();

    std::string getTypeName() const override { return "Sprite"; }
    std::string describeContent() const override;

private:
    RefPtr<Texture2D> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    RefPtr<GLProgramState> programState_;
};

}  // namespace s2d
