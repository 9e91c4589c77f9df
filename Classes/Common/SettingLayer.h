#pragma once
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class MenuItemToggle;
class Scale9Sprite;
}  // namespace s2d

// The settings popup (8): music and effect switches, and the ways to the gift-code popup, the
// help popup and, on the EGame store channel, the channel's more-games page.
class SettingLayer : public s2d::Layer {
public:
    static SettingLayer* create();
    bool init() override;
    void onEnter() override;

    void toggleMusicButton(s2d::Ref* sender);
    void toggleEffectButton(s2d::Ref* sender);
    void toggleGiftGameButton(s2d::Ref* sender);
    void toggleHelpButton(s2d::Ref* sender);
    void toggleMoreGameButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    s2d::MenuItemToggle* getMusicSwitch() const { return musicSwitch_; }
    s2d::MenuItemToggle* getEffectSwitch() const { return effectSwitch_; }
    s2d::MenuItemSprite* getMoreGameButton() const { return moreGameButton_; }
    std::string getTypeName() const override { return "SettingLayer"; }

private:
    void initLayout();

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::MenuItemToggle* musicSwitch_ = nullptr;
    s2d::MenuItemToggle* effectSwitch_ = nullptr;
    s2d::MenuItemSprite* moreGameButton_ = nullptr;
};
