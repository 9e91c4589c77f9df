#pragma once
#include <array>
#include <string>

#include "Common/AssetsBattleResultProtocol.h"
#include "Common/FingerSprite.h"
#include "Common/GameTypes.h"
#include "Common/GeneralBloodProtocol.h"
#include "Common/GeneralSkillProtocol.h"
#include "Common/OccupyACityProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "Store/PurchaseProtocol.h"
#include "s2d/Node.h"

namespace s2d {
class Event;
class EventListenerTouchOneByOne;
class Label;
class LayerColor;
class Menu;
class MenuItem;
class MenuItemSprite;
class ProgressTimer;
class Sprite;
class Touch;
}  // namespace s2d

class FightingStageBackProtocol;
class FightingStageGrid;
class GeneralSkillButton;

// The on-screen node of one battle: the grid the units fight on, a top bar with both sides'
// hit-point bars and the battle clock, a bottom panel with the three general skill buttons and
// the pause button. Its first entry opens the line-up; the confirmed line-up fills the labels and
// builds the buttons; from the first count of living enemies the clock ticks every second and
// the anger every tenth. It shows the skills' and buffs' effects; once the battle has its result
// its timers stop and every later entry pauses the units again. Destroyed, it posts
// "NC_FIGHT_OVER".
class FightingStage : public s2d::Node,
                      public AssetsBattleResultProtocol,
                      public PurchaseProtocol,
                      public GeneralBloodProtocol,
                      public OccupyACityProtocol,
                      public GeneralSkillProtocol {
public:
    static FightingStage* create(s2d::Size size, int levelId, FightingType type, bool normal, int extra);
    using s2d::Node::init;
    bool init(s2d::Size size, int levelId, FightingType type, bool normal, int extra);
    FightingStage();
    ~FightingStage() override;
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);
    virtual void onTouchMoved(s2d::Touch* touch, s2d::Event* event);
    virtual void onTouchEnded(s2d::Touch* touch, s2d::Event* event);
    virtual void onTouchCancelled(s2d::Touch* touch, s2d::Event* event);

    void onBattleResult(bool won) override;
    void onPurchaseStateChanged(PurchaseItem item, PurchaseState state) override;
    void onGeneralBloodChange(BaseSoldier* general) override;
    void onOccupyACityUpdated(int state, int city, bool takenByPlayer) override;
    void onGeneralSkill(SquadType lane, GENERAL_TYPES general, BigInteger value, SkillType kind) override;

    void startFighting(FightingStageBackProtocol* back) { m_back = back; }
    void pauseFighting();
    void resumeFighting();

    void onStartFight(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);
    void toggleShieldingButton(s2d::Ref* sender);
    void onBuyOneKeyWinGame(s2d::Ref* sender);
    void onBuyOneKeyWinGameCancel(s2d::Ref* sender);
    void updateSoldierLvCost(s2d::Ref* sender);

    void onAliveEnemySoldierTotalNum(int count);
    void initGeneralProgressTimer();
    void updateSoldierTotalHpAndTime(float dt);
    void updateSoldierAngryAndTime(float dt);
    void toggleGenerateSkillSoldier(s2d::Ref* sender);
    void showNotEnoughTime(int kind);

    void showGeneralSkillEffects(s2d::Ref* node);
    void showGeneralFlashSplash();

    // Read by the battle host, which places the result banner from them.
    FightingStageGrid* getFightingStageGrid() const { return m_grid; }
    s2d::Sprite* getFieldBackground() const { return m_fieldBackground; }

    // What tests and the host's dump read.
    GeneralSkillButton* getSkillButton(SquadType lane) const;
    GENERAL_TYPES getLaneGeneral(SquadType lane) const;
    float getAnger(SquadType lane) const;
    bool isSkillReady(SquadType lane) const;
    s2d::ProgressTimer* getOurHpBar() const { return m_ourHpBar; }
    s2d::ProgressTimer* getEnemyHpBar() const { return m_enemyHpBar; }
    s2d::Label* getOurHpLabel() const { return m_ourHpLabel; }
    s2d::Label* getEnemyHpLabel() const { return m_enemyHpLabel; }
    s2d::Label* getTimeLabel() const { return m_timeLabel; }
    s2d::MenuItemSprite* getPauseButton() const { return m_pauseButton; }
    s2d::LayerColor* getDimLayer() const { return m_dimLayer; }
    s2d::Sprite* getBottomPanel() const { return m_bottomPanel; }
    int getTime() const { return m_time; }
    bool isStopped() const { return m_stopped; }
    bool areTimersStarted() const { return m_timersStarted; }
    const LevelInfo& getLevelInfo() const { return m_levelInfo; }
    std::string getTypeName() const override { return "FightingStage"; }

    // The pause button's interstitial: a press counter for the run and the online interval.
    static int m_showInterstitialCount;
    static int m_showInterstitialBase;

    static constexpr int kLaneCount = 3;
    static constexpr int kFingerTag = FingerSprite::kGuideFingerTag;
    static constexpr int kReinforcementsTime = 58;
    static constexpr float kFullAnger = 100.0f;
    static constexpr float kBannerSeconds = 4.5f;

private:
    void initLayout();
    void initTopBar(float bandHeight);
    void bringReinforcements();
    void updateHpBar(s2d::ProgressTimer* bar, s2d::Label* label, const BigInteger& total, BigInteger& maximum);
    float startingAnger(GENERAL_TYPES general) const;
    void showSkillHint();
    void showRelease(SquadType lane);
    void addEffect(int tag);
    static bool isLane(int lane) { return lane >= 0 && lane < kLaneCount; }

    bool m_firstEnterPending = false;
    FightingType m_type = eFightingType_Normal;
    int m_extra = 0;
    BigInteger m_enemyMaxHp;
    BigInteger m_ourMaxHp;
    s2d::ProgressTimer* m_ourHpBar = nullptr;
    s2d::ProgressTimer* m_enemyHpBar = nullptr;
    s2d::Label* m_ourHpLabel = nullptr;
    s2d::Label* m_enemyHpLabel = nullptr;
    s2d::Sprite* m_bottomPanel = nullptr;
    s2d::Label* m_timeLabel = nullptr;
    std::array<GeneralSkillButton*, kLaneCount> m_skillButtons{};
    s2d::MenuItemSprite* m_pauseButton = nullptr;
    std::array<GENERAL_TYPES, kLaneCount> m_laneGenerals{};
    std::array<float, kLaneCount> m_anger{};
    s2d::LayerColor* m_dimLayer = nullptr;
    FightingStageBackProtocol* m_back = nullptr;
    s2d::MenuItem* m_shieldButton = nullptr;
    s2d::Menu* m_skillMenu = nullptr;
    bool m_angerHintShowing = false;
    bool m_stopped = false;
    std::array<bool, kLaneCount> m_skillReady{};
    bool m_timersStarted = false;
    bool m_skillHintShown = false;
    s2d::EventListenerTouchOneByOne* m_touchListener = nullptr;
    FightingStageGrid* m_grid = nullptr;
    s2d::Sprite* m_fieldBackground = nullptr;
    int m_time = 0;
    LevelInfo m_levelInfo;
    bool m_normal = true;
    // Taken at this screen's first touch.
    bool m_touchBoxTaken = false;
    s2d::Rect m_touchBox;
    bool m_timedOut = false;
};
