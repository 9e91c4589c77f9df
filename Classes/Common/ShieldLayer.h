#pragma once
#include <string>

#include "Common/FingerSprite.h"
#include "s2d/ClippingNode.h"
#include "s2d/EventListener.h"
#include "s2d/Event.h"
#include "s2d/Layer.h"
#include "s2d/Touch.h"
#include "s2d/Sprite.h"

// The tutorial spotlight: dims the screen but for a hole over one control, with the pointing
// finger at the hole's edge. The hole closes in from beyond the screen, then pulses; once it
// pulses, touches outside the target are swallowed and touches on it reach the control beneath.
// Every spotlight goes on "REMOVE_SHIELD".
class ShieldLayer : public s2d::Layer {
public:
    static constexpr const char* kRemoveShieldNotification = "REMOVE_SHIELD";
    static constexpr int kFingerZOrder = 20;
    static constexpr float kZoomDuration = 0.35f;

    // The centre is in the layer's own coordinates; callers place the layer over the whole screen.
    static ShieldLayer* create(const s2d::Vec2& centre, const s2d::Size& size, FingerSprite::FingerDirection direction,
                               const std::string& text, FingerSprite::HintAlignment alignment, bool keepOpen);
    ~ShieldLayer() override;
    bool init(const s2d::Vec2& centre, const s2d::Size& size, FingerSprite::FingerDirection direction,
              const std::string& text, FingerSprite::HintAlignment alignment, bool keepOpen);
    bool initShieldLayer(FingerSprite::FingerDirection direction, const std::string& text,
                         FingerSprite::HintAlignment alignment);

    // Closes every spotlight there is.
    static void removeShield();
    void removeSelf(s2d::Ref* object);

    void onEnter() override;
    void startShieldPulse();
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);

    bool isKeepOpen() const { return keepOpen_; }
    s2d::Sprite* getHole() const { return hole_; }
    s2d::Sprite* getTouchArea() const { return touchArea_; }
    s2d::LayerColor* getDim() const { return dim_; }
    FingerSprite* getFinger() const { return finger_; }
    s2d::EventListenerTouchOneByOne* getTouchListener() const { return touchListener_; }
    std::string getTypeName() const override { return "ShieldLayer"; }
    // The hole's unpulsed rectangle in world space, "hole=(x,y,w,h)", and whether it takes
    // touches yet ("live"): what a test taps.
    std::string describeContent() const override;

private:
    bool hasTarget() const { return size_.width > 0.0f && size_.height > 0.0f; }
    s2d::Sprite* createTargetRect() const;

    bool keepOpen_ = true;
    s2d::Vec2 centre_;
    s2d::Size size_;
    s2d::Sprite* hole_ = nullptr;
    s2d::Sprite* touchArea_ = nullptr;
    s2d::LayerColor* dim_ = nullptr;
    FingerSprite* finger_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
