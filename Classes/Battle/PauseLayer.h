#pragma once
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class MenuItemToggle;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The battle pause dialog (23), opened by the fighting screen's pause button while the
// dispatcher keeps the fight paused: go on, give the fight up as lost, switch music and effects,
// and, after the tutorial, the way to the one-key victory offer (13). A bought victory closes it.
class PauseLayer : public s2d::Layer {
public:
    static PauseLayer* create();
    bool init() override;
    ~PauseLayer() override;
    void onEnter() override;

    void toggleGoOnButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void toggleLoseButton(s2d::Ref* sender);
    void toggleWinButton(s2d::Ref* sender);
    void toggleMusicButton(s2d::Ref* sender);
    void toggleEffectButton(s2d::Ref* sender);
    void onBuyOneKeyWinGame(s2d::Ref* sender);

    s2d::MenuItemToggle* getMusicSwitch() const { return musicSwitch_; }
    s2d::MenuItemToggle* getEffectSwitch() const { return effectSwitch_; }
    s2d::MenuItemSprite* getGoOnButton() const { return goOnButton_; }
    s2d::MenuItemSprite* getLoseButton() const { return loseButton_; }
    s2d::MenuItemSprite* getWinButton() const { return winButton_; }
    s2d::MenuItemSprite* getCloseButton() const { return closeButton_; }
    std::string getTypeName() const override { return "PauseLayer"; }

private:
    void initPauseLayer();

    s2d::Scale9Sprite* background_ = nullptr;
    s2d::Sprite* panel_ = nullptr;
    bool popInPending_ = true;
    s2d::MenuItemToggle* musicSwitch_ = nullptr;
    s2d::MenuItemToggle* effectSwitch_ = nullptr;
    s2d::MenuItemSprite* goOnButton_ = nullptr;
    s2d::MenuItemSprite* loseButton_ = nullptr;
    s2d::MenuItemSprite* winButton_ = nullptr;
    s2d::MenuItemSprite* closeButton_ = nullptr;
};
