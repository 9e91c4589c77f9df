/*
 * Builds the tapping stage and turns taps into bows, coins and, in a battle, drum rage. init makes
 * the court picture, and initLayout scales it and builds the figures, drum panel and banner before
 * joinObservers lets outside events in. A tap passes the checks of onTouchBegan, countTap carries
 * out its effects, and a timed window sums the coins; that sum picks later bows and goes to the
 * parent screen. In battle the same tap fills the rage bar and wears the drums, and a full bar
 * brings help and a star until onFightOver clears both.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "MainScreen/KowtowStage.h"

#include <algorithm>
#include <cmath>

#include "Common/AnimationManager.h"
#include "Common/AudioManager.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ShakeAction.h"
#include "Common/ShieldLayer.h"
#include "Common/TextFormatter.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/KowtowFly.h"
#include "MainScreen/KowtowMinister.h"
#include "MainScreen/KowtowRunner.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MinisterUpgItem.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ParticleSystem.h"
#include "s2d/Random.h"
#include "s2d/Scene.h"

namespace {

constexpr const char* kStagePicture = "ui_button_scene_dynasty%d.png";
constexpr int kLastStagePicture = 5;
constexpr const char* kWindJson = "attacked_wind.json";
constexpr const char* kWindAtlas = "attacked_wind.atlas";
constexpr float kWindSkeletonScale = 1.0f;
constexpr float kWindTimeScale = 0.2f;
constexpr const char* kBeamJson = "shot_holy_beam.json";
constexpr const char* kBeamAtlas = "shot_holy_beam.atlas";
constexpr float kBeamSkeletonScale = 0.6f;
constexpr float kBeamTimeScale = 0.6f;
constexpr const char* kEffectAnimation = "animation1";
// Minister rows that stand at their own place rather than in the summoned crowd.
constexpr int kOwnPlaceRows[] = {0, 21, 22};
constexpr float kPlacementSeconds = 0.3f;
constexpr const char* kUpgradeEffect = "ANI_MINISTER_UPGRADE_SHOW";
constexpr const char* kBuyEffect = "ANI_MINISTER_BUY_SHOW";
// Figures placed inside the picture have a z order of at most its height, so an effect is drawn
// over the whole crowd.
constexpr int kEffectZOrder = 999999;
constexpr float kEffectXFactor = 1.03f;
constexpr float kEffectDrop = 0.55f;
constexpr const char* kSpecialAnimationKey = "ANI_MINISTER_";

// Figures farther back stand smaller: the height fraction of certain rows' places gives the scale.
struct ScaleByRow {
    int row;
    float scale;
};
constexpr ScaleByRow kScaleByRow[] = {{1, 0.3f}, {5, 0.4f}, {8, 0.5f}, {12, 0.6f}, {15, 0.7f}, {19, 0.8f}, {24, 0.9f}};

struct SpecialAnimation {
    int row;
    int number;
};
// Pairs of minister row and animation number. The number ends the registry key, so {3, 7} plays
// ANI_MINISTER_7 on row 3; a row left out, such as 4, gets no special animation.
constexpr SpecialAnimation kSpecialAnimations[] = {{1, 4},   {2, 5},   {3, 7},   {8, 12},  {9, 6},   {13, 8},
                                                   {14, 1},  {18, 2},  {20, 10}, {21, 9},  {22, 0},  {23, 11}};

constexpr const char* kFont = "minijianhuali.fnt";
constexpr const char* kBubblePicture = "ui_ditu_duihuakuang.png";
// Bubble places are fractions of the picture's own size, because the bubble hangs on the picture;
// kBubbleTextAt is in points inside the bubble.
const s2d::Vec2 kBubbleAt(0.75f, 0.5f);
const s2d::Vec2 kTipBubbleAt(0.65f, 0.5f);
const s2d::Vec2 kBubbleTextAt(18.0f, 92.0f);
constexpr float kBubbleTextScale = 0.75f;
constexpr float kBubbleTextWidth = 0.85f;
const s2d::Color3B kBubbleTextColour(61, 43, 29);
constexpr float kBubbleFadeIn = 0.3f;
constexpr float kBubbleShown = 5.0f;
constexpr float kBubbleFadeOut = 0.5f;
constexpr const char* kReinforcementShout = "撒豆成兵,召唤士兵上场助阵！";
// speek multiplies this bound by a random fraction and rounds, so 3 can reach index 3, the fourth
// entry of brokenDrumSpeeches_. It must not exceed the last index of that list.
constexpr int kFirstComplaints = 3;
constexpr int kCalmSpeeches = 19;

constexpr const char* kReminderBackground = "ui_popup_bjTP.png";
constexpr const char* kReminderPicture = "ui_popup_floated_00%d.png";
constexpr float kReminderRise = 0.3f;
constexpr float kReminderTop = 0.4f;
constexpr float kReminderShown = 1.0f;
constexpr float kReminderFade = 0.3f;

const s2d::Vec2 kCoinStart(0.52f, 0.22f);
constexpr float kCoinSpread = 0.3f;
constexpr float kCoinFloor = 35.0f;
constexpr float kCoinFloorSpread = 20.0f;
constexpr float kCoinJump = 0.3f;
constexpr float kCoinMinJump = 0.1f;
const s2d::Vec2 kTutorialCounterInset(20.0f, 20.0f);
constexpr ConversationTypes kTapsDoneConversation = static_cast<ConversationTypes>(4);
// Multiples of the coins one bow earns: bowRuler compares the last window's coins with three and
// five times that amount.
constexpr int kFrenziedBow = 3;
constexpr int kWildBow = 5;

constexpr const char* kDrumsHint = "点击擂鼓增加援兵";
const s2d::Vec2 kDrumsFingerAt(0.23f, 0.3f);
constexpr float kFingerBob = 0.05f;
constexpr float kFingerBobSeconds = 0.5f;
constexpr const char* kDrumsPanelPicture = "ui_ditu_sqbj.png";
// Places written as small fractions are multiplied by the stage size; those in tens, such as
// kRageFrameAt, are points inside the parent sprite.
const s2d::Vec2 kDrumsPanelAt(0.5f, 0.8f);
constexpr float kDrumsPanelScale = 1.2f;
constexpr const char* kRageFrame = "ui_ditu_zhantiao1.png";
constexpr const char* kRageFill = "ui_ditu_zhantiao2.png";
const s2d::Vec2 kRageFrameAt(51.0f, 37.0f);
constexpr const char* kDurabilityFrame = "ui_ditu_naijiu1.png";
constexpr const char* kDurabilityFill = "ui_ditu_naijiu2.png";
const s2d::Vec2 kDurabilityFrameAt(51.0f, 14.0f);
constexpr const char* kStarOff = "ui_ditu_xing1.png";
constexpr const char* kStarOn = "ui_ditu_xing2.png";
constexpr float kStarGap = 0.05f;
constexpr float kStarRow = 1.1f;
constexpr float kStarFirstX = 51.0f;
constexpr float kStarPopScale = 10.0f;
constexpr float kStarPopSeconds = 0.3f;
constexpr float kStarShakeSeconds = 0.5f;
constexpr float kStarShakeStrength = 4.0f;
const s2d::Vec2 kDurabilityLabelAt(176.0f, 14.0f);
constexpr float kCountdownScale = 0.9f;
constexpr float kCountdownPanelX = 0.4f;
constexpr float kCountdownBelow = 0.55f;
constexpr const char* kCountdownText = "距离下一次耐久恢复：%s";
constexpr const char* kDrumsBadgePicture = "ui_battle_dengji.png";
const s2d::Vec2 kDrumsBadgeAt(0.3f, 0.05f);
constexpr float kDrumsBadgeLabelX = 100.0f;
constexpr const char* kRepairNoticePicture = "ui_di.png";
constexpr const char* kRepairButtonPicture = "ui_25.png";
const s2d::Vec2 kRepairNoticeAt(0.45f, 0.3f);
constexpr int kRepairNoticeZOrder = 10;
constexpr float kRepairButtonX = 154.0f;
constexpr const char* kDrumsGeneralNotification = "NC_DRUMS_GENERAL";
constexpr const char* kFlashParticles = "flight.plist";
constexpr float kFlashParticleSeconds = 3.0f;
constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 0.2f;
constexpr float kDarkIn = 0.2f;
constexpr float kDarkShown = 2.5f;
constexpr float kDarkOut = 0.3f;
constexpr float kCountdownRepair = 5.0f;
constexpr float kRageDecay = 0.3f;
constexpr SquadType kLanes[] = {eSquadType_0, eSquadType_1, eSquadType_2};

constexpr const char* kSkillBannerPicture = "ui_zhu_zianying.png";
const s2d::Vec2 kSkillBannerAt(0.5f, 0.05f);
constexpr float kSkillLabelScale = 0.8f;
constexpr const char* kTenFoldText = "磕头10倍产量，剩余时间：%lld";
constexpr const char* kMinutePerTapText = "每次磕头获得挂机一分钟产量，剩余时间：%lld";

// A row asking for no rage at all still needs one tap.
float rageNeededOf(const DrumsDatas& row) { return static_cast<float>(std::max(row.rageNeeded, 1)); }

bool isOwnPlaceRow(int row) { return std::find(std::begin(kOwnPlaceRows), std::end(kOwnPlaceRows), row) != std::end(kOwnPlaceRows); }

// Steps above the last picture keep it: step 3 gives ui_button_scene_dynasty3.png, step 7 gives
// ui_button_scene_dynasty5.png.
std::string stagePictureFor(int step) { return TextFormatter::format(kStagePicture, std::min(step, kLastStagePicture)); }

// Null when the frame is missing, with nothing added to the parent.
s2d::Sprite* centredIn(s2d::Node* parent, const char* frame) {
    s2d::Sprite* sprite = s2d::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(parent->getContentSize().width / 2, parent->getContentSize().height / 2);
    parent->addChild(sprite);
    return sprite;
}

// A bar filling from the left, centred in its frame, empty.
s2d::ProgressTimer* barIn(s2d::Node* frame, const char* fill) {
    s2d::Sprite* picture = s2d::Sprite::createWithSpriteFrameName(fill);
    if (picture == nullptr) return nullptr;
    s2d::ProgressTimer* bar = s2d::ProgressTimer::create(picture);
    bar->setType(s2d::ProgressTimer::Type::BAR);
    bar->setMidpoint(s2d::Vec2(0.0f, 0.5f));
    bar->setBarChangeRate(s2d::Vec2(1.0f, 0.0f));
    bar->setPercentage(0.0f);
    bar->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
    frame->addChild(bar);
    return bar;
}

}  // namespace

KowtowStage* KowtowStage::createWithContentWidth(float width) { return s2d::create<KowtowStage>(width); }

// Fails when the current court picture has no sprite frame, before any observer is joined. Only
// the width is known at first; the height stays 0 until initLayout has measured the picture.
bool KowtowStage::init(float width) {
    if (!s2d::Node::init()) return false;
    brokenDrumSpeeches_ = {"别敲啦！鼓坏啦！快去商店修一修！", "鼓坏了！敲坏鼓不要紧，敲坏头怎么办！", "...",
                           "点我有什么用！去修啊！"};
    tips_ = {"商店兑换兵权可以增加士兵数量哦！", "购买武将装备可以加强武将的能力！", "武将的装备可以全额退款，请放心购买！",
             "什么？升级还卡图？快去招募更高级的武将！", "元宝招募的大臣磕头能得到更多的钱！", "右上角有成就和活跃任务奖励！",
             "升级兵营和武将可以增加战斗力！", "战斗中击鼓可以获得意想不到的效果哦！", "通关精英关卡有元宝奖励哦！",
             "朝廷大臣越多，等级越高，自动产出铜钱越多！", "商店里有特惠礼包，快去看看吧！"};
    drumRows_ = MinisterDataHelper::getInstance()->getSodrunDrumsData();
    setContentSize(s2d::Size(width, 0.0f));
    picture_ = s2d::Sprite::createWithSpriteFrameName(stagePictureFor(CourtManager::getInstance()->getCurrentCourtStep()));
    if (picture_ == nullptr) return false;
    initLayout();
    return true;
}

// Undoes the registrations made in initLayout and joinObservers. An observer added there needs its
// removal here, or a singleton could call a stage that no longer exists.
KowtowStage::~KowtowStage() {
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    CourtManager::getInstance()->removeCourtStepObserver(this);
    AssetsBattle::getInstance()->removeReminderObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
    AssetsTimer* clock = AssetsTimer::getInstance();
    clock->removeDrumsLifeObserver(this);
    clock->removeMinisterWuHuangWanSuiCooldownObserver(this);
    clock->removeMinisterZhongQinZhuWoCooldownObserver(this);
}

// The order matters: the stage size comes from the picture, the figures and panels are placed from
// these sizes, and joinObservers comes last because the battle and drum handlers expect the panel,
// bars and labels to exist.
void KowtowStage::initLayout() {
    s2d::NotificationCenter::getInstance()->addObserver(this, &KowtowStage::onReceivedMinisterUnlcoked,
                                                        "NC_MINISTER_KOWTOW_UNLOCKED");

    const float width = getContentSize().width;
    const s2d::Size pictureSize = picture_->getContentSize();
    // One factor serves both axes, so the picture keeps its shape: a 320 by 200 picture on a stage
    // 640 wide gets scale 2 and makes the stage 400 high. Nodes added to picture_ are therefore
    // placed in unscaled picture points, nodes added to the stage in scaled ones.
    picture_->setScale(width / pictureSize.width);
    setContentSize(s2d::Size(width, pictureSize.height * picture_->getScale()));
    picture_->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(picture_);

    // As a child of the scaled picture it takes the unscaled picture size to cover it exactly. It
    // stays hidden until onDrumsAngerFull shows it.
    darkLayer_ = s2d::LayerColor::create(s2d::Color4B(0, 0, 0, 255), pictureSize.width, pictureSize.height);
    darkLayer_->setVisible(false);
    picture_->addChild(darkLayer_);

    const s2d::Vec2 centre(getContentSize().width / 2, getContentSize().height / 2);
    windEffect_ = s2d::SkeletonNode::createWithFile(kWindJson, kWindAtlas, kWindSkeletonScale);
    windEffect_->setPosition(centre);
    windEffect_->setTimeScale(kWindTimeScale);
    windEffect_->setScale(g_IMAGE_SCALE);
    addChild(windEffect_);
    beamEffect_ = s2d::SkeletonNode::createWithFile(kBeamJson, kBeamAtlas, kBeamSkeletonScale);
    beamEffect_->setPosition(centre);
    beamEffect_->setTimeScale(kBeamTimeScale);
    beamEffect_->setScale(g_IMAGE_SCALE);
    addChild(beamEffect_);

    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return onTouchBegan(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);

    buildMinisters();
    buildRunners();

    fly_ = KowtowFly::create(pictureSize, this);
    if (fly_ != nullptr) {
        // The right edge is put at x 0, so the creature begins just outside the left edge of the
        // picture. Its z order, the picture height, is not below that of a figure placed inside
        // the picture.
        fly_->setAnchorPoint(s2d::Vec2(1.0f, 0.5f));
        fly_->setPosition(0.0f, pictureSize.height * 0.55f);
        picture_->addChild(fly_, static_cast<int>(pictureSize.height));
    }

    schedule(&KowtowStage::updateMinisterAnimation, kSpecialAnimationInterval);
    buildDrums();
    buildSkillBanner();
    // Runs outside battles too; with no rage stored the callback returns early.
    schedule(&KowtowStage::updateDrumsAnger, kRageDecayInterval);
    joinObservers();
}

// Catalogue places count y from the top, nodes from the bottom, hence the 1 - y. On a picture of
// 1000 by 500 the fractions (0.25, 0.2) become the point (250, 400).
s2d::Vec2 KowtowStage::figurePlace(const s2d::Vec2& fractions) const {
    const s2d::Size pictureSize = picture_->getContentSize();
    return s2d::Vec2(pictureSize.width * fractions.x, pictureSize.height * (1.0f - fractions.y));
}

// Each row gets an entry, even a null one, so that the index in ministers_ stays the minister's
// row. Rows of the crowd start at the first place, and updateMinisterPosition then moves the
// summoned ones; if the catalogue has no places, each row uses its own position.
void KowtowStage::buildMinisters() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    const std::vector<s2d::Vec2> places = catalogue->getMinisterPosition();
    const float pictureHeight = picture_->getContentSize().height;
    for (int row = 0; row < catalogue->getMinisterDataCount(); ++row) {
        KowtowMinister* figure = KowtowMinister::create(row);
        ministers_.emplace_back(figure);
        if (figure == nullptr) {
            s2d::logWarning("KowtowStage: no figure for minister %d", row);
            continue;
        }
        const bool ownPlace = isOwnPlaceRow(row) || places.empty();
        const s2d::Vec2 start = figurePlace(ownPlace ? catalogue->getMinisterData(row).kowtowAni.position : places.front());
        figure->setPosition(start);
        // A lower figure gets a higher z order and is drawn in front: in a picture 500 high, y 100
        // gives 400 and y 300 gives 200.
        picture_->addChild(figure, static_cast<int>(pictureHeight - start.y));
        if (row == 0) ruler_ = figure;
    }
    updateMinisterPosition(true);
}

void KowtowStage::buildRunners() {
    GamePlayData* catalogue = GamePlayData::getInstance();
    const float pictureHeight = picture_->getContentSize().height;
    for (int row = 0; row < catalogue->getRunnersDataCount(); ++row) {
        KowtowRunner* figure = KowtowRunner::create(row);
        // Null entries are kept here as well, so that getRunner can use the row as index.
        runners_.push_back(figure);
        if (figure == nullptr) {
            s2d::logWarning("KowtowStage: no figure for runner %d", row);
            continue;
        }
        const s2d::Vec2 place = figurePlace(catalogue->getRunnersData(row).kowtowAni.position);
        figure->setPosition(place);
        picture_->addChild(figure, static_cast<int>(pictureHeight - place.y));
    }
}

void KowtowStage::buildDrums() {
    const s2d::Size size = getContentSize();
    const float pictureHeight = picture_->getContentSize().height;

    drumsFinger_ = FingerSprite::create(FingerSprite::eFingerDirection_Left, kDrumsHint, FingerSprite::eHintAlignment_Right);
    if (drumsFinger_ != nullptr) {
        drumsFinger_->setPosition(size.width * kDrumsFingerAt.x, size.height * kDrumsFingerAt.y);
        drumsFinger_->setScale(g_IMAGE_SCALE);
        drumsFinger_->setVisible(false);
        addChild(drumsFinger_);
        // Up and back down by the same amount, so each round ends where it began and the finger
        // does not drift.
        const s2d::Vec2 bob(0.0f, pictureHeight * kFingerBob);
        drumsFinger_->runAction(s2d::RepeatForever::create(s2d::Sequence::create(
            s2d::MoveBy::create(kFingerBobSeconds, bob), s2d::MoveBy::create(kFingerBobSeconds, -bob))));
    }

    drumsPanel_ = s2d::Sprite::createWithSpriteFrameName(kDrumsPanelPicture);
    drumsPanel_->setPosition(size.width * kDrumsPanelAt.x, size.height * kDrumsPanelAt.y);
    drumsPanel_->setScale(g_IMAGE_SCALE * kDrumsPanelScale);
    // Bars, their labels and the stars are children of the panel, so this one switch hides or
    // shows them all. The countdown, level badge and repair notice hang on the stage and are
    // switched one by one.
    drumsPanel_->setVisible(false);
    addChild(drumsPanel_);
    const s2d::Size panelSize = drumsPanel_->getContentSize();

    s2d::Sprite* rageFrame = s2d::Sprite::createWithSpriteFrameName(kRageFrame);
    rageFrame->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    rageFrame->setPosition(kRageFrameAt);
    drumsPanel_->addChild(rageFrame);
    rageBar_ = barIn(rageFrame, kRageFill);
    rageLabel_ = DigitalDisplayNode::createWithNumber("0%", DIGITAL_STYLE_MAP_SMALL);
    rageLabel_->setPosition(rageFrame->getContentSize().width / 2, rageFrame->getContentSize().height / 2);
    rageFrame->addChild(rageLabel_);

    s2d::Sprite* durabilityFrame = s2d::Sprite::createWithSpriteFrameName(kDurabilityFrame);
    durabilityFrame->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    durabilityFrame->setPosition(kDurabilityFrameAt);
    drumsPanel_->addChild(durabilityFrame);
    durabilityBar_ = barIn(durabilityFrame, kDurabilityFill);

    const float gap = panelSize.width * kStarGap;
    for (int k = 0; k < kMaxStars; ++k) {
        s2d::Sprite* unlit = s2d::Sprite::createWithSpriteFrameName(kStarOff);
        const s2d::Vec2 at(kStarFirstX + k * (unlit->getContentSize().width + gap), panelSize.height * kStarRow);
        unlit->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
        unlit->setPosition(at);
        drumsPanel_->addChild(unlit);
        // The lit star shares the place of the unlit one and is added after it, so it covers it;
        // updateStar only switches the lit one. The star with k 2 stands at 51 plus twice the star
        // width and gap.
        s2d::Sprite* lit = s2d::Sprite::createWithSpriteFrameName(kStarOn);
        lit->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
        lit->setPosition(at);
        lit->setVisible(false);
        drumsPanel_->addChild(lit);
        litStars_[k] = lit;
        // The resting scale, to which updateStar shrinks a star after its pop.
        starScale_ = lit->getScale();
    }

    durabilityLabel_ = DigitalDisplayNode::createWithNumber("0", DIGITAL_STYLE_MAP_SMALL);
    durabilityLabel_->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    durabilityLabel_->setPosition(kDurabilityLabelAt);
    drumsPanel_->addChild(durabilityLabel_);

    repairCountdownLabel_ = s2d::Label::createWithBMFont(kFont, "0");
    repairCountdownLabel_->setScale(g_IMAGE_SCALE * kCountdownScale);
    repairCountdownLabel_->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    // The label is no child of the panel, so the panel's scale is worked in by hand: a panel 400
    // wide at scale 1.2 puts the label's left edge 400 * 0.4 * 1.2 = 192 points left of the
    // panel's position. The label already holds a digit, so its height counts in the drop below
    // the panel.
    repairCountdownLabel_->setPosition(
        drumsPanel_->getPositionX() - panelSize.width * kCountdownPanelX * drumsPanel_->getScaleX(),
        drumsPanel_->getPositionY() - panelSize.height * 0.5f * drumsPanel_->getScale() -
            repairCountdownLabel_->getContentSize().height * kCountdownBelow * repairCountdownLabel_->getScale());
    repairCountdownLabel_->setColor(s2d::Color3B::WHITE);
    repairCountdownLabel_->setVisible(false);
    addChild(repairCountdownLabel_);

    drumsLevelBadge_ = s2d::Sprite::createWithSpriteFrameName(kDrumsBadgePicture);
    drumsLevelBadge_->setAnchorPoint(s2d::Vec2(0.0f, 0.5f));
    drumsLevelBadge_->setScale(g_IMAGE_SCALE * kDrumsPanelScale);
    drumsLevelBadge_->setPosition(size.width * kDrumsBadgeAt.x, size.height * kDrumsBadgeAt.y);
    drumsLevelBadge_->setVisible(false);
    addChild(drumsLevelBadge_);
    // The stored drum level counts from 0, the badge from 1.
    s2d::Label* level =
        s2d::Label::createWithBMFont(kFont, TextFormatter::format("%d", GameArchiveManager::getInstance()->getDrumsLevel() + 1));
    level->setColor(s2d::Color3B::WHITE);
    level->setPosition(kDrumsBadgeLabelX, drumsLevelBadge_->getContentSize().height / 2);
    drumsLevelBadge_->addChild(level);

    repairNotice_ = s2d::Sprite::createWithSpriteFrameName(kRepairNoticePicture);
    repairNotice_->setScale(g_IMAGE_SCALE * kDrumsPanelScale);
    repairNotice_->setPosition(size.width * kRepairNoticeAt.x, size.height * kRepairNoticeAt.y);
    repairNotice_->setVisible(false);
    addChild(repairNotice_, kRepairNoticeZOrder);
    // The button is a child of the notice, which is why onBrokenDrumsTouch tests the touch in the
    // notice's own space.
    repairButton_ = s2d::Sprite::createWithSpriteFrameName(kRepairButtonPicture);
    repairButton_->setPosition(kRepairButtonX, repairNotice_->getContentSize().height / 2);
    repairNotice_->addChild(repairButton_);
}

void KowtowStage::buildSkillBanner() {
    skillBanner_ = s2d::Sprite::createWithSpriteFrameName(kSkillBannerPicture);
    skillBanner_->setScale(g_IMAGE_SCALE);
    skillBanner_->setPosition(getContentSize().width * kSkillBannerAt.x, getContentSize().height * kSkillBannerAt.y);
    skillBanner_->setVisible(false);
    addChild(skillBanner_);
    skillLabel_ = s2d::Label::createWithBMFont(kFont, "12122");
    skillLabel_->setScale(kSkillLabelScale);
    skillLabel_->setColor(s2d::Color3B::WHITE);
    skillLabel_->setPosition(skillBanner_->getContentSize().width / 2, skillBanner_->getContentSize().height / 2);
    skillBanner_->addChild(skillLabel_);
}

// Joins the outside events except the minister unlock, which initLayout joins first. The managers
// and the clock each need their own removal in the destructor; the notifications go together
// through removeAllObservers.
void KowtowStage::joinObservers() {
    CourtManager::getInstance()->addCourtStepObserver(this);
    AssetsBattle::getInstance()->addReminderObserver(this);
    AssetsBattle::getInstance()->addBattleResultObserver(this);
    AssetsTimer* clock = AssetsTimer::getInstance();
    clock->addDrumsLifeObserver(this);
    auto* center = s2d::NotificationCenter::getInstance();
    center->addObserver(this, &KowtowStage::onStartFight, "NC_START_FIGHTING");
    center->addObserver(this, &KowtowStage::onFightOver, "NC_FIGHT_OVER");
    clock->addMinisterWuHuangWanSuiCooldownObserver(this);
    clock->addMinisterZhongQinZhuWoCooldownObserver(this);
}

void KowtowStage::onEnter() {
    s2d::Node::onEnter();
    // Touches are switched on in onEnter and off in onExit, so a stage that has left the running
    // scene counts no taps.
    setListenerEnable(true);
}

void KowtowStage::onExit() {
    setListenerEnable(false);
    s2d::Node::onExit();
}

void KowtowStage::setListenerEnable(bool enabled) {
    if (touchListener_ != nullptr) touchListener_->setEnabled(enabled);
}

// Null both for a row outside the list and for one whose figure could not be created, so callers
// have to test the result.
KowtowMinister* KowtowStage::getMinister(int row) const {
    if (row < 0 || row >= static_cast<int>(ministers_.size())) return nullptr;
    return ministers_[row].get();
}

KowtowRunner* KowtowStage::getRunner(int row) const {
    if (row < 0 || row >= static_cast<int>(runners_.size())) return nullptr;
    return runners_[row];
}

// ---- The tap road ----

bool KowtowStage::onTouchBegan(s2d::Touch* touch, s2d::Event*) {
    // Returning false leaves the touch to other listeners, returning true claims it. Until the
    // tutorial has passed kTapTutorialStep, the stage takes no touch at all.
    if (GameArchiveManager::getInstance()->getTutorialCount() <= kTapTutorialStep) return false;
    if (!isVisible()) return false;
    if (!touchBoundsTaken_) {
        // The box is taken at the first touch and then kept. It is in the parent's space, hence
        // the conversion of the touch into that same space below.
        touchBounds_ = getBoundingBox();
        touchBoundsTaken_ = true;
    }
    const s2d::Vec2 point = getParent() != nullptr ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
    if (!touchBounds_.containsPoint(point)) return false;
    // A touch during the short wait after a counted tap is claimed but does nothing, so the gate
    // limits how fast taps can count.
    if (!tapGate_) return true;
    AssetsBattle* battle = AssetsBattle::getInstance();
    // A paused battle takes no taps, and worn out drums turn a tap into a complaint or a repair
    // instead of a bow. Neither test matters outside a battle.
    if (battle->getIsAnyFighting() && battle->getIsPauseFighting()) return false;
    if (battle->getIsAnyFighting() && currentDurability() <= 0.0f) {
        onBrokenDrumsTouch(touch);
        return false;
    }
    countTap();
    return true;
}

void KowtowStage::countTap() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    AssetsBattle* battle = AssetsBattle::getInstance();
    const bool fighting = battle->getIsAnyFighting();
    // The counter is the last operand, so it grows only outside battles and after the tutorial. At
    // kTapsPerTip such taps a tip appears and the count starts again.
    if (!fighting && archive->getTutorialCount() > kTutorialOverStep && ++talkTapCount_ >= kTapsPerTip) {
        speek(2);
        talkTapCount_ = 0;
    }
    // Goes to dropCoin alone; the window below adds up getKowtowCoinNumber, whatever this number
    // is.
    const int coinsPerTap = archive->isBuyKingStyle() != 0 ? kKingStyleCoinsPerTap : 1;
    // Runs before this tap's coins are added, and reads the last closed window, so the kind of bow
    // follows the earlier tapping rate.
    bowRuler();
    // rageAccepting_ is false between a full bar and its reward, so taps in that gap still bow and
    // drop coins but add neither rage nor wear.
    if (fighting && !battle->getIsPauseFighting() && rageAccepting_) addRageAndWear();
    if (archive->getTutorialCount() == kCountedTutorialStep) showTutorialTapCount();

    tapGate_ = false;
    // The action runs on this node, so it cannot outlive the stage its callback points to.
    s2d::Action* reopen = s2d::Sequence::create(s2d::DelayTime::create(kTapGateSeconds),
                                                s2d::CallFunc::create([this] { reopenTapGate(); }));
    reopen->setTag(kTapGateActionTag);
    runAction(reopen);

    AudioManager::getInstance()->playGameEffect(eEffect_Ketou, false);
    dropCoin(coinsPerTap);

    // The window is open exactly while a tap has been counted since it last closed.
    const bool opensWindow = !tappedThisSecond_;
    tappedThisSecond_ = true;
    const BigInteger kowtowCoins = AssetsCoin::getInstance()->getKowtowCoinNumber();
    // The first tap of a window sets the sum and starts the timer, later ones add to it: three
    // taps of 5 coins make 5, 10 and 15, and countTouchDps reports 15.
    if (opensWindow) {
        tapCoinsThisSecond_ = kowtowCoins;
        scheduleOnce(&KowtowStage::countTouchDps, kTapWindowSeconds);
    } else {
        tapCoinsThisSecond_ += kowtowCoins;
    }
}

void KowtowStage::bowRuler() {
    if (ruler_ == nullptr) return;
    AssetsCoin* coin = AssetsCoin::getInstance();
    // With 10 coins a bow, a last window of 20 is below 30 and gives the plain bow, 40 gives
    // quindarCrazy1, and 50 or more gives quindarCrazy2. The ruler ignores a new bow while one
    // runs, so quick taps do not restart it.
    if (tapCoinsLastSecond_ < coin->getKowtowCoinNumber() * kFrenziedBow) {
        ruler_->kowtow(1);
    } else if (tapCoinsLastSecond_ < coin->getKowtowCoinNumber() * kWildBow) {
        ruler_->quindarCrazy1(1);
    } else {
        ruler_->quindarCrazy2(1);
    }
}

void KowtowStage::showTutorialTapCount() {
    ++tutorialTapCount_;
    // The counter is made on the first tap and found again by its tag on later ones, so no pointer
    // to it has to be kept.
    if (tutorialTapCount_ == 1) {
        DigitalDisplayNode* counter = DigitalDisplayNode::createWithNumber("1", DIGITAL_STYLE_TUTORIAL_COUNT);
        counter->setScale(g_IMAGE_SCALE);
        counter->setAnchorPoint(s2d::Vec2(1.0f, 1.0f));
        counter->setColor(s2d::Color3B::BLACK);
        counter->setPosition(getContentSize().width - kTutorialCounterInset.x, getContentSize().height - kTutorialCounterInset.y);
        addChild(counter, 0, kTutorialCounterTag);
    }
    if (auto* counter = dynamic_cast<DigitalDisplayNode*>(getChildByTag(kTutorialCounterTag))) {
        counter->setNumber(TextFormatter::format("%d", tutorialTapCount_));
    }
    // At the needed count the tally returns to 0 and the counter and shield are removed before the
    // conversation scene is pushed, so none of them is left when the player comes back.
    if (tutorialTapCount_ < kTutorialTapsNeeded) return;
    tutorialTapCount_ = 0;
    removeChildByTag(kTutorialCounterTag);
    ShieldLayer::removeShield();
    SceneManager::getInstance()->pushSceneWithTutorialConversation(kTapsDoneConversation);
}

void KowtowStage::reopenTapGate() { tapGate_ = true; }

void KowtowStage::countTouchDps(float) {
    // Closes the window: the sum moves to tapCoinsLastSecond_ for bowRuler and the parent screen,
    // and the cleared flag lets the next tap open a new window. The check scheduled here finds out
    // one window later whether tapping has stopped.
    tapCoinsLastSecond_ = tapCoinsThisSecond_;
    tellTouchDps(tapCoinsLastSecond_);
    tapCoinsThisSecond_ = 0;
    tappedThisSecond_ = false;
    scheduleOnce(&KowtowStage::checkTouchEnd, kTapWindowSeconds);
}

void KowtowStage::checkTouchEnd(float) {
    // An open window means the player is tapping again and its own end will report. With a window
    // of one second, one that closes at 1 s and is followed by no tap sends zero at 2 s.
    if (!tappedThisSecond_) tellTouchDps(0);
}

void KowtowStage::tellTouchDps(const BigInteger& coins) {
    // Does nothing when the stage has no parent or one of another type.
    if (auto* screen = dynamic_cast<MainGameLayer*>(getParent())) screen->updateTouchDps(coins);
}

void KowtowStage::dropCoin(int count) {
    const s2d::Size size = getContentSize();
    // The coins are children of the stage, so the icon's point is turned into the stage's own
    // space.
    const s2d::Vec2 target = convertToNodeSpace(GameStatics::getInstance()->getCoinIconPoint());
    const s2d::Vec2 start(size.width * kCoinStart.x, size.height * kCoinStart.y);
    s2d::Random* random = s2d::Random::getInstance();
    for (int i = 0; i < count; ++i) {
        const double r1 = random->unitClosed() * 2.0 - 1.0;
        const double r2 = random->unit();
        const double r3 = random->unit();
        // For draws between 0 and 1, r1 runs from -1 to 1 and the landing x from 20% to 80% of the
        // width: on a stage 640 wide, r1 of -0.5 lands at 320 - 96 = 224. The landing y is 35 to
        // 55 points, the jump 0.1 to 0.4 of the stage height.
        const s2d::Vec2 landing(static_cast<float>(r1 * size.width * kCoinSpread + size.width * 0.5f),
                                static_cast<float>(kCoinFloor + r2 * kCoinFloorSpread));
        const float height = static_cast<float>(r3 * size.height * kCoinJump + size.height * kCoinMinJump);
        if (CoinSprite* coin = CoinSprite::create(start, landing, height, target)) addChild(coin);
    }
}

// ---- Speech bubbles and reminders ----

void KowtowStage::speek(int kind) {
    // Kind 0 is a complaint about broken drums, 2 a tip, any other the reinforcement shout. The
    // flag stays false until the bubble has faded or a battle starts; it holds back further
    // complaints but not tips or shouts.
    canSpeak_ = false;
    const s2d::Size pictureSize = picture_->getContentSize();
    s2d::Sprite* bubble = s2d::Sprite::createWithSpriteFrameName(kBubblePicture);
    // The speech has to count as finished even without a picture, or canSpeak_ would stay false
    // and silence the complaints.
    if (bubble == nullptr) {
        onSpeechFinished();
        return;
    }
    bubble->setPosition(pictureSize.width * kBubbleAt.x, pictureSize.height * kBubbleAt.y);
    picture_->addChild(bubble, static_cast<int>(s2d::Director::getInstance()->getWinSize().height));

    std::string text = kReinforcementShout;
    if (kind == 0) {
        int pick = 0;
        // Entry 0 is used as long as no speech has ended since the battle began. After that the
        // draw is rounded: up to 19 speeches, r 0.9 gives 2 * 0.9 + 0.5 = 2.3, entry 2; beyond 19
        // the same draw gives 3.2, entry 3.
        if (speechCount_ > 0) {
            const double r = s2d::Random::getInstance()->unit();
            const int choices = speechCount_ > kCalmSpeeches ? kFirstComplaints : kFirstComplaints - 1;
            pick = static_cast<int>(choices * r + 0.5);
        }
        text = brokenDrumSpeeches_[pick];
    } else if (kind == 2) {
        const double r = s2d::Random::getInstance()->unit();
        // Rounding over the last index keeps the pick inside the list: with 11 tips, r 0.97 gives
        // 9.7 + 0.5 = 10.2, entry 10. The first and last tips come up about half as often as the
        // others.
        text = tips_[static_cast<int>(r * (tips_.size() - 1) + 0.5)];
        bubble->setPosition(pictureSize.width * kTipBubbleAt.x, pictureSize.height * kTipBubbleAt.y);
    }

    s2d::Label* label = s2d::Label::createWithBMFont(kFont, text);
    label->setScale(kBubbleTextScale);
    label->setAnchorPoint(s2d::Vec2(0.0f, 1.0f));
    label->setPosition(kBubbleTextAt);
    label->setColor(kBubbleTextColour);
    label->setDimensions(bubble->getContentSize().width * kBubbleTextWidth, bubble->getContentSize().height);
    bubble->addChild(label);

    // Makes the text fade together with the bubble. The opacity starts at 0 so that FadeIn has
    // something to raise.
    bubble->setCascadeOpacityEnabled(true);
    bubble->setOpacity(0);
    bubble->runAction(s2d::Sequence::create(s2d::FadeIn::create(kBubbleFadeIn), s2d::DelayTime::create(kBubbleShown),
                                            s2d::FadeOut::create(kBubbleFadeOut),
                                            s2d::CallFunc::create([this] { onSpeechFinished(); }), s2d::RemoveSelf::create()));
}

// The count grows with speeches of every kind, not just complaints, and onStartFight resets it.
void KowtowStage::onSpeechFinished() {
    canSpeak_ = true;
    ++speechCount_;
}

void KowtowStage::onReminderResult(POSITION_TYPES position, ReminderType type) {
    // Reminders meant for other places are ignored. With kMaxReminders already on the stage a new
    // one is dropped, not queued.
    if (position != ePosition_TappingStage || reminderCount_ >= kMaxReminders) return;
    s2d::Sprite* background = s2d::Sprite::createWithSpriteFrameName(kReminderBackground);
    if (background == nullptr) return;
    const s2d::Size size = getContentSize();
    background->setScale(g_IMAGE_SCALE);
    background->setPosition(size.width / 2, background->getContentSize().height * background->getScale());
    addChild(background);
    centredIn(background, getReminderImage(type).c_str());
    background->setCascadeOpacityEnabled(true);
    // Counted only once the background exists and taken back when its fade ends, so a missing
    // frame does not use up a slot.
    ++reminderCount_;
    background->runAction(s2d::Sequence::create(
        s2d::MoveTo::create(kReminderRise, s2d::Vec2(size.width / 2, size.height * kReminderTop)),
        s2d::DelayTime::create(kReminderShown), s2d::FadeOut::create(kReminderFade),
        s2d::CallFunc::create([this] { --reminderCount_; }), s2d::RemoveSelf::create()));
}

// The type's number ends the name: 3 gives ui_popup_floated_003.png.
std::string KowtowStage::getReminderImage(ReminderType type) { return TextFormatter::format(kReminderPicture, static_cast<int>(type)); }

// ---- Figures ----

void KowtowStage::updateMinisterPosition(bool instant) {
    const std::vector<int> summoned = GamePlayData::getInstance()->getCurrentUnlockMinister();
    const std::vector<s2d::Vec2> places = GamePlayData::getInstance()->getMinisterPosition();
    if (places.empty()) return;
    const size_t n = summoned.size();
    for (size_t k = 0; k < n; ++k) {
        KowtowMinister* figure = getMinister(summoned[k]);
        if (figure == nullptr) continue;
        // The list is laid out backwards, its last entry at the first place: with three summoned,
        // k 0, 1 and 2 go to slots 2, 1 and 0. An entry added at the end thus moves the others one
        // place on.
        size_t slot = n - 1 - k;
        if (slot >= places.size()) {
            s2d::logWarning("KowtowStage: minister %d has no place of its own, standing at the last", summoned[k]);
            slot = places.size() - 1;
        }
        const s2d::Vec2 place = places[slot];
        const float scale = getMinisterScale(place.y);
        const s2d::Vec2 target = figurePlace(place);
        // A glide still running from an earlier summon would compete with the new one for position
        // and scale. Stopping by tag leaves the figure's other actions alone.
        figure->stopActionByTag(kPlacementActionTag);
        if (instant) {
            figure->setScale(scale);
            figure->setPosition(target);
            continue;
        }
        s2d::Action* move = s2d::Spawn::create(s2d::ScaleTo::create(kPlacementSeconds, scale),
                                               s2d::MoveTo::create(kPlacementSeconds, target));
        move->setTag(kPlacementActionTag);
        figure->runAction(move);
    }
}

// Looks for a row of kScaleByRow whose catalogue position has this height fraction; the first
// match wins. The comparison is exact, so a place gets a smaller scale only if both tables hold
// the same number. Without a match the figure keeps full size.
float KowtowStage::getMinisterScale(float y) const {
    GamePlayData* catalogue = GamePlayData::getInstance();
    for (const ScaleByRow& entry : kScaleByRow) {
        if (entry.row >= catalogue->getMinisterDataCount()) continue;
        if (catalogue->getMinisterData(entry.row).kowtowAni.position.y == y) return entry.scale;
    }
    return 1.0f;
}

// The notification carries the upgrade item, which tells the row. Rows with a place of their own
// and rows already summoned get just the upgrade effect; another row gets the buying effect and
// joins the crowd.
void KowtowStage::onReceivedMinisterUnlcoked(s2d::Ref* row) {
    auto* item = dynamic_cast<MinisterUpgItem*>(row);
    if (item == nullptr) return;
    const int id = item->getMinisterID();
    KowtowMinister* figure = getMinister(id);
    if (figure == nullptr) return;
    GamePlayData* catalogue = GamePlayData::getInstance();
    const std::vector<int> summoned = catalogue->getCurrentUnlockMinister();
    const bool known = std::find(summoned.begin(), summoned.end(), id) != summoned.end();
    if (isOwnPlaceRow(id) || known) {
        playMinisterEffect(figure, kUpgradeEffect);
        return;
    }
    playMinisterEffect(figure, kBuyEffect);
    // The row has to be in the list before the places are worked out, because
    // updateMinisterPosition reads the list afresh.
    catalogue->setCurrentUnlockMinister(id);
    updateMinisterPosition(false);
}

void KowtowStage::playMinisterEffect(KowtowMinister* figure, const std::string& key) {
    s2d::Animate* animate = AnimationManager::getInstance()->createAnimate(key.c_str());
    if (figure == nullptr || animate == nullptr) {
        s2d::logWarning("KowtowStage: no effect %s", key.c_str());
        return;
    }
    s2d::Sprite* effect = s2d::Sprite::create();
    effect->setScale(figure->getScale());
    effect->setAnchorPoint(s2d::Vec2(0.5f, 0.0f));
    // The effect's bottom edge goes below the figure's position: for a figure at y 300, 200 high
    // at scale 0.5, it stands at 300 - 200 * 0.55 * 0.5 = 245. Figure and effect are both children
    // of the picture, so they share one space.
    effect->setPosition(figure->getPositionX() * kEffectXFactor,
                        figure->getPositionY() - figure->getContentSize().height * kEffectDrop * figure->getScale());
    picture_->addChild(effect, kEffectZOrder);
    effect->runAction(s2d::Sequence::create(animate, s2d::RemoveSelf::create()));
}

void KowtowStage::updateMinisterAnimation(float) {
    for (const SpecialAnimation& entry : kSpecialAnimations) {
        KowtowMinister* figure = getMinister(entry.row);
        // Hidden figures are passed over, which includes the ministers put away during a battle.
        if (figure == nullptr || !figure->isVisible()) continue;
        figure->playSpecialAnimation(TextFormatter::format("%s%d", kSpecialAnimationKey, entry.number));
    }
}

// Row 0 is left out because the callers switch the ruler themselves. The level test keeps
// ministers not yet summoned hidden when the crowd comes back.
void KowtowStage::setSummonedMinistersVisible(bool visible) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (size_t row = 1; row < ministers_.size(); ++row) {
        KowtowMinister* figure = ministers_[row].get();
        if (figure != nullptr && archive->getMinisterLevel(static_cast<int>(row)) > 0) figure->setVisible(visible);
    }
}

// ---- War drums ----

float KowtowStage::currentDurability() { return MinisterDataHelper::getInstance()->getDrumsLifeValue(); }

// The row index is the star count plus kDrumRowsPerIntensify for each intensify level. An empty
// table gives a row that needs one rage point; an index past the end gives the last row, with a
// single warning instead of one at every tap.
DrumsDatas KowtowStage::getCurrentDrumsRow() const {
    if (drumRows_.empty()) {
        DrumsDatas none;
        none.rageNeeded = 1;
        return none;
    }
    const size_t index = static_cast<size_t>(std::max(0, drumsStar_ + kDrumRowsPerIntensify *
                                                            GameArchiveManager::getInstance()->getIntensifyDrumsLevel()));
    if (index < drumRows_.size()) return drumRows_[index];
    if (!pastTableLogged_) {
        s2d::logWarning("KowtowStage: drum row %zu is past the table of %zu rows, using the last", index, drumRows_.size());
        pastTableLogged_ = true;
    }
    return drumRows_.back();
}

void KowtowStage::showRage(float percent) {
    rageBar_->setPercentage(percent);
    rageLabel_->setNumber(TextFormatter::format("%.0f%%", percent));
}

void KowtowStage::showDurability() {
    const float durability = currentDurability();
    // The durability goes to the bar unscaled, so the bar reads it as a percentage.
    durabilityBar_->setPercentage(durability);
    durabilityLabel_->setNumber(TextFormatter::format("%.0f", std::round(durability)));
}

// Adds one rage point and takes one tap's wear. With 20 points needed, the step from 4 to 5 shows
// 25%.
void KowtowStage::addRageAndWear() {
    drumsRage_ += 1.0f;
    const float needed = rageNeededOf(getCurrentDrumsRow());
    showRage(drumsRage_ / needed * 100.0f);
    if (drumsRage_ >= needed) {
        // Shuts out further rage and decay until onDrumsAngerFull has given the reward, so one
        // full bar cannot trigger it twice.
        rageAccepting_ = false;
        s2d::Action* full = s2d::Sequence::create(s2d::DelayTime::create(kFullRageDelay),
                                                  s2d::CallFunc::create([this] { onDrumsAngerFull(); }));
        full->setTag(kFullRageActionTag);
        runAction(full);
    }
    const double worn = static_cast<double>(currentDurability()) - static_cast<double>(kWearPerTap);
    MinisterDataHelper::getInstance()->setDrumsLifeValue(static_cast<float>(worn));
    showDurability();
    // Once the drums are worn out the repair notice appears, and onTouchBegan sends later battle
    // taps to onBrokenDrumsTouch.
    if (worn <= 0.0) {
        repairNotice_->setVisible(true);
        if (ruler_ != nullptr) ruler_->kowtow(1);
    }
}

void KowtowStage::updateDrumsAnger(float) {
    // A bar does not sink while the battle is paused or while a full one waits for its reward.
    if (AssetsBattle::getInstance()->getIsPauseFighting() || !rageAccepting_) return;
    if (drumsRage_ <= 0.0f) return;
    const double needed = rageNeededOf(getCurrentDrumsRow());
    const double rage = drumsRage_;
    // The loss grows with the square of the fill: with 10 needed, a rage of 5 loses 0.3 * 25 / 100
    // = 0.075 per step, a nearly full bar close to 0.3. A low bar lingers while a high one needs
    // steady tapping.
    const double decayed = rage - static_cast<double>(kRageDecay) * rage * rage / (needed * needed);
    drumsRage_ = decayed < 0.0 ? 0.0f : static_cast<float>(decayed);
    showRage(static_cast<float>(drumsRage_ / needed * 100.0));
}

// Runs kFullRageDelay after the bar filled: first the effects, then the help, then the new star
// and the emptied bar.
void KowtowStage::onDrumsAngerFull() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // The flash hangs on the running scene, not on the stage, so that it covers the whole window;
    // it removes itself after its fade.
    if (s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene()) {
        s2d::LayerColor* flash = s2d::LayerColor::create(s2d::Color4B(255, 255, 255, 255), window.width, window.height);
        flash->setOpacity(0);
        scene->addChild(flash);
        flash->runAction(s2d::Sequence::create(s2d::FadeIn::create(kFlashIn), s2d::FadeOut::create(kFlashOut),
                                               s2d::RemoveSelf::create()));
    }
    if (s2d::ParticleSystemQuad* particles = s2d::ParticleSystemQuad::create(kFlashParticles)) {
        particles->setPosition(getContentSize().width, getContentSize().height / 2);
        particles->setRotation(180.0f);
        addChild(particles);
        // Its own timer: a second full bar stops the dark layer's sequence, which must not strand it.
        particles->runAction(s2d::Sequence::create(s2d::DelayTime::create(kFlashParticleSeconds), s2d::RemoveSelf::create()));
    }
    windEffect_->setAnimation(0, kEffectAnimation, false);
    beamEffect_->setAnimation(0, kEffectAnimation, false);
    // Another full bar may come while the layer is still dark, so the old sequence is stopped
    // before the new one starts. Show is needed because the layer is built hidden.
    darkLayer_->stopAllActions();
    darkLayer_->runAction(s2d::Sequence::create(s2d::Show::create(), s2d::FadeIn::create(kDarkIn),
                                                s2d::DelayTime::create(kDarkShown), s2d::FadeOut::create(kDarkOut)));

    // Read before the star is added, so the reward belongs to the star count at which the bar was
    // filled. With a generalChance of 0.25, a draw of 0.1 posts the general's notification, while
    // 0.6 sends soldiersPerType soldiers into each of the three lanes.
    const DrumsDatas row = getCurrentDrumsRow();
    if (s2d::Random::getInstance()->unit() < row.generalChance) {
        s2d::NotificationCenter::getInstance()->postNotification(kDrumsGeneralNotification);
    } else {
        for (SquadType lane : kLanes) SquadBattleManager::getInstance()->addNormalSoldier(lane, row.soldiersPerType);
        speek(1);
    }

    drumsRage_ = 0.0f;
    // At kMaxStars the count stays, and further full bars are rewarded from the same row. The bar
    // is emptied before rageAccepting_ lets taps and decay in again.
    drumsStar_ = std::min(drumsStar_ + 1, kMaxStars);
    showRage(0.0f);
    rageAccepting_ = true;
    updateStar();
}

void KowtowStage::updateStar() {
    // Lights the first drumsStar_ stars; at 0, as when a battle starts, it only clears the row.
    for (int i = 0; i < kMaxStars; ++i) litStars_[i]->setVisible(i < drumsStar_);
    if (drumsStar_ <= 0) return;
    // Only the newest star pops: it shrinks from ten times the image scale to starScale_ while
    // fading in, then shakes. At kMaxStars the last star pops again at each full bar, so its
    // earlier run is stopped first.
    s2d::Sprite* newest = litStars_[drumsStar_ - 1];
    newest->stopAllActions();
    newest->setScale(g_IMAGE_SCALE * kStarPopScale);
    newest->runAction(s2d::Sequence::create(
        s2d::Spawn::create(s2d::EaseBackIn::create(s2d::FadeIn::create(kStarPopSeconds)),
                           s2d::ScaleTo::create(kStarPopSeconds, starScale_)),
        ShakeAction::create(kStarShakeSeconds, kStarShakeStrength)));
}

void KowtowStage::onBrokenDrumsTouch(const s2d::Touch* touch) {
    // One tap can do both things: bring a complaint, when no speech holds it back, and repair the
    // drums, when it hits the button of the visible notice.
    if (canSpeak_) speek(0);
    if (!repairNotice_->isVisible()) return;
    const s2d::Vec2 point = repairNotice_->convertTouchToNodeSpace(touch);
    if (!repairButton_->getBoundingBox().containsPoint(point)) return;
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();
    // With too few diamonds the shortage layer opens, and the drums and the notice stay as they
    // are.
    if (diamonds->getCurrentDiamondNumber() < kRepairPrice) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_DiamondShortage);
        return;
    }
    {
        // The repaired drums and their price are stored together.
        LedgerTransaction step;
        MinisterDataHelper::getInstance()->setDrumsLifeValue(GameArchiveManager::getInstance()->getMaxDrumsValue());
        diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() - kRepairPrice);
        // Without a successful commit the display is not refreshed and the notice stays up, so the
        // repair can be tried again.
        if (!step.commit()) return;
    }
    showDurability();
    repairNotice_->setVisible(false);
    if (ruler_ != nullptr) ruler_->kowtow(1);
}

void KowtowStage::onDrumsLifeCDUpdate(long long& remaining) {
    // Outside a battle the ticks of the repair clock are not shown.
    if (!AssetsBattle::getInstance()->getIsAnyFighting()) return;
    if (currentDurability() <= 0.0f) repairNotice_->setVisible(true);
    // Until the tutorial has passed kTapTutorialStep the text is kept up to date but the label is
    // not made visible.
    if (GameArchiveManager::getInstance()->getTutorialCount() > kTapTutorialStep) repairCountdownLabel_->setVisible(true);
    repairCountdownLabel_->setString(TextFormatter::format(kCountdownText, AssetsTimer::convertTimeInfo(remaining)));
}

void KowtowStage::onDrumsLifeCDFinished() {
    // Has to be tested before the repair below raises the durability; afterwards worn out drums
    // could not be told from others.
    if (currentDurability() <= 0.0f && ruler_ != nullptr) {
        ruler_->kowtow(GameArchiveManager::getInstance()->isBuyKingStyle() != 0 ? kKingStyleCoinsPerTap : 1);
    }
    GameStatics* statics = GameStatics::getInstance();
    // A finished countdown gives 5 points back. The stop-and-repair flag replaces that with
    // kCourtUpgDrumRepair for one countdown, since it is cleared as it is used.
    float repair = kCountdownRepair;
    if (statics->getStopAndRepair()) {
        statics->setStopAndRepair(false);
        repair = GameStatics::kCourtUpgDrumRepair;
    }
    MinisterDataHelper::getInstance()->setDrumsLifeValue(currentDurability() + repair);
    showDurability();
    repairNotice_->setVisible(false);
}

// ---- Skills, battle, court step, creature ----

void KowtowStage::showSkill(const char* format, const std::vector<long long>& remaining) {
    // onStartFight hides the banner, and this test keeps later updates from bringing it back
    // during the battle. The format must hold exactly one %lld, to match the long long; an empty
    // list shows 0.
    if (AssetsBattle::getInstance()->getIsAnyFighting()) return;
    skillBanner_->setVisible(true);
    skillLabel_->setString(TextFormatter::format(format, remaining.empty() ? 0LL : remaining.front()));
}

// The cooldown calls do nothing, here and for the second skill: the banner shows how long a skill
// still runs, not the wait until its next use.
void KowtowStage::onWuHuangWanSuiCooldownUpdate(std::vector<long long>&) {}
void KowtowStage::onWuHuangWanSuiCooldownFinished(int) {}
void KowtowStage::onWuHuangWanSuiSkillUpdate(std::vector<long long>& remaining) { showSkill(kTenFoldText, remaining); }
void KowtowStage::onWuHuangWanSuiSkillFinished(int) { skillBanner_->setVisible(false); }
void KowtowStage::onZhongQinZhuWoCooldownUpdate(std::vector<long long>&) {}
void KowtowStage::onZhongQinZhuWoCooldowndownFinished(int) {}
void KowtowStage::onZhongQinZhuWoSkillUpdate(std::vector<long long>& remaining) { showSkill(kMinutePerTapText, remaining); }
void KowtowStage::onZhongQinZhuWoSkillFinished(int) { skillBanner_->setVisible(false); }

void KowtowStage::onStartFight(s2d::Ref*) {
    const int tutorial = GameArchiveManager::getInstance()->getTutorialCount();
    const bool fighting = AssetsBattle::getInstance()->getIsAnyFighting();
    // The finger appears only in the tutorial steps after the counted taps, up to and including
    // kTutorialOverStep; onFightOver hides it again.
    if (tutorial > kCountedTutorialStep && tutorial <= kTutorialOverStep && drumsFinger_ != nullptr) {
        drumsFinger_->setVisible(true);
    }
    // In these steps onTouchBegan takes no taps either, so the ruler is hidden and the drum panel
    // is not brought up.
    if (tutorial <= kTapTutorialStep) {
        if (ruler_ != nullptr) ruler_->setVisible(false);
    } else {
        if (fighting) drumsPanel_->setVisible(true);
        showRage(0.0f);
        setSummonedMinistersVisible(false);
        if (ruler_ != nullptr) ruler_->setVisible(true);
        showDurability();
        // A bubble left from before the battle no longer holds back complaints, and the zeroed
        // count makes speek begin with entry 0 again.
        canSpeak_ = true;
        speechCount_ = 0;
        drumsLevelBadge_->setVisible(true);
        updateStar();
    }
    skillBanner_->setVisible(false);
    // Drums can enter a battle already worn out, so the notice must not wait for a tap to reveal
    // it.
    if (currentDurability() <= 0.0f && fighting) repairNotice_->setVisible(true);
}

// Clears the drum display when the result comes in; rage and stars are kept until onFightOver.
void KowtowStage::onBattleResult(bool) {
    drumsPanel_->setVisible(false);
    drumsLevelBadge_->setVisible(false);
    repairCountdownLabel_->setVisible(false);
    repairNotice_->setVisible(false);
}

void KowtowStage::onFightOver(s2d::Ref*) {
    if (drumsFinger_ != nullptr) drumsFinger_->setVisible(false);
    drumsPanel_->setVisible(false);
    // Rage and stars last for one battle: with the star count back at 0, the next one starts from
    // the first row of its intensify level.
    drumsRage_ = 0.0f;
    drumsStar_ = 0;
    showRage(0.0f);
    // Brings back whatever onStartFight hid: the ruler in the early tutorial, the summoned
    // ministers otherwise.
    if (ruler_ != nullptr) ruler_->setVisible(true);
    setSummonedMinistersVisible(true);
    repairCountdownLabel_->setVisible(false);
    repairNotice_->setVisible(false);
}

// Only the frame changes. The scale, the stage size and the figures' places were worked out from
// the first picture and are not redone, so the court pictures need to share one size.
void KowtowStage::onCourtStepChanged(int step) { picture_->setSpriteFrame(stagePictureFor(step)); }

void KowtowStage::onEnterDynasty() {}
void KowtowStage::onExitDynasty() {}
