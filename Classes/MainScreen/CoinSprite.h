#pragma once
#include <functional>
#include <string>
#include <utility>

#include "GamePlayData/BigInteger.h"
#include "s2d/Event.h"
#include "s2d/EventListener.h"
#include "s2d/Sprite.h"
#include "s2d/Touch.h"

// The copper coin that carries money to the coin counter. A tap coin hops onto the stage floor,
// rests, and flies to the counter (at once when touched or swiped over); on arrival the coin
// ledger credits one tap. An amount coin flies a random curve to the counter and credits its
// amount (to the coin ledger, or to the credit it was given). A coin credits exactly once, on
// arrival, and then removes itself.
class CoinSprite : public s2d::Sprite {
public:
    enum Kind { kTapCoin = 0, kAmountCoin = 1 };

    static CoinSprite* create(const s2d::Vec2& start, const s2d::Vec2& landing, float height, const s2d::Vec2& target);
    static CoinSprite* create(const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount);
    bool init(const s2d::Vec2& start, const s2d::Vec2& landing, float height, const s2d::Vec2& target);
    bool init(const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount);
    std::string getTypeName() const override { return "CoinSprite"; }

    void initCoin();
    void onEnter() override;
    // The tap coin's last flight; it can no longer be touched.
    void moveToIcon();
    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    void onCoinArrived();
    void onCoinAmountArrived();

    // An amount coin hands its amount to `credit` on arrival instead of to the coin ledger.
    void setCredit(std::function<void(const BigInteger&)> credit) { credit_ = std::move(credit); }

    int getKind() const { return kind_; }
    bool isTouchable() const { return touchListener_ != nullptr; }

    static constexpr const char* kCoinPicture = "ui_panel_upgrade_coin.png";
    static constexpr float kCoinScale = 0.7f;
    static constexpr float kFadeIn = 0.3f;
    static constexpr float kHop = 0.25f;
    static constexpr float kSecondHop = 0.15f;
    static constexpr float kSecondHopHeight = 0.7f;
    static constexpr float kRest = 0.65f;
    static constexpr float kFlight = 0.35f;
    static constexpr float kPulse = 0.1f;
    static constexpr float kPulseScale = 1.5f;

private:
    void startTapCoin();
    void startAmountCoin();
    void collectIfTouched(const s2d::Touch* touch, const s2d::Event* event);

    bool firstEntry_ = true;
    int kind_ = kTapCoin;
    s2d::Vec2 start_;
    s2d::Vec2 landing_;
    float height_ = 0.0f;
    s2d::Vec2 target_;
    BigInteger amount_;
    std::function<void(const BigInteger&)> credit_;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
