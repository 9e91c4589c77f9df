#pragma once
#include <string>

#include "Common/AchieveProgressProtocol.h"
#include "Common/ActiveProgressProtocol.h"
#include "Common/AssetsAwakenDanProtocol.h"
#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsCoinProtocol.h"
#include "Common/AssetsDiamondProtocol.h"
#include "Common/AssetsPeopleProtocol.h"
#include "Common/AssetsPrestigeProtocol.h"
#include "Common/CourtLevelProtocol.h"
#include "Common/CourtStepProtocol.h"
#include "Common/FightingStageProtocol.h"
#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "Common/LimitedTimePreferentialProtocol.h"
#include "GamePlayData/BigInteger.h"
#include "Services/QXAdsProtocol.h"
#include "Services/RatingManagerProtocol.h"
#include "s2d/Event.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

class BattleStage;
class DigitalDisplayNode;
class GeneralUpgradeScroll;
class HaremStageDown;
class HaremStageUp;
class KowtowStage;
class OfficeUpgradeScroll;
class SoldierUpgradeScroll;

// The main screen, the only child of the main scene: the top bar with the counters and the task
// button, the tapping stage, the court strip with its progress bar, the content area (battle host
// or one of the court, army and general lists), the bottom menu with six tabs, the harem strip
// and stages, and the floating buttons (gift, ruler style, limited-time offer, harem switch,
// offline earnings). Built on its first entry; everything after is driven by its observers,
// notifications and buttons.
class MainGameLayer : public s2d::Layer,
                      public AssetsCoinProtocol,
                      public AssetsPrestigeProtocol,
                      public AssetsDiamondProtocol,
                      public FightingStageProtocol,
                      public AchieveProgressProtocol,
                      public AssetsPeopleProtocol,
                      public CourtLevelProtocol,
                      public CourtStepProtocol,
                      public ActiveProgressProtocol,
                      public AssetsBattlePrepareAttackProtocol,
                      public QXAdsProtocol,
                      public RatingManagerProtocol,
                      public LimitedTimePreferentialProtocol,
                      public HaremDataProtocol,
                      public AssetsAwakenDanProtocol {
public:
    static constexpr const char* kGeneralsDotNotification = "NC_UNLOCK_GENERALPOINT";
    static constexpr const char* kBarracksDotNotification = "NC_UNLOCK_SOLDIERPOINT";
    static constexpr const char* kFightingStageNotification = "UPDATE_FIGHTING_STAGE";
    static constexpr const char* kCityTutorialNotification = "SHIELD_XUZHOU";
    static constexpr const char* kMinisterTutorialNotification = "SHIELD_CALLINMINISTER";

    static MainGameLayer* create();
    bool init() override;
    ~MainGameLayer() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }
    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;

    void onAssetsCoinNumberUpdated(BigInteger balance) override;
    void onAssetsCoinYieldSpeedUpdated(BigInteger yieldPerSecond) override;
    void onAssetsPrestigeNumberUpdated(BigInteger prestige) override;
    void onAssetsDiamondNumberUpdated(BigInteger diamonds) override;
    void onAssetsAwakenDanNumberUpdated(BigInteger pills) override;
    // The battle host's delegate: the screen needs nothing when a fight opens or closes.
    void onFightingStageOpen(BattleStage*) override {}
    void onFightingStageClose(BattleStage*) override {}
    void onTouchCityButton(BattleStage*) override {}
    void onAchieveSuccess(AchievementType type) override;
    void onCourtLevelChanged(int level) override;
    void onCourtStepChanged(int step) override;
    void onActiveSuccess(ActiveEventType type) override;
    void onLevelPrepareAttack(int level, bool normal) override;
    void onLimitedTimePreferentialCooldownUpdate(long long& remaining) override;
    void onLimitedTimePreferentialCooldowndownFinished() override;
    void onRatingSuccess() override;
    void onAdBannerClicked() override {}
    void onAdInterstitialClicked() override {}
    void onVideoCompleted(bool completed, AdVideoType type) override;
    HaremStageUp* getHaremStageUp() const { return haremStageUp_; }
    void setHaremStageUp(HaremStageUp* stage) { haremStageUp_ = stage; }
    HaremStageDown* getHaremStageDown() const { return haremStageDown_; }
    void setHaremStageDown(HaremStageDown* stage) { haremStageDown_ = stage; }
    void onAssetsPeopleNumberUpdated(BigInteger people) override;
    void onHaremDataUpdate() override;
    void onHaremHave(HaremType, bool) override {}

    // Tabs and buttons.
    void toggleMianMenuItem(s2d::Ref* sender);
    void changeMenuButton(MENUBUTTON_TYPES type);
    void toggleStoreMenuItem(s2d::Ref* sender);
    void toggleMoreMenuItem(s2d::Ref* sender);
    void toggleAchieveMenuItem(s2d::Ref* sender);
    void toggleGiftButton(s2d::Ref* sender);
    void toggleKingSylteButton(s2d::Ref* sender);
    void togglePreferentialButton(s2d::Ref* sender);
    void toggleUpgradeButton(s2d::Ref* sender);
    void toggleHaremSwitchButton(s2d::Ref* sender);
    void toggleOnHookButton(s2d::Ref* sender);
    // On another calendar day: store today and start the day afresh (daily tasks, sharing, the
    // limited-time offer), all in one archive scope; then the task red dot follows the two flags.
    void refreshDayActivity();
    void login360();
    void LayoutRightTopButtons();

    // Notification handlers.
    void onFightStart(s2d::Ref* object);
    void onFightOver(s2d::Ref* object);
    void onHookOver(s2d::Ref* object);
    void onEnterNewLayer(s2d::Ref* object);
    void onExitNewLayer(s2d::Ref* object);
    void onCoinCollect(s2d::Ref* object);
    void onBeStrong(s2d::Ref* object);
    void onBackgroundBack(s2d::Ref* object);
    void onExitAchievement(s2d::Ref* object);
    void showGeneralRedPoint(s2d::Ref* object);
    void showSoldierRedPoint(s2d::Ref* object);

    // The coins tapped in the last second, from the tapping stage; 0 once tapping stopped.
    void updateTouchDps(const BigInteger& coinsPerSecond);
    BigInteger getTouchDps() const { return touchDps_; }
    void isCourtLevelFull();

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }
    bool isHaremMode() const;
    KowtowStage* getKowtowStage() const { return kowtowStage_; }
    BattleStage* getBattleStage() const { return battleStage_; }
    OfficeUpgradeScroll* getCourtList() const { return courtList_; }
    GeneralUpgradeScroll* getGeneralList() const { return generalList_; }
    SoldierUpgradeScroll* getArmyList() const { return armyList_; }
    s2d::MenuItemSprite* getTab(MENUBUTTON_TYPES type) const;
    bool isTabBright(MENUBUTTON_TYPES type) const { return type >= 0 && type < kTabCount && tabBright_[type]; }
    s2d::MenuItemSprite* getMoreTab() const { return tabs_[kMoreTab]; }
    s2d::MenuItemSprite* getGeneralsTab() const { return tabs_[eMenuButton_Generals]; }
    s2d::MenuItemSprite* getBarracksTab() const { return tabs_[eMenuButton_Barracks]; }
    s2d::Sprite* getGeneralsDot() const { return generalsDot_; }
    s2d::Sprite* getBarracksDot() const { return barracksDot_; }
    s2d::MenuItemSprite* getAchieveButton() const { return achieveButton_; }
    s2d::Sprite* getAchieveRedDot() const { return achieveRedDot_; }
    s2d::MenuItemSprite* getGiftButton() const { return giftButton_; }
    s2d::MenuItemSprite* getKingStyleButton() const { return kingStyleButton_; }
    s2d::MenuItemSprite* getPreferentialButton() const { return preferentialButton_; }
    s2d::MenuItemSprite* getHaremSwitch() const { return haremSwitch_; }
    s2d::MenuItemSprite* getOnHookButton() const { return onHookButton_; }
    s2d::MenuItemSprite* getCourtUpgradeButton() const { return courtUpgradeButton_; }
    s2d::ProgressTimer* getCourtProgressBar() const { return courtProgress_; }
    s2d::Label* getCourtProgressLabel() const { return courtProgressLabel_; }
    s2d::Sprite* getTopFrame() const { return topFrame_; }
    s2d::Label* getCoinCounter() const { return coinCounter_; }
    s2d::Label* getOutputCounter() const { return outputCounter_; }
    s2d::Label* getMoraleCounter() const { return moraleCounter_; }
    s2d::Label* getPillCounter() const { return pillCounter_; }
    s2d::Label* getDiamondCounter() const { return diamondCounter_; }
    s2d::Label* getPreferentialCountdown() const { return preferentialCountdown_; }

    static int getShowInterstitialCount() { return m_showInterstitialCount; }
    static void setShowInterstitialCount(int count) { m_showInterstitialCount = count; }

    // The coin counter's point on the top frame, in the frame's unscaled units.
    static constexpr float kCoinIconX = 36.0f;
    static constexpr float kCoinIconY = 80.0f;
    static constexpr int kTopFrameZOrder = 1;
    static constexpr int kStageZOrder = 3;
    static constexpr int kBattleStageZOrder = 2;
    static constexpr int kFloatingZOrder = 200;
    static constexpr int kSpotlightZOrder = 10;

private:
    static constexpr int kTabCount = 6;
    static constexpr int kMoreTab = 5;

    void initLayout();
    void initTopFrame();
    void initStageAndStrips();
    void initHaremStrip();
    void initContent();
    void initTabs();
    void createGift();
    void createKingStyle();
    void createPreferential();
    void initCourtProgress();
    void setTabBright(int tab, bool bright);
    void selectTab(MENUBUTTON_TYPES type);
    // Shows the tab's own content (the map or a list) and hides the others.
    void showTabContent(MENUBUTTON_TYPES type);
    void holdHiddenListsActions();
    void applyTutorialWrites(int count);
    void applyTutorialSelections(int count);
    void replayTutorialHint();
    // To the first city: on the map at once, from another tab through the map tab's spotlight.
    void guideToCity();
    // The unforced step's guide, a finger alone: on the map tab, or on the map on the first city.
    void showUnforcedGuide();
    // The hint held back while popups were open, once the last has closed and no battle runs.
    void replayHeldTutorialHint();
    void enableTabsByTutorial();
    void applyInterstitialRule();
    void spotlight(s2d::Node* target, const std::string& text, int alignment, bool move = true);
    void showAchieveRedDotIfWaiting();
    void refreshOutputCounter();
    std::string outputText() const;
    // One wave of an offline collection: `coins` coins of `amount` each, credited through the
    // collection's flight (OnHookCoinFlight) under its serial.
    void spawnFlyingCoin(int coins, const s2d::Vec2& start, const s2d::Vec2& target, const BigInteger& amount,
                         int collection);

    // Court progress.
    BigInteger courtNeed() const;
    int courtCap() const;
    void setCourtProgress(const BigInteger& progress, const BigInteger& need, float percent);
    void showCourtRatio(BigInteger progress, const BigInteger& need);
    BigInteger courtProgressNow();
    void raiseCourtLevel();
    void initialCourtRule();

    bool firstEntry_ = true;
    bool layoutBuilt_ = false;
    int entries_ = 0;
    // The entry's tutorial hint, held back while a popup was open.
    bool tutorialHintOwed_ = false;
    int hintReplayedFor_ = -1;  // the tutorial counter of the last hint replayed
    s2d::Label* coinCounter_ = nullptr;
    s2d::Label* moraleCounter_ = nullptr;
    s2d::Label* pillCounter_ = nullptr;
    s2d::Label* diamondCounter_ = nullptr;
    s2d::Label* outputCounter_ = nullptr;
    s2d::Sprite* bottomBar_ = nullptr;
    s2d::Scale9Sprite* courtStrip_ = nullptr;
    s2d::Scale9Sprite* haremStrip_ = nullptr;
    s2d::Label* haremOutputLabel_ = nullptr;
    s2d::Label* haremMoraleLabel_ = nullptr;
    s2d::MenuItemSprite* tabs_[kTabCount] = {};
    bool tabBright_[kTabCount] = {};
    OfficeUpgradeScroll* courtList_ = nullptr;
    SoldierUpgradeScroll* armyList_ = nullptr;
    GeneralUpgradeScroll* generalList_ = nullptr;
    s2d::Sprite* achieveRedDot_ = nullptr;
    KowtowStage* kowtowStage_ = nullptr;
    BigInteger touchDps_;
    BigInteger autoDps_;
    s2d::MenuItemSprite* onHookButton_ = nullptr;
    s2d::ProgressTimer* courtProgress_ = nullptr;
    s2d::MenuItemSprite* courtUpgradeButton_ = nullptr;
    DigitalDisplayNode* courtLevelDigits_ = nullptr;
    s2d::Sprite* courtStepEmblem_ = nullptr;
    s2d::Label* courtProgressLabel_ = nullptr;
    s2d::MenuItemSprite* giftButton_ = nullptr;
    s2d::Sprite* giftGlow_ = nullptr;
    bool videoPopupToggle_ = true;
    s2d::Sprite* generalsDot_ = nullptr;
    s2d::Sprite* barracksDot_ = nullptr;
    s2d::MenuItemSprite* kingStyleButton_ = nullptr;
    s2d::MenuItemSprite* preferentialButton_ = nullptr;
    s2d::Label* preferentialCountdown_ = nullptr;
    s2d::Sprite* haremMoraleIcon_ = nullptr;
    s2d::Sprite* haremOutputIcon_ = nullptr;
    BattleStage* battleStage_ = nullptr;
    HaremStageUp* haremStageUp_ = nullptr;
    HaremStageDown* haremStageDown_ = nullptr;
    s2d::MenuItemSprite* haremSwitch_ = nullptr;
    s2d::MenuItemSprite* achieveButton_ = nullptr;
    s2d::Sprite* topFrame_ = nullptr;
    s2d::Menu* floatingMenu_ = nullptr;
    // The content area under the court strip, in window units.
    s2d::Size contentSize_;
    float contentTop_ = 0;

    static int m_showInterstitialCount;
    static int m_showInterstitialBase;
};
