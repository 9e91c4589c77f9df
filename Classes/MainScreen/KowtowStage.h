#pragma once
#include <array>
#include <string>
#include <vector>

#include "Common/AssetsBattleResultProtocol.h"
#include "Common/CourtStepProtocol.h"
#include "Common/ReminderProtocol.h"
#include "Common/WuHuangWanSuiCooldownProtocol.h"
#include "Common/ZhongQinZhuWoCooldownProtocol.h"
#include "Common/drumsLifeProtocol.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"
#include "MainScreen/KowtowFlyDelegate.h"
#include "s2d/Event.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/ProgressTimer.h"
#include "s2d/SkeletonNode.h"
#include "s2d/Sprite.h"
#include "s2d/Touch.h"

class DigitalDisplayNode;
class FingerSprite;
class KowtowFly;
class KowtowMinister;
class KowtowRunner;

// The court picture in the upper part of the main screen on which the ruler kowtows. Every
// counted tap bows the ruler (the bow picked by the coins tapped in the last second) and drops
// coins that pay when they reach the coin counter. The stage also places the minister and runner
// figures and the flying bonus creature, shows speech bubbles and floating reminders, counts the
// taps of tutorial step 8, and during a battle turns the taps into war drums: a rage bar whose
// full charge calls soldiers or a general, five stars, and drums that wear out.
class KowtowStage : public s2d::Node,
                    public KowtowFlyDelegate,
                    public CourtStepProtocol,
                    public ReminderProtocol,
                    public drumsLifeProtocol,
                    public AssetsBattleResultProtocol,
                    public WuHuangWanSuiCooldownProtocol,
                    public ZhongQinZhuWoCooldownProtocol {
public:
    static KowtowStage* createWithContentWidth(float width);
    bool init(float width);
    ~KowtowStage() override;
    std::string getTypeName() const override { return "KowtowStage"; }
    void onEnter() override;
    void onExit() override;

    bool onTouchBegan(s2d::Touch* touch, s2d::Event* event);

    // Ruler skills: only the active times show, on the banner, outside battle.
    void onWuHuangWanSuiCooldownUpdate(std::vector<long long>& cooldowns) override;
    void onWuHuangWanSuiCooldownFinished(int index) override;
    void onWuHuangWanSuiSkillUpdate(std::vector<long long>& remaining) override;
    void onWuHuangWanSuiSkillFinished(int index) override;
    void onZhongQinZhuWoCooldownUpdate(std::vector<long long>& cooldowns) override;
    void onZhongQinZhuWoCooldowndownFinished(int index) override;
    void onZhongQinZhuWoSkillUpdate(std::vector<long long>& remaining) override;
    void onZhongQinZhuWoSkillFinished(int index) override;
    void onCourtStepChanged(int step) override;
    void onReminderResult(POSITION_TYPES position, ReminderType type) override;
    void onDrumsLifeCDUpdate(long long& remaining) override;
    void onDrumsLifeCDFinished() override;
    void onBattleResult(bool won) override;
    void onEnterDynasty() override;
    void onExitDynasty() override;

    void initLayout();
    void setListenerEnable(bool enabled);
    void dropCoin(int count);
    void countTouchDps(float dt);
    void checkTouchEnd(float dt);
    void reopenTapGate();
    // 0 a broken-drum complaint, 1 the reinforcement shout, 2 a tip.
    void speek(int kind);
    void onSpeechFinished();
    void updateMinisterPosition(bool instant);
    float getMinisterScale(float y) const;
    void onReceivedMinisterUnlcoked(s2d::Ref* row);
    void playMinisterEffect(KowtowMinister* figure, const std::string& key);
    void updateMinisterAnimation(float dt);
    static std::string getReminderImage(ReminderType type);

    void updateDrumsAnger(float dt);
    void updateStar();
    void onDrumsAngerFull();
    void onStartFight(s2d::Ref* object);
    void onFightOver(s2d::Ref* object);

    // What the screen shows, for the main screen and tests.
    KowtowMinister* getRuler() const { return ruler_; }
    KowtowMinister* getMinister(int row) const;
    KowtowRunner* getRunner(int row) const;
    KowtowFly* getFly() const { return fly_; }
    s2d::Sprite* getStagePicture() const { return picture_; }
    bool isTapGateOpen() const { return tapGate_; }
    BigInteger getTapCoinsLastSecond() const { return tapCoinsLastSecond_; }
    float getDrumsRage() const { return drumsRage_; }
    void setDrumsRage(float rage) { drumsRage_ = rage; }
    int getDrumsStar() const { return drumsStar_; }
    bool isRageAccepted() const { return rageAccepting_; }
    bool canSpeak() const { return canSpeak_; }
    int getSpeechCount() const { return speechCount_; }
    int getReminderCount() const { return reminderCount_; }
    int getTutorialTapCount() const { return tutorialTapCount_; }
    FingerSprite* getDrumsFinger() const { return drumsFinger_; }
    s2d::Sprite* getDrumsPanel() const { return drumsPanel_; }
    s2d::ProgressTimer* getRageBar() const { return rageBar_; }
    s2d::ProgressTimer* getDurabilityBar() const { return durabilityBar_; }
    DigitalDisplayNode* getRageLabel() const { return rageLabel_; }
    DigitalDisplayNode* getDurabilityLabel() const { return durabilityLabel_; }
    s2d::Label* getRepairCountdownLabel() const { return repairCountdownLabel_; }
    s2d::Sprite* getDrumsLevelBadge() const { return drumsLevelBadge_; }
    s2d::Sprite* getRepairNotice() const { return repairNotice_; }
    s2d::Sprite* getRepairButton() const { return repairButton_; }
    s2d::Sprite* getLitStar(int i) const { return litStars_[i]; }
    s2d::Sprite* getSkillBanner() const { return skillBanner_; }
    s2d::Label* getSkillLabel() const { return skillLabel_; }
    s2d::LayerColor* getDarkLayer() const { return darkLayer_; }
    // The drum row that rules the rage now (the last row past the table).
    DrumsDatas getCurrentDrumsRow() const;

    // Coins one counted tap drops while the ruler style is owned (one without it).
    static constexpr int kKingStyleCoinsPerTap = 2;
    static constexpr int kTapTutorialStep = 7;
    static constexpr int kCountedTutorialStep = 8;
    static constexpr int kTutorialTapsNeeded = 50;
    static constexpr int kTutorialCounterTag = 10086;
    static constexpr int kTutorialOverStep = 25;
    static constexpr int kTapsPerTip = 50;
    static constexpr float kTapGateSeconds = 0.05f;
    static constexpr float kTapWindowSeconds = 1.0f;
    static constexpr float kSpecialAnimationInterval = 15.0f;
    static constexpr float kRageDecayInterval = 0.05f;
    static constexpr float kFullRageDelay = 0.1f;
    static constexpr float kWearPerTap = 0.07f;
    static constexpr int kMaxStars = 5;
    static constexpr int kDrumRowsPerIntensify = 6;
    static constexpr int kRepairPrice = 25;
    static constexpr int kMaxReminders = 3;
    static constexpr int kTapGateActionTag = 2201;
    static constexpr int kFullRageActionTag = 2202;
    static constexpr int kPlacementActionTag = 2203;

private:
    void buildMinisters();
    void buildRunners();
    void buildDrums();
    void buildSkillBanner();
    void joinObservers();
    void countTap();
    void bowRuler();
    void addRageAndWear();
    void onBrokenDrumsTouch(const s2d::Touch* touch);
    void showTutorialTapCount();
    void showDurability();
    void showRage(float percent);
    void showSkill(const char* format, const std::vector<long long>& remaining);
    // Every figure but the ruler whose minister was summoned.
    void setSummonedMinistersVisible(bool visible);
    s2d::Vec2 figurePlace(const s2d::Vec2& fractions) const;
    void tellTouchDps(const BigInteger& coins);
    static float currentDurability();

    KowtowMinister* ruler_ = nullptr;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    bool tapGate_ = true;
    s2d::Sprite* picture_ = nullptr;
    s2d::LayerColor* darkLayer_ = nullptr;
    s2d::SkeletonNode* windEffect_ = nullptr;
    s2d::SkeletonNode* beamEffect_ = nullptr;
    std::vector<s2d::RefPtr<KowtowMinister>> ministers_;
    std::vector<KowtowRunner*> runners_;
    KowtowFly* fly_ = nullptr;
    bool tappedThisSecond_ = false;
    BigInteger tapCoinsThisSecond_;
    BigInteger tapCoinsLastSecond_;
    int tutorialTapCount_ = 0;
    int reminderCount_ = 0;
    FingerSprite* drumsFinger_ = nullptr;
    s2d::Sprite* drumsPanel_ = nullptr;
    s2d::ProgressTimer* rageBar_ = nullptr;
    s2d::ProgressTimer* durabilityBar_ = nullptr;
    float drumsRage_ = 0.0f;
    int drumsStar_ = 0;
    std::vector<DrumsDatas> drumRows_;
    bool rageAccepting_ = true;
    DigitalDisplayNode* rageLabel_ = nullptr;
    DigitalDisplayNode* durabilityLabel_ = nullptr;
    bool canSpeak_ = true;
    int speechCount_ = 0;
    std::vector<std::string> brokenDrumSpeeches_;
    s2d::Label* repairCountdownLabel_ = nullptr;
    s2d::Sprite* drumsLevelBadge_ = nullptr;
    std::array<s2d::Sprite*, kMaxStars> litStars_{};
    s2d::Sprite* skillBanner_ = nullptr;
    s2d::Label* skillLabel_ = nullptr;
    int talkTapCount_ = 0;
    std::vector<std::string> tips_;
    float starScale_ = 1.0f;
    s2d::Sprite* repairNotice_ = nullptr;
    s2d::Sprite* repairButton_ = nullptr;
    // The stage's box in its parent, taken at the first touch that reaches the test.
    bool touchBoundsTaken_ = false;
    s2d::Rect touchBounds_;
    mutable bool pastTableLogged_ = false;
};
