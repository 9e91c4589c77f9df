/*
 * Runs the screen of one fight, from the line-up to the result. Creation builds the field, the
 * unit grid, the top bar and the buttons, and the first entry opens the line-up. The start
 * notification then creates the skill buttons, and the first count of living enemies starts two
 * timers: a one-second clock for hit points and time, and a faster one for anger. A lane with full
 * anger lets its button trigger the general's skill, while observer calls and a notification bring
 * back the numbers and effects to draw. The result stops both timers, and the destructor withdraws
 * the registrations.
 */
#include "Battle/BattleStage/FightingStage/FightingStage.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/GeneralSkillButton.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "Common/AudioManager.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/FightingStageBackProtocol.h"
#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShakeAction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "Services/AdsManager.h"
#include "Services/BackEndDataHelper.h"
#include "Services/BackEndParamHelper.h"
#include "Store/PurchaseManager.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Animate.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Random.h"
#include "s2d/Sprite.h"
#include "s2d/Touch.h"

namespace {

// Notifications.
constexpr const char* kUpdateFightingStage = "UPDATE_FIGHTING_STAGE";
constexpr const char* kBuyWinCancel = "NC_REVIVE_BUY_WIN_CANCEL";
constexpr const char* kBuyWin = "NC_REVIVE_BUY_WIN";
constexpr const char* kStartFighting = "NC_START_FIGHTING";
constexpr const char* kFightOver = "NC_FIGHT_OVER";

// Pictures.
constexpr const char* kMapBackground = "ui_ditu_bj.png";        // only measured
constexpr const char* kFunctionBar = "ui_zhugongneng_di.png";   // only measured
constexpr const char* kOneKeyWinButton = "ui_miaosha_h.png";    // only measured
constexpr const char* kBottomPanelPicture = "ui_zhandou_di.png";
constexpr const char* kFieldPictureFormat = "ui_battle_field%d.png";
constexpr const char* kTopBarPicture = "ui_zhandou_tiaokuang.png";
constexpr const char* kVsPicture = "ui_zhandou_vs.png";
constexpr const char* kEnemyBarPicture = "ui_zhandou_hongtiao.png";
constexpr const char* kOurBarPicture = "ui_zhandou_lantiao.png";
constexpr const char* kPausePicture = "ui_zhandou_zhanting.png";
constexpr const char* kBannerPicture = "ui_zi_di.png";
constexpr const char* kAttackIcon = "ui_zhandou_hongshuziatt.png";
constexpr const char* kDefenceIcon = "ui_zhandou_hongshuzidef.png";
constexpr const char* kReleaseParticles = "flight.plist";
constexpr const char* kBitmapFont = "minijianhuali.fnt";

// Texts.
constexpr const char* kBattleTypeLog = "战斗类型：%d";
constexpr const char* kNotEnoughAnger = "您的怒气不足！";
constexpr const char* kSkillHint = "点击释放技能";
constexpr const char* kTutorialEvent = "新手引导";
constexpr const char* kSkillTutorialLabel = "释放技能引导";
constexpr const char* kNewCityText = "本城已全部占领，发现新的城！";
constexpr const char* kNewCityTitle = "恭喜！";

// Layout.
constexpr float kGridHeightShare = 0.6f;
constexpr int kFieldZOrder = -3;
constexpr int kDimZOrder = -2;
constexpr int kGridZOrder = -1;
constexpr int kHpLabelZOrder = 10;
constexpr int kTimeLabelZOrder = 2;
constexpr int kSkillMenuZOrder = 1;
constexpr int kSkillFingerZOrder = 2;  // above the button's ready mark
constexpr int kNumberZOrder = 100;
constexpr int kNumberIconZOrder = 10;
// Above every unit of the grid, below a general the war drums call.
constexpr int kEffectZOrder = 1000;
const s2d::Vec2 kVsAt(0, 56);          // x is the bar's centre
constexpr float kBarY = 50;
constexpr float kEnemyLabelX = 490;
constexpr float kOurLabelX = 140;
constexpr float kTimeLabelY = 17;
constexpr float kHpFontSize = 25;
constexpr float kHpLabelScale = 0.8f;
constexpr float kTimeFontSize = 23;
const s2d::Color3B kTimeColour(50, 40, 32);
constexpr float kPauseX = 0.98f;       // of the width
constexpr float kPauseY = 0.52f;       // of the one-key-win button's height, below the top
constexpr float kButtonShare = 0.9f;   // of the panel's width, for the three buttons
constexpr float kSkillNameFontSize = 60;
constexpr float kSkillNameStartScale = 5;

// Rules.
constexpr int kPauseButtonTutorial = 11;
// The tests treat this value itself as still in the tutorial: 25 counts as unfinished and 26 as
// finished.
constexpr int kTutorialFinished = 25;
constexpr int kLastAngerlessLevel = 3;
constexpr int kSkillTutorialLevel = 4;
constexpr int kLineUpConversation = 17;
constexpr int kSkillConversation = 19;
// Added once per anger tick of 0.1 s, so a lane gains 9 a second, or 18 with the tutorial step.
constexpr float kAngerStep = 0.9f;
constexpr float kTutorialAngerStep = 1.8f;
constexpr float kClockSeconds = 1.0f;
constexpr float kAngerSeconds = 0.1f;
constexpr int kTimedModeLoss = 1;    // battle mode whose time-out is lost
constexpr int kDefenceMode = 2;      // enemies take no damage; its time-out is won
// Both mode times are one above what the player sees, because the label prints the time minus one.
// Mode 1 starts at 21, shows 20, and runs out on the 20th tick, when the counter reaches 1.
constexpr int kModeOneTime = 21;
constexpr int kModeTwoTime = 31;
constexpr int kLastGeneral = 20;
constexpr int kStartingAngerKind = 9;
constexpr int kAngerBannerKind = 1;

// The clamp matters when the part exceeds the whole, for example after reinforcements: 6000 of
// 5000 would give 120 and is cut to 100.
float percentOf(const BigInteger& part, const BigInteger& whole) {
    return std::clamp(static_cast<float>(bigIntegerDiv(part, whole) * 100.0), 0.0f, 100.0f);
}

double draw() { return s2d::Random::getInstance()->unitClosed(); }

// ---- the effects of the generals' skills and the buffs -----------------------------------------

enum class Place { P1, P2, P3, Sweep, Centre, Rain };
// Selects the action sequence that effectRun builds. Each of them ends by removing its sprite,
// which is what keeps the grid from filling up with spent effects.
enum class Run { Animation, FadeRandom, FadeInOut, Sweep, FiveTimes, WaitAnimation, FadeHalf, Rain, WaitFade, LongWaitFade };
enum class Scale { Fixed, ImageScaled, HalfGridWide };

// One skill effect as data: addEffect creates `count` sprites, and the place, scale and run kinds
// decide where each starts, how large it is and what it plays. `transparent` belongs with the runs
// that open with a fade-in (FadeInOut and Rain). Without it, their sprites would stand fully
// visible while waiting for their turn.
struct EffectRow {
    int tag;
    int count;
    const char* frame;  // null: an empty sprite the animation fills
    const char* animation;
    Place place;
    Scale scaleKind;
    float scale;
    Run run;
    bool transparent;
    bool mirrored;
};

// Rows are found by their tag and not by their position, so the order is free but the tags must
// stay unique: a second row with the same tag would never be reached. Rows without a frame use
// runs that start with a delay, so nothing shows until the animation supplies a picture.
const EffectRow kEffects[] = {
    {0, 7, "BattleEffect_LiuShan_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_LiuShan", Place::P1, Scale::ImageScaled, 2, Run::Animation, false, false},
    {1, 3, "BattleEffect_ZhangBao_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangBao", Place::P2, Scale::ImageScaled, 2, Run::FadeRandom, false, false},
    {2, 3, "BattleEffect_GuanPing_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanPing", Place::P2, Scale::ImageScaled, 2, Run::FadeRandom, false, false},
    {3, 3, "BattleEffect_LiaoHua_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_LiaoHua", Place::P2, Scale::ImageScaled, 1.5f, Run::FadeRandom, false, false},
    {4, 3, "BattleEffect_ZhouCang_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhouCang", Place::P2, Scale::ImageScaled, 1.5f, Run::FadeRandom, false, false},
    {5, 20, "BattleEffect_XuShu_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_XuShu", Place::P3, Scale::Fixed, 1, Run::FadeInOut, true, false},
    {6, 12, "BattleEffect_WeiYan_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_WeiYan", Place::Sweep, Scale::Fixed, 0.5f, Run::Sweep, false, false},
    {7, 20, "BattleEffect_PangTong_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_PangTong", Place::P1, Scale::Fixed, 1.2f, Run::FiveTimes, false, false},
    {8, 10, nullptr, "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuRong", Place::P3, Scale::Fixed, 1, Run::WaitAnimation, false, false},
    {9, 1, "BattleEffect_ZhangXingCai_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangXingCai", Place::Centre, Scale::HalfGridWide, 0.5f, Run::FadeHalf, false, false},
    {10, 12, "BattleEffect_MengHuo_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_MenHuo", Place::Sweep, Scale::Fixed, 1, Run::Sweep, false, true},
    {11, 10, "BattleEffect_JiangWei_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_JiangWei", Place::P2, Scale::Fixed, 1.5f, Run::FadeRandom, false, false},
    {12, 12, "BattleEffect_GuanYinPing_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanYinPing", Place::Sweep, Scale::Fixed, 1, Run::Sweep, false, false},
    {13, 20, "BattleEffect_HuangZhong_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_HuangZhong", Place::Rain, Scale::Fixed, 0.5f, Run::Rain, true, false},
    {14, 20, nullptr, "ANI_BATTLE_GENERAL_SKILL_EFFECTS_MaChao", Place::P3, Scale::Fixed, 1, Run::WaitFade, false, false},
    {15, 20, nullptr, "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhangFei", Place::P3, Scale::Fixed, 1, Run::WaitFade, false, false},
    {16, 10, "BattleEffect_ZhaoYun_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhaoYun", Place::P3, Scale::Fixed, 1, Run::LongWaitFade, false, false},
    {17, 20, "BattleEffect_GuanYu_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_GuanYu", Place::P3, Scale::Fixed, 1, Run::WaitFade, false, false},
    {18, 30, nullptr, "ANI_BATTLE_GENERAL_SKILL_EFFECTS_ZhuGeLiang", Place::P3, Scale::Fixed, 1, Run::WaitFade, false, false},
    {19, 10, "BattleEffect_HuangYueYin_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_HuangYueYing", Place::P3, Scale::Fixed, 1, Run::LongWaitFade, false, false},
    {20, 20, "BattleEffect_Sodrun_1.png", "ANI_BATTLE_GENERAL_SKILL_EFFECTS_Sodrun", Place::P3, Scale::Fixed, 1, Run::FadeInOut, true, false},
};

// A tag without a row gives null, and addEffect then draws no sprites; the white flash has already
// been started by that time.
const EffectRow* effectRow(int tag) {
    for (const EffectRow& row : kEffects) {
        if (row.tag == tag) return &row;
    }
    return nullptr;
}

constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 0.2f;
// Sprite i waits i times the stagger. In a row of 20 the last one starts after 19 x 0.3 = 5.7 s,
// so raising a row's count also lengthens the whole effect.
constexpr float kStagger = 0.3f;
constexpr float kSweepStagger = 0.15f;
constexpr float kLongStagger = 0.6f;
constexpr float kSweepSeconds = 0.5f;
constexpr float kLongFade = 1.5f;
constexpr float kRainSeconds = 0.3f;
constexpr float kFallSeconds = 0.5f;
constexpr int kPangTongRepeats = 5;

// Where sprite i of a row starts; the rain's and the sweep's ends are worked out in `effectRun`.
s2d::Vec2 effectPlace(Place place, const s2d::Size& grid) {
    // Positions are in the grid's own coordinates, and the random kinds draw anew for every
    // sprite. P3, for instance, spreads x over 15 to 85 percent of the width and y over 10 to 50
    // percent of the height. Rain starts at twice the grid's height, well above the field, and
    // Sweep starts on the left border.
    switch (place) {
        case Place::P1: return s2d::Vec2(grid.width * (0.2 + 0.4 * draw()), grid.height * draw());
        case Place::P2: return s2d::Vec2(grid.width * (0.2 + 0.4 * draw()), grid.height * (0.3 + 0.5 * draw()));
        case Place::P3: return s2d::Vec2(grid.width * (0.15 + 0.7 * draw()), grid.height * (0.1 + 0.4 * draw()));
        case Place::Sweep: return s2d::Vec2(0, grid.height * draw());
        case Place::Centre: return s2d::Vec2(grid.width / 2, grid.height / 2);
        case Place::Rain: return s2d::Vec2(grid.width * (0.15 + 0.7 * draw()), 2 * grid.height);
    }
    return s2d::Vec2::ZERO;
}

// Builds a separate animation and sequence for each sprite, since a running action belongs to a
// single target. The sprite must already have its position and scale, because the ends of the
// sweep and the rain are computed from them.
s2d::FiniteTimeAction* effectRun(const EffectRow& row, s2d::Sprite* sprite, int i, const s2d::Size& grid) {
    s2d::Animate* animation = AnimationManager::getInstance()->createAnimate(row.animation);
    const float index = static_cast<float>(i);
    switch (row.run) {
        case Run::Animation: return s2d::Sequence::create(animation, s2d::RemoveSelf::create());
        case Run::FadeRandom:
            return s2d::Sequence::create(animation, s2d::FadeOut::create(static_cast<float>(0.5 + 0.5 * draw())),
                                         s2d::RemoveSelf::create());
        case Run::FadeInOut:
            return s2d::Sequence::create(s2d::DelayTime::create(kStagger * index), s2d::FadeIn::create(kFlashIn), animation,
                                         s2d::FadeOut::create(kLongFade), s2d::RemoveSelf::create());
        case Run::Sweep: {
            // The sprite is anchored at its right edge and starts at x = 0, just outside the grid.
            // Adding its scaled width carries it fully out on the other side: with a grid of 600
            // and a sprite of 200 at scale 0.5 it ends at 700, its left edge at 600.
            const s2d::Vec2 end(grid.width + sprite->getContentSize().width * sprite->getScale(), sprite->getPositionY());
            return s2d::Sequence::create(s2d::DelayTime::create(kSweepStagger * index), s2d::MoveTo::create(kSweepSeconds, end),
                                         animation, s2d::FadeOut::create(kFlashIn), s2d::RemoveSelf::create());
        }
        case Run::FiveTimes:
            // Repeat is only wrapped around an animation that exists; the sprite's removal follows
            // in either case.
            return s2d::Sequence::create(animation != nullptr ? s2d::Repeat::create(animation, kPangTongRepeats) : nullptr,
                                         s2d::RemoveSelf::create());
        case Run::WaitAnimation:
            return s2d::Sequence::create(s2d::DelayTime::create(kStagger * index), animation, s2d::RemoveSelf::create());
        case Run::FadeHalf:
            return s2d::Sequence::create(animation, s2d::FadeOut::create(kSweepSeconds), s2d::RemoveSelf::create());
        case Run::Rain: {
            // The drop falls straight down, keeping its x. Fade and growth take 0.3 s and the fall
            // 0.5 s, and a spawn lasts as long as its longest part, so the animation begins on
            // landing.
            const s2d::Vec2 landing(sprite->getPositionX(), static_cast<float>(grid.height * (0.1 + 0.4 * draw())));
            return s2d::Sequence::create(
                s2d::DelayTime::create(kStagger * index),
                s2d::Spawn::create(s2d::FadeIn::create(kRainSeconds), s2d::ScaleTo::create(kRainSeconds, 1.0f),
                                   s2d::MoveTo::create(kFallSeconds, landing)),
                animation, s2d::FadeOut::create(kLongFade), s2d::RemoveSelf::create());
        }
        case Run::WaitFade:
            return s2d::Sequence::create(s2d::DelayTime::create(kStagger * index), animation, s2d::FadeOut::create(kLongFade),
                                         s2d::RemoveSelf::create());
        case Run::LongWaitFade:
            return s2d::Sequence::create(s2d::DelayTime::create(kLongStagger * index), animation,
                                         s2d::FadeOut::create(kLongFade), s2d::RemoveSelf::create());
    }
    // Reached only by a value outside the enum. Removing the sprite at once is better than leaving
    // it on the grid for good.
    return s2d::RemoveSelf::create();
}

// ---- the skill numbers --------------------------------------------------------------------------

struct NumberLook {
    std::string text;
    DIGITAL_STYLE style;
    const char* icon;
};

// Turns a skill result into signed text, a digit style and an optional icon. A hit on all squads
// shows the damage and the number of enemies at this moment without multiplying them: 120 against
// 3 enemies reads "-120x3". Added attack of 120 reads "+120" in red beside the attack icon. A kind
// without a case shows the bare value.
NumberLook numberLook(SkillType kind, const std::string& v) {
    switch (kind) {
        case eSkillType_HitOneSquad: return {"-" + v, DIGITAL_STYLE_SHUZI, nullptr};
        case eSkillType_HitAllSquads:
            return {"-" + v + "x" + std::to_string(SoldierManager::getInstance()->getEnemySoldierCount()), DIGITAL_STYLE_SHUZI,
                    nullptr};
        case eSkillType_HealGenerals: return {"+" + v, DIGITAL_STYLE_BATTLE_GREEN, nullptr};
        case eSkillType_AddMyAttack: return {"+" + v, DIGITAL_STYLE_BATTLE_RED, kAttackIcon};
        case eSkillType_ReduceEnemyAttack: return {"-" + v, DIGITAL_STYLE_BATTLE_RED, kAttackIcon};
        case eSkillType_AddMyDefence: return {"+" + v, DIGITAL_STYLE_BATTLE_RED, kDefenceIcon};
        case eSkillType_ReduceEnemyDefence: return {"-" + v, DIGITAL_STYLE_BATTLE_RED, kDefenceIcon};
    }
    return {v, DIGITAL_STYLE_SHUZI, nullptr};
}

constexpr float kNumberScale = 10;
constexpr float kNumberIn = 0.3f;
constexpr float kShakeSeconds = 0.5f;
constexpr float kShakeStrength = 5;
constexpr float kNumberHold = 1.0f;
constexpr float kNumberOut = 0.3f;
// Indexed by lane, as are the release heights below. Separate heights keep the numbers of lanes
// that act at the same moment from covering each other.
const float kLaneNumberHeights[] = {0.8f, 0.7f, 0.6f};
const float kLaneReleaseHeights[] = {0.833f, 0.5f, 0.167f};

// ---- the release show ---------------------------------------------------------------------------

constexpr float kDimIn = 0.2f;
constexpr float kDimHold = 1.0f;
constexpr float kDimOut = 0.3f;
constexpr float kPortraitSlide = 0.75f;
constexpr float kPortraitReach = 1.5f;  // of its width
constexpr float kNameIn = 0.1f;
constexpr float kNameShrink = 0.2f;
constexpr float kNameHold = 0.5f;
constexpr float kNameOut = 0.5f;

// ---- the anger banner ---------------------------------------------------------------------------

constexpr float kBannerIn = 1.0f;
constexpr float kBannerHold = 2.0f;
constexpr float kBannerOut = 1.0f;
constexpr int kBannerRow = 1;

}  // namespace

// Both values are static and so carry over from one fight to the next: the count goes on rising
// across stages, while the base is read again by each constructor.
int FightingStage::m_showInterstitialCount = 3;
int FightingStage::m_showInterstitialBase = 1;

FightingStage* FightingStage::create(s2d::Size size, int levelId, FightingType type, bool normal, int extra) {
    return s2d::create<FightingStage>(size, levelId, type, normal, extra);
}

// These two registrations are made here and withdrawn in the destructor, so they stay paired even
// when init fails. The lanes are filled with "none" because the code that walks them takes that
// value as the sign of an empty lane.
FightingStage::FightingStage() {
    m_laneGenerals.fill(eGeneralType_None);
    AssetsBattle::getInstance()->addBattleResultObserver(this);
    PurchaseManager::getInstance()->addPurchaseDelegate(this);
    m_showInterstitialBase = BackEndParamHelper::getInstance()->getEnableInterstitial();
}

// The level id passed in is ignored. The level comes from SquadBattleManager, which must therefore
// already hold the right one when the stage is created. Type, extra value and level info are
// stored before initLayout, which hands them to the grid. Without a grid the method fails.
bool FightingStage::init(s2d::Size size, int, FightingType type, bool normal, int extra) {
    if (!s2d::Node::init()) return false;
    GameStatics::getInstance()->reset();
    m_firstEnterPending = true;
    setContentSize(size);
    m_normal = normal;
    m_levelInfo = SquadBattleManager::getInstance()->getCurrentLevelInfo();
    m_type = type;
    m_extra = extra;
    initLayout();
    return m_grid != nullptr;
}

// The skill-effect observer is also removed in onExit; naming it here covers a stage that goes
// without that call. The fight-over notification is posted last, when the stage's own observers
// are gone. It carries no object, so receivers are not handed a stage that is being destroyed.
FightingStage::~FightingStage() {
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    for (const char* name : {kUpdateFightingStage, kBuyWinCancel, kBuyWin, kStartFighting,
                             GeneralSkillHelper::kSkillEffectsNotification}) {
        centre->removeObserver(this, name);
    }
    GameArchiveManager::getInstance()->removeOccupyACityObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
    PurchaseManager::getInstance()->removePurchaseDelegate(this);
    SoldierManager::getInstance()->removeGeneralBloodObserver(this);
    GeneralSkillHelper::getInstance()->removeGeneralSkillObserver(this);
    centre->postNotification(kFightOver);
}

void FightingStage::initLayout() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const s2d::Size size = getContentSize();
    const float width = size.width;
    const float height = size.height;

    const s2d::Size mapBackground = ScreenToolkit::frameSprite(kMapBackground)->getContentSize();
    // The height of the map picture once it is stretched to the window's width: 640 x 100 on a
    // window 1280 wide gives 200. The shield and the top bar reach this far above the node's own
    // box. A picture without width gives 0 instead of a division by zero.
    const float band = mapBackground.width > 0 ? mapBackground.height * window.width / mapBackground.width : 0;

    // The shield goes in before the panel: the skill buttons' upper edge, which stands inside the
    // screen's box, then takes its taps before the shield swallows them.
    m_shieldButton = s2d::MenuItem::create([this](s2d::Ref* sender) { toggleShieldingButton(sender); });
    m_shieldButton->setAnchorPoint(s2d::Vec2(0, 1));
    m_shieldButton->setContentSize(s2d::Size(width, height + band));
    m_shieldButton->setPosition(0, height + band);
    auto* shieldMenu = s2d::Menu::create({m_shieldButton});
    shieldMenu->setPosition(0, 0);
    addChild(shieldMenu, 0);

    m_bottomPanel = ScreenToolkit::frameSprite(kBottomPanelPicture);
    m_bottomPanel->setAnchorPoint(s2d::Vec2(0.5f, 0));
    const float panelScale = m_bottomPanel->getContentSize().width > 0 ? window.width / m_bottomPanel->getContentSize().width : 1;
    m_bottomPanel->setScale(panelScale);
    addChild(m_bottomPanel, 0);

    m_touchListener = s2d::EventListenerTouchOneByOne::create();
    m_touchListener->onTouchBegan = [this](s2d::Touch* t, s2d::Event* e) { return onTouchBegan(t, e); };
    m_touchListener->onTouchMoved = [this](s2d::Touch* t, s2d::Event* e) { onTouchMoved(t, e); };
    m_touchListener->onTouchEnded = [this](s2d::Touch* t, s2d::Event* e) { onTouchEnded(t, e); };
    m_touchListener->onTouchCancelled = [this](s2d::Touch* t, s2d::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(m_touchListener, this);

    // 1 below r = 0.25, 2 below 0.75, else 3.
    char field[32];
    std::snprintf(field, sizeof field, kFieldPictureFormat, static_cast<int>(2 * draw() + 1.5));
    m_fieldBackground = ScreenToolkit::frameSprite(field);
    const s2d::Size fieldSize = m_fieldBackground->getContentSize();
    // Width and height are scaled separately, so the picture always fills the box even if its
    // proportions change. The check avoids dividing by the size of an empty picture.
    if (fieldSize.width > 0 && fieldSize.height > 0) {
        m_fieldBackground->setScaleX(width / fieldSize.width);
        m_fieldBackground->setScaleY(height / fieldSize.height);
    }
    m_fieldBackground->setAnchorPoint(s2d::Vec2(0.5f, 1));
    m_fieldBackground->setPosition(width / 2, height);
    addChild(m_fieldBackground, kFieldZOrder);

    // The panel hangs below the screen's box over the main screen's function bar.
    m_bottomPanel->setPosition(width / 2, 0 - ScreenToolkit::frameSprite(kFunctionBar)->getContentSize().height * panelScale);

    // Its z order lies between the field picture and the grid, so dimming darkens the ground while
    // the units stay bright. It remains hidden until showRelease fades it in.
    m_dimLayer = s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 255), width, height);
    m_dimLayer->setAnchorPoint(s2d::Vec2(0, 0));
    m_dimLayer->setPosition(0, 0);
    m_dimLayer->setVisible(false);
    addChild(m_dimLayer, kDimZOrder);

    // The grid is centred at 40 percent of the height and is 60 percent tall. With a height of
    // 1000 it is 600 high and runs from 100 to 700.
    m_grid = FightingStageGrid::create(s2d::Size(width, kGridHeightShare * height), m_levelInfo, m_type, m_extra);
    // Leaving here skips the top bar, the pause button and the observers below, and init reports
    // the failure through the null grid.
    if (m_grid == nullptr) return;
    m_grid->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    m_grid->setPosition(width / 2, height - kGridHeightShare * height);
    addChild(m_grid, kGridZOrder);

    initTopBar(band);

    m_pauseButton = ScreenToolkit::pictureItem(kPausePicture, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    m_pauseButton->setScale(g_IMAGE_SCALE);
    const float oneKeyHeight = ScreenToolkit::frameSprite(kOneKeyWinButton)->getContentSize().height;
    m_pauseButton->setPosition(kPauseX * width - m_pauseButton->getContentSize().width * g_IMAGE_SCALE / 2,
                               height - kPauseY * oneKeyHeight);
    // Early in the tutorial the button exists but is hidden, so later code can enable or disable
    // it without checking for null.
    m_pauseButton->setVisible(GameArchiveManager::getInstance()->getTutorialCount() >= kPauseButtonTutorial);
    auto* pauseMenu = s2d::Menu::create({m_pauseButton});
    pauseMenu->setPosition(0, 0);
    addChild(pauseMenu);

    // Registered at the end, when the labels, the panel and the pause button that the handlers
    // touch have been created.
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &FightingStage::updateSoldierLvCost, kUpdateFightingStage);
    centre->addObserver(this, &FightingStage::onBuyOneKeyWinGameCancel, kBuyWinCancel);
    centre->addObserver(this, &FightingStage::onBuyOneKeyWinGame, kBuyWin);
    SoldierManager::getInstance()->addGeneralBloodObserver(this);
    centre->addObserver(this, &FightingStage::onStartFight, kStartFighting);
    GameArchiveManager::getInstance()->addOccupyACityObserver(this);
    GeneralSkillHelper::getInstance()->addGeneralSkillObserver(this);
}

void FightingStage::initTopBar(float band) {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    const s2d::Size size = getContentSize();
    s2d::Sprite* bar = ScreenToolkit::frameSprite(kTopBarPicture);
    // This is the unscaled picture width. The children below are placed in the bar's own
    // coordinates and grow with its scale, so the window's width must not be used for them.
    const float barWidth = bar->getContentSize().width;
    bar->setScale(barWidth > 0 ? window.width / barWidth : 1);
    bar->setAnchorPoint(s2d::Vec2(0.5f, 1));
    bar->setPosition(size.width / 2, size.height + band);
    addChild(bar, 0);

    s2d::Sprite* vs = ScreenToolkit::frameSprite(kVsPicture);
    vs->setPosition(barWidth / 2, kVsAt.y);
    bar->addChild(vs);
    const float vsHalf = vs->getContentSize().width / 2;

    // Anchor and midpoint share one edge, the one next to the VS mark, and the change rate of (1,
    // 0) lets only the width shrink. With the mark centred at 320 and 40 wide on each side, the
    // enemy's bar begins at 360 and ours ends at 280.
    auto makeBar = [bar](const char* picture, float anchorX, float x) {
        auto* timer = s2d::ProgressTimer::create(ScreenToolkit::frameSprite(picture));
        timer->setType(s2d::ProgressTimer::Type::BAR);
        timer->setBarChangeRate(s2d::Vec2(1, 0));
        timer->setAnchorPoint(s2d::Vec2(anchorX, 0.5f));
        timer->setMidpoint(s2d::Vec2(anchorX, 0));
        timer->setPercentage(100);
        timer->setPosition(x, kBarY);
        bar->addChild(timer);
        return timer;
    };
    auto makeLabel = [bar](float x) {
        s2d::Label* label = s2d::Label::createWithSystemFont("10", "", kHpFontSize);
        label->setScale(kHpLabelScale);
        label->setColor(s2d::Color3B(255, 255, 255));
        label->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        label->setPosition(x, kBarY);
        bar->addChild(label, kHpLabelZOrder);
        return label;
    };
    // Each bar empties towards the VS mark.
    m_enemyHpBar = makeBar(kEnemyBarPicture, 0, vs->getPositionX() + vsHalf);
    m_enemyHpLabel = makeLabel(kEnemyLabelX);
    m_ourHpBar = makeBar(kOurBarPicture, 1, vs->getPositionX() - vsHalf);
    m_ourHpLabel = makeLabel(kOurLabelX);

    // The extra second matches the label, which shows the time minus one. Untimed battles count
    // down as well, although their clock is hidden, because the reinforcements depend on this
    // counter.
    m_time = GamePlayData::getInstance()->getBattleData().fightingTime + 1;
    if (m_levelInfo.battleMode == kTimedModeLoss) m_time = kModeOneTime;
    if (m_levelInfo.battleMode == kDefenceMode) m_time = kModeTwoTime;
    m_timeLabel = s2d::Label::createWithSystemFont(std::to_string(m_time - 1), "Arial", kTimeFontSize);
    m_timeLabel->setColor(kTimeColour);
    m_timeLabel->setPosition(barWidth * 0.5f, kTimeLabelY);
    // Only a timed battle shows its clock.
    m_timeLabel->setVisible(m_levelInfo.battleMode == kTimedModeLoss || m_levelInfo.battleMode == kDefenceMode);
    bar->addChild(m_timeLabel, kTimeLabelZOrder);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void FightingStage::onEnter() {
    s2d::Node::onEnter();
    // Has to follow Node::onEnter, which sets the units going again. A fight that already has its
    // result would otherwise come back to life when another screen closes over it.
    if (m_stopped) pauseFighting();
    if (m_firstEnterPending) {
        // Cleared before the line-up is pushed, so coming back from it enters the stage again
        // without opening a second one.
        m_firstEnterPending = false;
        s2d::log(kBattleTypeLog, m_levelInfo.battleMode);
        SceneManager* scenes = SceneManager::getInstance();
        scenes->pushSceneDoubtfulLayer(eDisplayLayer_LineUp, getContentSize());
        if (m_levelInfo.levelId == kSkillTutorialLevel) {
            scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(kLineUpConversation));
        }
    }
    m_touchListener->setEnabled(true);
    updateSoldierLvCost(nullptr);
    // Bound to entering and leaving, unlike the observers added in initLayout, so effects are
    // drawn only while the stage is on screen. The line above it concerns touches in the same way:
    // enabled here, disabled in onExit.
    s2d::NotificationCenter::getInstance()->addObserver(this, &FightingStage::showGeneralSkillEffects,
                                                        GeneralSkillHelper::kSkillEffectsNotification);
}

void FightingStage::onExit() {
    s2d::Node::onExit();
    m_touchListener->setEnabled(false);
    s2d::NotificationCenter::getInstance()->removeObserver(this, GeneralSkillHelper::kSkillEffectsNotification);
}

// Only the grid's children are paused, which includes the effect sprites added there. The stage's
// own timers are not touched: they test the pause state themselves, and onBattleResult unschedules
// them.
void FightingStage::pauseFighting() {
    for (s2d::Node* unit : m_grid->getChildren()) unit->pause();
}

void FightingStage::resumeFighting() {
    for (s2d::Node* unit : m_grid->getChildren()) unit->resume();
}

// ---- touches and buttons ------------------------------------------------------------------------

bool FightingStage::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    // The grid's box is taken at the first touch and kept, so a later move or scaling of the grid
    // does not change the area that accepts touches. The box is in the stage's coordinates, which
    // is why the touch is converted to them.
    if (!m_touchBoxTaken) {
        m_touchBoxTaken = true;
        m_touchBox = m_grid->getBoundingBox();
    }
    return m_touchBox.containsPoint(convertToNodeSpace(touch->getLocation()));
}

void FightingStage::onTouchMoved(s2d::Touch*, s2d::Event*) {}
void FightingStage::onTouchEnded(s2d::Touch*, s2d::Event*) {}
void FightingStage::onTouchCancelled(s2d::Touch*, s2d::Event*) {}

// Opens the pause screen and, once the tutorial is over, shows an interstitial at every
// m_showInterstitialBase-th press. With a base of 2 and the count starting at 3, the first press
// shows none and the second one does. A base of 0 or less turns this off and also keeps the modulo
// from dividing by zero.
void FightingStage::toggleBackButton(s2d::Ref*) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Pause);
    if (GameArchiveManager::getInstance()->getTutorialCount() <= kTutorialFinished) return;
    if (m_showInterstitialBase > 0 && m_showInterstitialCount % m_showInterstitialBase == 0) {
        AdsManager::getInstance()->showInterstitial();
    }
    ++m_showInterstitialCount;
}

// Deliberately does nothing: the button exists to swallow taps that would otherwise reach what
// lies beneath the fight.
void FightingStage::toggleShieldingButton(s2d::Ref*) {}

// The pause button is locked while the purchase is under way; the cancel notification unlocks it
// again.
void FightingStage::onBuyOneKeyWinGame(s2d::Ref*) { m_pauseButton->setEnabled(false); }

void FightingStage::onBuyOneKeyWinGameCancel(s2d::Ref*) { m_pauseButton->setEnabled(true); }

void FightingStage::updateSoldierLvCost(s2d::Ref*) {}

// Fills the labels at once, since the first clock tick comes only after the enemies have been
// counted. The bars' maxima are not taken here but at that tick.
void FightingStage::onStartFight(s2d::Ref*) {
    SoldierManager* registry = SoldierManager::getInstance();
    m_ourHpLabel->setString(ConvertStringByUnit(registry->getOurTotalHp(), 1));
    m_enemyHpLabel->setString(ConvertStringByUnit(registry->getEnemyTotalHp(), 1));
    initGeneralProgressTimer();
}

// ---- results and grants -------------------------------------------------------------------------

void FightingStage::onBattleResult(bool won) {
    // A defence battle is won with enemies still standing, so its bars keep their last state. In
    // other modes the losing side is set to zero by hand, as the timers stop below and no further
    // tick would show the final loss.
    if (SquadBattleManager::getInstance()->getCurrentLevelInfo().battleMode != kDefenceMode) {
        (won ? m_enemyHpBar : m_ourHpBar)->setPercentage(0);
        (won ? m_enemyHpLabel : m_ourHpLabel)->setString("0");
    }
    // The units are not paused here. The flag makes the next onEnter pause them, and a granted
    // purchase clears it.
    m_stopped = true;
    unschedule(&FightingStage::updateSoldierTotalHpAndTime);
    unschedule(&FightingStage::updateSoldierAngryAndTime);
    m_pauseButton->setEnabled(false);
}

// Any granted item resumes the units, whichever it is; other purchase states are ignored. The flag
// is cleared as well, or the next onEnter would freeze the fight again.
void FightingStage::onPurchaseStateChanged(PurchaseItem, PurchaseState state) {
    if (state != ePurchaseState_Granted) return;
    m_stopped = false;
    resumeFighting();
}

void FightingStage::onOccupyACityUpdated(int, int city, bool takenByPlayer) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The message is for a city the player has just taken after the tutorial. The check below also
    // drops it when the city is already listed among those that gave debris for its general.
    if (archive->getTutorialCount() <= kTutorialFinished || !takenByPlayer) return;
    const CityInfo& info = GamePlayData::getInstance()->getCityInfo(city);
    const std::vector<int> granted = archive->getGotDebrisCityID(static_cast<GENERAL_TYPES>(info.debrisGeneral));
    if (std::find(granted.begin(), granted.end(), city) != granted.end()) return;
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, kNewCityText, kNewCityTitle, false);
}

// ---- the clock, the hit points and the anger ----------------------------------------------------

void FightingStage::onAliveEnemySoldierTotalNum(int) {
    // The count itself is not used; its first arrival is the sign that the fight is running. Later
    // counts stop here, so the timers are scheduled a single time.
    if (m_timersStarted) return;
    m_timersStarted = true;
    schedule(&FightingStage::updateSoldierTotalHpAndTime, kClockSeconds);
    schedule(&FightingStage::updateSoldierAngryAndTime, kAngerSeconds);
}

// The general's own bonus and the weapon's are added, so 20 and 10 give 30. A lane begins with
// this amount and falls back to it after each release.
float FightingStage::startingAnger(GENERAL_TYPES general) const {
    return static_cast<float>(GeneralSkillHelper::getInstance()->getMyGeneralAddtionData(general).startingAnger) +
           GeneralDataHelper::getInstance()->getMyGeneralWeaponData(general).startingAnger;
}

void FightingStage::initGeneralProgressTimer() {
    // A line-up confirmed again builds the buttons anew.
    if (m_skillMenu != nullptr) m_skillMenu->removeFromParent();
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    const s2d::Size panel = m_bottomPanel->getContentSize();
    // Each button gets 0.9 / 3 = 30 percent of the panel's width while the centres lie a third
    // apart, which leaves narrow gaps between them.
    const s2d::Size buttonSize(panel.width * kButtonShare / kLaneCount, panel.height);
    const float columns[] = {panel.width / 6, panel.width / 2, 5 * panel.width / 6};
    std::vector<s2d::MenuItem*> items;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        m_laneGenerals[lane] = formation->getSquadGeneral(static_cast<SquadType>(lane));
        GeneralSkillButton* button = GeneralSkillButton::create(
            buttonSize, m_laneGenerals[lane], [this](s2d::Ref* sender) { toggleGenerateSkillSoldier(sender); });
        button->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        button->setPosition(columns[lane], panel.height * 0.5f);
        m_skillButtons[lane] = button;
        items.push_back(button);
        // An empty lane still gets a button but no starting anger. The anger timer and the tap
        // handler skip it because its general is "none".
        if (m_laneGenerals[lane] != eGeneralType_None) m_anger[lane] = startingAnger(m_laneGenerals[lane]);
    }
    m_skillMenu = s2d::Menu::createWithArray(items);
    m_skillMenu->setPosition(0, 0);
    m_bottomPanel->addChild(m_skillMenu, kSkillMenuZOrder);
}

// The maximum is passed by reference and set by the first total that arrives; zero means not yet
// taken. If the first total is 5000, a later 1250 gives 25 percent. The maximum does not grow with
// reinforcements, so the bar stays full until the total falls below the first value.
void FightingStage::updateHpBar(s2d::ProgressTimer* bar, s2d::Label* label, const BigInteger& total, BigInteger& maximum) {
    if (maximum == 0) maximum = total;
    bar->setPercentage(percentOf(total, maximum));
    label->setString(ConvertStringByUnit(total, 1));
}

void FightingStage::updateSoldierTotalHpAndTime(float) {
    // A paused tick returns before the time is reduced, so a pause costs the player no seconds.
    if (AssetsBattle::getInstance()->getIsPauseFighting()) return;
    SoldierManager* registry = SoldierManager::getInstance();
    updateHpBar(m_enemyHpBar, m_enemyHpLabel, registry->getEnemyTotalHp(), m_enemyMaxHp);
    updateHpBar(m_ourHpBar, m_ourHpLabel, registry->getOurTotalHp(), m_ourMaxHp);
    --m_time;
    m_timeLabel->setString(std::to_string(m_time - 1));
    // Tested for equality: the counter only goes down, so it meets this value at most once and
    // reinforcements cannot come twice.
    if (m_time == kReinforcementsTime) bringReinforcements();
    const bool timed = m_levelInfo.battleMode == kTimedModeLoss || m_levelInfo.battleMode == kDefenceMode;
    // The flag is needed because the counter may run on below 1 on later ticks, and the battle
    // host must be told only once. The second argument is the outcome: true for a defence battle,
    // false for mode 1.
    if (timed && m_time - 1 <= 0 && !m_timedOut && m_back != nullptr) {
        m_timedOut = true;
        m_back->onBattleTimeOut(this, m_levelInfo.battleMode == kDefenceMode);
    }
}

void FightingStage::bringReinforcements() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    // Every owned general who is not in the line-up joins the fight, so the number of helpers
    // depends on the player's collection. The line-up is compared over all lanes first, to keep a
    // general from appearing on the field twice.
    for (int g = 0; g <= kLastGeneral; ++g) {
        const auto general = static_cast<GENERAL_TYPES>(g);
        if (archive->isGeneralBuy(general) == 0) continue;
        bool inLineUp = false;
        for (int lane = 0; lane < kLaneCount; ++lane) inLineUp |= formation->getSquadGeneral(static_cast<SquadType>(lane)) == general;
        if (inLineUp) continue;
        // Lane 0 below r = 0.25, lane 1 below 0.75, else lane 2.
        squads->addOurGeneral(static_cast<SquadType>(static_cast<int>(2 * draw() + 0.5)), general);
    }
    // The enemy's reinforcements come in any case, even when the player has no general to spare.
    squads->addEnemyReinforcementsGeneral(eSquadType_0);
}

void FightingStage::updateSoldierAngryAndTime(float) {
    if (AssetsBattle::getInstance()->getIsPauseFighting()) return;
    if (m_levelInfo.levelId <= kLastAngerlessLevel) return;
    const int tutorial = GameArchiveManager::getInstance()->getTutorialCount();
    // Until the hint has appeared, the tutorial fills the lanes at twice the speed, so the player
    // soon gets to try a skill. Afterwards the normal step applies.
    const float base = tutorial <= kTutorialFinished && !m_skillHintShown ? kTutorialAngerStep : kAngerStep;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        const GENERAL_TYPES general = m_laneGenerals[lane];
        if (general == eGeneralType_None) continue;
        if (m_anger[lane] < kFullAnger) {
            float step = base;
            if (tutorial > kTutorialFinished) {
                // A weapon can only speed anger up: a factor of 1.5 gives 1.35 per tick, while 0
                // or 0.5 still gives the full 0.9.
                step = base * std::max(1.0f, GeneralDataHelper::getInstance()->getMyGeneralWeaponData(general).angerSpeed);
            }
            m_anger[lane] += step;
        }
        // Anger stops rising once it is full and may pass the limit by less than one step. The
        // button is refreshed on each tick even then. Readiness is set only here, so a lane whose
        // starting anger is already full becomes ready at the next tick.
        m_skillButtons[lane]->setAnger(m_anger[lane]);
        if (m_anger[lane] >= kFullAnger) m_skillReady[lane] = true;
    }
    if (tutorial <= kTutorialFinished && !m_skillHintShown) showSkillHint();
}

void FightingStage::showSkillHint() {
    int ready = -1;
    // Counting down lets the lowest ready lane win: if lanes 0 and 2 are both ready, the finger
    // points at lane 0.
    for (int lane = kLaneCount - 1; lane >= 0; --lane) {
        if (m_skillReady[lane]) ready = lane;
    }
    // The flag is still unset at this point, so the next tick tries again until some lane is
    // ready.
    if (ready < 0) return;
    // Besides ending further hints, this flag brings the tutorial's anger back to the normal step.
    // Only the tutorial level adds the conversation and the reported event; the finger appears on
    // any level.
    m_skillHintShown = true;
    if (m_levelInfo.levelId == kSkillTutorialLevel) {
        SceneManager::getInstance()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(kSkillConversation));
        BackEndDataHelper::getInstance()->onCustomEvent(kTutorialEvent, kSkillTutorialLabel);
        BackEndDataHelper::getInstance()->uploadDataNow();
    }
    // On the portrait, which shows the ready mark: a tap there releases the skill.
    GeneralSkillButton* button = m_skillButtons[ready];
    ScreenToolkit::addGuideFinger(button, button->getPortrait(), kSkillHint, FingerSprite::eHintAlignment_Centre,
                                  kSkillFingerZOrder, kFingerTag);
}

void FightingStage::toggleGenerateSkillSoldier(s2d::Ref* sender) {
    AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false);
    for (int lane = 0; lane < kLaneCount; ++lane) {
        GeneralSkillButton* button = m_skillButtons[lane];
        // The sender is compared with the three buttons by pointer. A tap on an empty or retired
        // lane matches nothing and has no result beyond the sound.
        if (button != sender || m_laneGenerals[lane] == eGeneralType_None) continue;
        if (!m_skillReady[lane]) {
            showNotEnoughTime(kAngerBannerKind);
            return;
        }
        // Readiness is taken away before the skill is triggered, and only the anger timer gives it
        // back, so one filling pays for one release.
        m_skillReady[lane] = false;
        GeneralSkillHelper::getInstance()->triggerGeneralSkill(static_cast<SquadType>(lane));
        m_anger[lane] = startingAnger(m_laneGenerals[lane]);
        button->setAnger(m_anger[lane]);
        // A stopped action can leave the button half faded, hence the reset of the opacity. The
        // finger of the tutorial hint goes with it, as its advice has been followed.
        button->stopAllActions();
        button->setOpacity(255);
        button->removeChildByTag(kFingerTag);
        showRelease(static_cast<SquadType>(lane));
        return;
    }
}

void FightingStage::showNotEnoughTime(int kind) {
    // Repeated taps while the banner is up are ignored, otherwise banners would pile up on each
    // other.
    if (kind != kAngerBannerKind || m_angerHintShowing) return;
    m_angerHintShowing = true;
    const s2d::Size size = getContentSize();
    auto* holder = s2d::Node::create();
    holder->setPosition(0, 0);
    addChild(holder);

    s2d::Sprite* background = ScreenToolkit::frameSprite(kBannerPicture);
    background->setScale(g_IMAGE_SCALE);
    background->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
    const float y = size.height - background->getContentSize().height * kBannerRow * g_IMAGE_SCALE;
    background->setPosition(size.width / 2, y);
    background->setOpacity(0);
    holder->addChild(background);

    s2d::Label* text = s2d::Label::createWithBMFont(kBitmapFont, kNotEnoughAnger);
    text->setScale(g_FONT_SCALE);
    const float half = text->getContentSize().width * g_FONT_SCALE / 2;
    // The text starts just beyond the right border, stops in the middle and leaves on the left.
    // With a screen of 640 and a text 200 wide, its centre goes from 740 to 320 to -100.
    text->setPosition(size.width + half, y);
    holder->addChild(text);

    background->runAction(s2d::Sequence::create(s2d::FadeIn::create(kBannerIn), s2d::DelayTime::create(kBannerHold),
                                                s2d::FadeOut::create(kBannerOut)));
    text->runAction(s2d::Sequence::create(s2d::MoveTo::create(kBannerIn, s2d::Vec2(size.width / 2, y)),
                                          s2d::DelayTime::create(kBannerHold),
                                          s2d::MoveTo::create(kBannerOut, s2d::Vec2(-half, y))));
    // The holder carries both parts, so removing it clears the whole banner. The flag is reset
    // before the removal, since the removal ends the holder's part in the sequence and must come
    // last.
    holder->runAction(s2d::Sequence::create(s2d::DelayTime::create(kBannerSeconds),
                                            s2d::CallFunc::create([this] { m_angerHintShowing = false; }),
                                            s2d::RemoveSelf::create()));
}

// ---- skill effects ------------------------------------------------------------------------------

void FightingStage::showGeneralSkillEffects(s2d::Ref* node) {
    showGeneralFlashSplash();
    auto* effect = static_cast<s2d::Node*>(node);
    // The tag has to be read before the release below, which may free the node.
    const int tag = effect->getTag();
    // The poster handed over one reference.
    effect->release();
    addEffect(tag);
}

// A white sheet over the stage's box, 0.1 s in and 0.2 s out, that removes itself. It is added
// above the grid, so it covers the units too.
void FightingStage::showGeneralFlashSplash() {
    const s2d::Size size = getContentSize();
    auto* flash = s2d::LayerColor::create(s2d::Color4B(255, 255, 255, 255), size.width, size.height);
    flash->setOpacity(0);
    addChild(flash);
    flash->runAction(s2d::Sequence::create(s2d::FadeIn::create(kFlashIn), s2d::FadeOut::create(kFlashOut),
                                           s2d::RemoveSelf::create()));
}

void FightingStage::addEffect(int tag) {
    const EffectRow* row = effectRow(tag);
    if (row == nullptr) return;
    const s2d::Size grid = m_grid->getContentSize();
    for (int i = 0; i < row->count; ++i) {
        s2d::Sprite* sprite = row->frame != nullptr ? ScreenToolkit::frameSprite(row->frame) : s2d::Sprite::create();
        sprite->setPosition(effectPlace(row->place, grid));
        // These sprites stand on their lower edge, so their position is the point on the ground
        // where they appear. A sweep is anchored at its right edge instead, which is what hides it
        // at the left border.
        if (row->place == Place::P3 || row->place == Place::Rain) sprite->setAnchorPoint(s2d::Vec2(0.5f, 0));
        if (row->place == Place::Sweep) sprite->setAnchorPoint(s2d::Vec2(1, 0.5f));
        float scale = row->scale;
        if (row->scaleKind == Scale::ImageScaled) scale *= g_IMAGE_SCALE;
        // Here the row's scale is a share of the grid's width and not a factor: 0.5 with a grid of
        // 600 and a picture of 400 gives a scale of 0.75. A picture without width falls back to 1.
        if (row->scaleKind == Scale::HalfGridWide) {
            const float spriteWidth = sprite->getContentSize().width;
            scale = spriteWidth > 0 ? grid.width * row->scale / spriteWidth : 1;
        }
        // Has to come before effectRun, which reads the scale to work out where a sweep ends.
        sprite->setScale(scale);
        sprite->setFlippedX(row->mirrored);
        if (row->transparent) sprite->setOpacity(0);
        m_grid->addChild(sprite, kEffectZOrder);
        sprite->runAction(effectRun(*row, sprite, i, grid));
    }
}

void FightingStage::onGeneralSkill(SquadType lane, GENERAL_TYPES, BigInteger value, SkillType kind) {
    const NumberLook look = numberLook(kind, bigIntegerToString(value));
    const s2d::Size size = getContentSize();
    DigitalDisplayNode* number = DigitalDisplayNode::createWithNumber(look.text, look.style);
    // The number begins at ten times its size and invisible, then shrinks to normal while it fades
    // in.
    number->setScale(g_IMAGE_SCALE * kNumberScale);
    // A value outside the three lanes borrows the last lane's height, so the array is never read
    // past its end.
    const float share = isLane(lane) ? kLaneNumberHeights[lane] : kLaneNumberHeights[kLaneCount - 1];
    number->setPosition(size.width / 2, share * size.height);
    number->setOpacity(0);
    addChild(number, kNumberZOrder);
    if (look.icon != nullptr) {
        s2d::Sprite* icon = ScreenToolkit::frameSprite(look.icon);
        // Anchored at its right edge on x = 0, the icon sits directly to the left of the digits.
        // As a child of the number it moves, shakes and disappears together with it.
        icon->setAnchorPoint(s2d::Vec2(1, 0.5f));
        icon->setPosition(0, number->getContentSize().height / 2);
        number->addChild(icon, kNumberIconZOrder);
    }
    // The whole display takes 0.3 + 0.5 + 1.0 + 0.3 = 2.1 s, and then the number removes itself.
    number->runAction(s2d::Sequence::create(
        s2d::Spawn::create(s2d::EaseBackIn::create(s2d::FadeIn::create(kNumberIn)), s2d::ScaleTo::create(kNumberIn, g_IMAGE_SCALE)),
        ShakeAction::create(kShakeSeconds, kShakeStrength), s2d::DelayTime::create(kNumberHold),
        s2d::FadeOut::create(kNumberOut), s2d::RemoveSelf::create()));
}

void FightingStage::showRelease(SquadType lane) {
    const s2d::Size size = getContentSize();
    // The particles are optional: if they cannot be created, the rest of the show goes on without
    // them.
    if (s2d::ParticleSystemQuad* burst = s2d::ParticleSystemQuad::create(kReleaseParticles)) {
        burst->setPosition(0, size.height / 2);
        addChild(burst);
        // Gone when the dim layer has faded out again.
        burst->runAction(s2d::Sequence::create(s2d::DelayTime::create(kDimIn + kDimHold + kDimOut), s2d::RemoveSelf::create()));
    }
    // Needed when a second lane is released during the first one's show. Without it, the older
    // sequence would hide the layer at its own 1.5 s mark, in the middle of the newer show.
    m_dimLayer->stopAllActions();
    m_dimLayer->setOpacity(0);
    m_dimLayer->setVisible(true);
    m_dimLayer->runAction(s2d::Sequence::create(s2d::FadeIn::create(kDimIn), s2d::DelayTime::create(kDimHold),
                                                s2d::FadeOut::create(kDimOut), s2d::Hide::create()));

    const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(lane);
    if (general == eGeneralType_None) return;
    const MyGeneralOverviewData& row = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const float y = kLaneReleaseHeights[isLane(lane) ? lane : kLaneCount - 1] * size.height;

    s2d::Sprite* portrait = ScreenToolkit::frameSprite(row.portrait);
    portrait->setAnchorPoint(s2d::Vec2(0, 0.5f));
    portrait->setPosition(0, y);
    addChild(portrait);
    // The portrait slides out to 1.5 times its width and back, 300 for a width of 200. Both ways
    // take 0.75 s, so it is gone when the dimming ends after 1.5 s.
    portrait->runAction(s2d::Sequence::create(
        s2d::EaseBackOut::create(s2d::MoveTo::create(kPortraitSlide, s2d::Vec2(kPortraitReach * portrait->getContentSize().width, y))),
        s2d::EaseBackIn::create(s2d::MoveTo::create(kPortraitSlide, s2d::Vec2(0, y))), s2d::RemoveSelf::create()));

    // Only the first skill name is shown. A general without names gets an empty label, so front()
    // is never called on an empty list.
    const std::string skillName = row.skillNames.empty() ? std::string() : row.skillNames.front();
    s2d::Label* name = s2d::Label::createWithSystemFont(skillName, "", kSkillNameFontSize);
    name->setPosition(size.width / 2, y);
    name->setScale(kSkillNameStartScale);
    name->setOpacity(0);
    addChild(name);
    // These steps add up to 1.3 s, so the name has faded before the dim layer is hidden.
    name->runAction(s2d::Sequence::create(s2d::FadeIn::create(kNameIn), s2d::ScaleTo::create(kNameShrink, 1.0f),
                                          s2d::DelayTime::create(kNameHold), s2d::FadeOut::create(kNameOut),
                                          s2d::RemoveSelf::create()));
}

void FightingStage::onGeneralBloodChange(BaseSoldier* general) {
    // The lane is found by the general's id. Generals who joined later as reinforcements match no
    // lane, so their loss of blood changes no button.
    const int id = general->getSoldierPlacement().generalId;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (m_laneGenerals[lane] != id) continue;
        GeneralSkillButton* button = m_skillButtons[lane];
        if (button == nullptr) return;
        button->setBlood(percentOf(general->getHP(), general->getInitialHP()));
        // The lane retires exactly when its button shows the fallen mark.
        if (button->getBlood() < GeneralSkillButton::kFallenBlood) {
            // Setting the lane's general to "none" is what takes it out of play: the anger timer
            // skips it, taps on it do nothing, and later changes of this general's blood no longer
            // find a lane.
            m_anger[lane] = 0;
            button->setAnger(0);
            m_laneGenerals[lane] = eGeneralType_None;
            m_skillReady[lane] = false;
        }
        return;
    }
}

// ---- reading ------------------------------------------------------------------------------------

GeneralSkillButton* FightingStage::getSkillButton(SquadType lane) const { return isLane(lane) ? m_skillButtons[lane] : nullptr; }

// A value that is not one of the three lanes is answered with "none", as the neighbouring readers
// answer null, 0 or false, so the arrays are never indexed out of range. A retired lane also gives
// "none".
GENERAL_TYPES FightingStage::getLaneGeneral(SquadType lane) const {
    return isLane(lane) ? m_laneGenerals[lane] : eGeneralType_None;
}

float FightingStage::getAnger(SquadType lane) const { return isLane(lane) ? m_anger[lane] : 0.0f; }

bool FightingStage::isSkillReady(SquadType lane) const { return isLane(lane) && m_skillReady[lane]; }
