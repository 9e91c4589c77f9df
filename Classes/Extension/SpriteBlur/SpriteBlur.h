#pragma once
#include <string>

#include "s2d/EventListener.h"
#include "s2d/GLProgram.h"
#include "s2d/Sprite.h"

class SpriteBlur;

// Receives the baked blurred picture.
class SpriteBlurDelegate {
public:
    virtual ~SpriteBlurDelegate() = default;
    virtual void onBlurFinished(SpriteBlur* blur, s2d::Sprite* baked) = 0;
};

// A sprite drawn through a blur shader that, one second after it starts showing, renders itself
// once into an RGB565 texture, hands a plain sprite of it to its delegate and goes back to its
// previous program. After a renderer recreation before the bake the blur is installed again and
// one bake follows; after the bake the sprite keeps its previous program.
class SpriteBlur : public s2d::Sprite {
public:
    static constexpr float kDefaultBlurRadius = 6.5f;
    static constexpr float kDefaultSampleNum = 1.8f;
    static constexpr float kBakeDelay = 1.0f;
    static constexpr int kBakeActionTag = 0x5B1A;
    static constexpr const char* kShaderFile = "SpriteBlur.fsh";

    static SpriteBlur* create(const char* file);
    // Logs "Invalid spriteFrameName: <name>" and gives null when the cache has no such frame.
    static SpriteBlur* createWithSpriteFrameName(const std::string& name);
    static SpriteBlur* createWithSprite(s2d::Sprite* sprite);

    using s2d::Sprite::initWithTexture;
    // Every way of creating one comes through here.
    bool initWithTexture(s2d::Texture2D* texture, const s2d::Rect& rect, bool rotated) override;

    void setDelegate(SpriteBlurDelegate* delegate) { delegate_ = delegate; }
    SpriteBlurDelegate* getDelegate() const { return delegate_; }
    void setBlurRadius(float radius);
    float getBlurRadius() const { return blurRadius_; }
    void setBlurSampleNum(float samples);
    float getBlurSampleNum() const { return sampleNum_; }
    bool isBaked() const { return baked_; }
    s2d::GLProgram* getPreviousProgram() const { return previousProgram_.get(); }

    // Installs the blur program and schedules the bake.
    void initGLProgram();
    // The bake.
    void stopShader();

    std::string getTypeName() const override { return "SpriteBlur"; }

private:
    void onRendererRecreated();
    void restorePreviousProgram();

    float blurRadius_ = kDefaultBlurRadius;
    float sampleNum_ = kDefaultSampleNum;
    s2d::RefPtr<s2d::GLProgram> previousProgram_;
    bool previousSaved_ = false;
    bool baked_ = false;
    SpriteBlurDelegate* delegate_ = nullptr;
    s2d::EventListenerCustom* recreatedListener_ = nullptr;
};
