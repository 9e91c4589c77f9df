#pragma once
#include <string>

#include "Common/AchieveProgressProtocol.h"
#include "Common/ActiveProgressProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Event.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

class BattleStage;
class GeneralUpgradeScroll;
class KowtowStage;
class SoldierUpgradeScroll;

class HaremStageDown;
class HaremStageUp;

// The main screen, the only child of the main scene. Least form until the main screen is built:
// on its first entry it shows the bottom menu bar with its more tab (the settings popup) and its
// barracks and generals tabs, the top frame with the coin counter's window point (the target of
// every coin flight) and the task button with its red dot, the tapping stage below the frame and,
// between the stage and the bar, the army and general lists with the tabs' red dots, and the
// battle host's least form (the map tab's content, shown at the start); it keeps the tap output
// the stage reports, runs the daily refresh of the task screen's day and sends the back key to
// the activity's exit dialog.
class MainGameLayer : public s2d::Layer, public AchieveProgressProtocol, public ActiveProgressProtocol {
public:
    static constexpr const char* kGeneralsDotNotification = "NC_UNLOCK_GENERALPOINT";
    static constexpr const char* kBarracksDotNotification = "NC_UNLOCK_SOLDIERPOINT";

    static MainGameLayer* create();
    bool init() override;
    ~MainGameLayer() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }

    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;
    void toggleMoreMenuItem(s2d::Ref* sender);
    void toggleMianMenuItem(s2d::Ref* sender);
    void showGeneralRedPoint(s2d::Ref* object);
    void showSoldierRedPoint(s2d::Ref* object);
    // The coins tapped in the last second, from the tapping stage; 0 once tapping stopped.
    void updateTouchDps(const BigInteger& coinsPerSecond) { touchDps_ = coinsPerSecond; }
    BigInteger getTouchDps() const { return touchDps_; }

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }
    KowtowStage* getKowtowStage() const { return kowtowStage_; }
    BattleStage* getBattleStage() const { return battleStage_; }
    GeneralUpgradeScroll* getGeneralList() const { return generalList_; }
    SoldierUpgradeScroll* getArmyList() const { return armyList_; }
    s2d::MenuItemSprite* getGeneralsTab() const { return generalsTab_; }
    s2d::MenuItemSprite* getBarracksTab() const { return barracksTab_; }
    s2d::Sprite* getGeneralsDot() const { return generalsDot_; }
    s2d::Sprite* getBarracksDot() const { return barracksDot_; }
    HaremStageUp* getHaremStageUp() const { return haremStageUp_; }
    void setHaremStageUp(HaremStageUp* stage) { haremStageUp_ = stage; }
    HaremStageDown* getHaremStageDown() const { return haremStageDown_; }
    void setHaremStageDown(HaremStageDown* stage) { haremStageDown_ = stage; }

    // The task button and its red dot.
    void toggleAchieveMenuItem(s2d::Ref* sender);
    void onAchieveSuccess(AchievementType kind) override;
    void onActiveSuccess(ActiveEventType kind) override;
    void onExitAchievement(s2d::Ref* object);
    void onBackgroundBack(s2d::Ref* object);
    // On another calendar day: store today and start the day afresh (daily tasks, sharing, the
    // limited-time offer), all in one archive scope; then the red dot follows the two flags.
    void refreshDayActivity();
    s2d::MenuItemSprite* getAchieveButton() const { return achieveButton_; }
    s2d::Sprite* getAchieveRedDot() const { return achieveRedDot_; }

    // The coin counter's point on the top frame, in the frame's unscaled units.
    static constexpr float kCoinIconX = 36.0f;
    static constexpr float kCoinIconY = 80.0f;
    static constexpr int kTopFrameZOrder = 1;
    static constexpr int kStageZOrder = 3;
    static constexpr int kBattleStageZOrder = 2;

private:
    void initLayout();
    void initBottomMenu();
    void initTopFrameAndStage();
    void initTabs();
    void initTaskButton();
    void showAchieveRedDotIfWaiting();
    void initBattleHost();
    s2d::Rect contentArea() const;

    bool layoutBuilt_ = false;
    int entries_ = 0;
    s2d::Sprite* bottomBar_ = nullptr;
    s2d::Menu* tabs_ = nullptr;
    float firstTabX_ = 0.0f;
    float tabWidth_ = 0.0f;
    s2d::Sprite* topFrame_ = nullptr;
    KowtowStage* kowtowStage_ = nullptr;
    BattleStage* battleStage_ = nullptr;
    BigInteger touchDps_;
    GeneralUpgradeScroll* generalList_ = nullptr;
    SoldierUpgradeScroll* armyList_ = nullptr;
    s2d::MenuItemSprite* generalsTab_ = nullptr;
    s2d::MenuItemSprite* barracksTab_ = nullptr;
    s2d::Sprite* generalsDot_ = nullptr;
    s2d::Sprite* barracksDot_ = nullptr;
    s2d::MenuItemSprite* achieveButton_ = nullptr;
    s2d::Sprite* achieveRedDot_ = nullptr;
    HaremStageUp* haremStageUp_ = nullptr;
    HaremStageDown* haremStageDown_ = nullptr;
};
