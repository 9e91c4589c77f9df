#pragma once
#include <array>

#include "GamePlayData/BigInteger.h"
#include "s2d/Layer.h"

namespace s2d {
class Event;
class EventListenerTouchOneByOne;
class Scale9Sprite;
class Sprite;
class Touch;
}  // namespace s2d

// The offline-earnings dialog (14): the banked offline coins, collected as they are, twice for 20
// diamonds or ten times for 80. Collecting posts "NC_GUAJI_GETREWARD" with this dialog; the main
// screen reads the three collection figures while the post runs, flies and credits the coins.
class OnHookLayer : public s2d::Layer {
public:
    static constexpr const char* kCollectNotification = "NC_GUAJI_GETREWARD";
    static constexpr int kNoItem = -1;
    static constexpr int kCloseItem = 4;

    static OnHookLayer* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    void onTouchEnded(s2d::Touch* touch, s2d::Event* event);
    void toggleCollectBtn(s2d::Sprite* choice);
    void toggleCancelBtn(s2d::Ref* sender);

    int getWaveCount() const { return waveCount_; }
    int getCoinsPerWave() const { return coinsPerWave_; }
    const BigInteger& getAmountPerCoin() const { return amountPerCoin_; }
    // Choice 1 to 3, or the close picture (4).
    s2d::Sprite* getItem(int item) const;
    int getTouchedItem() const { return touchedItem_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    std::string getTypeName() const override { return "OnHookLayer"; }

private:
    void initLayer();
    // The first of the four pictures containing a point of the layer, or kNoItem.
    int itemAt(const s2d::Vec2& layerPoint) const;

    bool popInPending_ = true;
    bool collecting_ = false;
    int touchedItem_ = kNoItem;
    s2d::Scale9Sprite* panel_ = nullptr;
    std::array<s2d::Sprite*, 4> items_{};
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    int waveCount_ = 0;
    int coinsPerWave_ = 0;
    BigInteger amountPerCoin_;
};
