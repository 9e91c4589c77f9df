#pragma once
#include <string>

#include "s2d/Event.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

class GeneralUpgradeScroll;
class SoldierUpgradeScroll;

// The main screen, the only child of the main scene. Least form until the main screen is built:
// it is created, remembers whether its content was built on its first entry, shows the bottom
// menu bar with its more tab (the settings popup) and its barracks and generals tabs with their
// lists and red dots, and sends the back key to the activity's exit dialog.
class MainGameLayer : public s2d::Layer {
public:
    static constexpr const char* kGeneralsDotNotification = "NC_UNLOCK_GENERALPOINT";
    static constexpr const char* kBarracksDotNotification = "NC_UNLOCK_SOLDIERPOINT";

    static MainGameLayer* create();
    ~MainGameLayer() override;
    bool init() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }

    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;
    void toggleMoreMenuItem(s2d::Ref* sender);
    void toggleMianMenuItem(s2d::Ref* sender);
    void showGeneralRedPoint(s2d::Ref* object);
    void showSoldierRedPoint(s2d::Ref* object);

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }
    GeneralUpgradeScroll* getGeneralList() const { return generalList_; }
    SoldierUpgradeScroll* getArmyList() const { return armyList_; }
    s2d::MenuItemSprite* getGeneralsTab() const { return generalsTab_; }
    s2d::MenuItemSprite* getBarracksTab() const { return barracksTab_; }
    s2d::Sprite* getGeneralsDot() const { return generalsDot_; }
    s2d::Sprite* getBarracksDot() const { return barracksDot_; }

private:
    void initLayout();
    void initTabs(s2d::Sprite* bar, s2d::Menu* tabs, float firstX, float tabWidth);

    bool layoutBuilt_ = false;
    int entries_ = 0;
    GeneralUpgradeScroll* generalList_ = nullptr;
    SoldierUpgradeScroll* armyList_ = nullptr;
    s2d::MenuItemSprite* generalsTab_ = nullptr;
    s2d::MenuItemSprite* barracksTab_ = nullptr;
    s2d::Sprite* generalsDot_ = nullptr;
    s2d::Sprite* barracksDot_ = nullptr;
};
