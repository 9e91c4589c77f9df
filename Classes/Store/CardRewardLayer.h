#pragma once
#include <string>

#include "s2d/Layer.h"

class CardReward;
namespace s2d {
class Event;
class EventListenerTouchOneByOne;
class MenuItemSprite;
class Scale9Sprite;
class Touch;
}  // namespace s2d

// The card-flip reward after a won battle (popup 3): the frame with the card table and a close
// button shown once the cards are revealed. Closing resets the battle statistics, may offer the
// recommended gift at stage 8 and runs the pending court-advancement follow-up.
class CardRewardLayer : public s2d::Layer {
public:
    static constexpr int kRecommendStage = 8;

    static CardRewardLayer* create();
    bool init() override;
    bool initLayer();
    ~CardRewardLayer() override;
    void onEnter() override;

    void showBtn(s2d::Ref* sender);
    // Claims every touch, so nothing under the popup reacts.
    bool touchBegain(s2d::Touch* touch, s2d::Event* event);
    void toggleCloseBtn(s2d::Ref* sender);

    CardReward* getCardReward() const { return cardReward_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    s2d::Scale9Sprite* getFrame() const { return frame_; }
    std::string getTypeName() const override { return "CardRewardLayer"; }

private:
    bool firstEntry_ = true;
    s2d::Scale9Sprite* frame_ = nullptr;
    CardReward* cardReward_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
    bool closing_ = false;
};
