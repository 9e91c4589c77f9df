#pragma once
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/Ref.h"
#include "s2d/Sprite.h"

// The key of the spinner animation in the engine's animation cache.
inline constexpr const char* ActivityIndicatorAnimationName = "ActivityIndicatorAnimationName";

// A busy spinner: a turning wheel over a black veil that covers the indicator's parent at half
// opacity while animating. The veil is attached to the parent, below the indicator; setting the
// indicator's position moves only the wheel.
class ActivityIndicator : public s2d::Node {
public:
    static constexpr const char* kSheet = "activityindicator.plist";
    static constexpr const char* kFrameFormatPrefix = "activityindicator_";
    static constexpr int kFrameCount = 12;
    static constexpr float kFrameDelay = 0.05f;
    static constexpr float kVeilFade = 0.3f;
    static constexpr uint8_t kVeilOpacity = 127;

    static ActivityIndicator* create();
    bool init() override;

    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    virtual bool getHidesWhenStopped() const { return hidesWhenStopped_; }
    virtual void setHidesWhenStopped(bool hides);

    void setParent(s2d::Node* parent) override;
    void setPosition(const s2d::Vec2& position) override;
    void setPosition(float x, float y) override;

    s2d::Sprite* getSpinner() const { return spinner_; }
    s2d::LayerColor* getVeil() const { return veil_.get(); }

    std::string getTypeName() const override { return "ActivityIndicator"; }

private:
    bool hidesWhenStopped_ = true;
    bool animating_ = false;
    s2d::Sprite* spinner_ = nullptr;
    s2d::RefPtr<s2d::LayerColor> veil_;
};
