/*
 * Shows a city's next level with the player's chances and starts its battle. While being built it
 * settles whether the city is in its elite or its normal stage, picks the level into
 * selectedLevel_ and level_, and only then adds the city panel, whose strength ratio is worked out
 * from level_. The fight button starts hidden and works as a lock: onEnter, the panel's
 * notification or the end of a purchase recommendation shows it, and until then a tap on the map
 * does nothing. Fighting hands level_ to SquadBattleManager, prepares the attack and pops the
 * layer. The tutorial counter decides which buttons, hints and conversations appear on the way.
 */
#include "Battle/BattlePrepareLayer.h"

#include <algorithm>

#include "Battle/EliteCityPanel.h"
#include "Battle/NormalCityPanel.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/BigInteger.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Services/BackEndParamHelper.h"
#include "Services/StoreChannel.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"

namespace {

constexpr int kDimAlpha = 125;
constexpr const char* kBackgroundPicture = "ui_buz_bj.png";
const s2d::Rect kBackgroundInsets(280, 120, 1, 10);
constexpr float kBackgroundHeight = 759;
constexpr float kPopInSeconds = 0.15f;
constexpr float kTitleSize = 35;
constexpr float kTitleBelowTop = 28;
constexpr const char* kNormalTabPicture = "ui_czc_ptP.png";
constexpr const char* kNormalTabSelectedPicture = "ui_czc_pt.png";
constexpr const char* kEliteTabPicture = "ui_czc_jy.png";
constexpr const char* kEliteTabSelectedPicture = "ui_czc_jyP.png";
constexpr const char* kFightPicture = "ui_czc_chuzhan.png";
constexpr const char* kMapAreaPicture = "ui_czc_ditu.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Vec2 kNormalTabAt(130, 95);  // y below the background's top
constexpr float kEliteTabX = 328;
constexpr float kFightY = 52;
constexpr float kMapBelowTop = 90;
constexpr float kCloseX = 554;
constexpr float kCloseBelowTop = 21;
constexpr int kPanelZOrder = 1;
// Above the panel, so the buttons and the invisible map area lie over its content.
constexpr int kMenuZOrder = 2;
constexpr int kSpotlightZOrder = 10;
constexpr float kPanelWidthShare = 0.9f;
constexpr float kPanelHeight = 507;
constexpr float kSelfCloseDelay = 0.5f;
constexpr float kRecommendDelay = 0.1f;
// A won index up to 5 still belongs to the normal stage with its stories; from 6 on the elite
// stage can open.
constexpr int kLastWonPlace = 5;

constexpr const char* kPanelSettled = "NC_PREPAREBATTLE_DIALOG";
constexpr const char* kGeneralInfoChanged = "NC_REFRESH_GENERALINFO";
constexpr const char* kReadyHint = "准备出战";

// Tutorial steps the dialog reacts to.
constexpr int kFirstBattleStep = 1;
constexpr int kSecondBattleStep = 3;
constexpr int kCityTwoStep = 12;
constexpr int kCityLevelsStep = 14;
constexpr int kButtonlessStep = 15;
constexpr int kLastLevelStep = 17;
constexpr int kBossBattleStep = 18;
constexpr int kGuideFingerZOrder = 1;

// The strength rule: the player's generals count a quarter more, a "1004" lane half.
constexpr int kFirstLevel = 1;
constexpr int kSecondLevel = 2;
constexpr int kSecondLevelEasyAfterStep = 10;
constexpr float kEasyRatio = 2.0f;
constexpr float kSecondLevelRatio = 0.5f;
constexpr double kGeneralWeight = 1.25;
constexpr double kBuffLaneWeight = 0.5;
constexpr const char* kBuffLaneTable = "1004";
// Inclusive: playerStrength asks for the ids 0 to 20.
constexpr int kLastGeneral = 20;

// Lets a level record carry shorter lists than it has lanes: with {5, 8}, index 2 and fallback 1
// the result is 1.
int entryOr(const std::vector<int>& list, size_t index, int fallback) {
    return index < list.size() ? list[index] : fallback;
}

}  // namespace

BattlePrepareLayer* BattlePrepareLayer::create(CityInfo city) { return s2d::create<BattlePrepareLayer>(std::move(city)); }

bool BattlePrepareLayer::init(CityInfo city) {
    if (!s2d::Layer::init()) return false;
    // The city must be stored first, since the whole build below reads city_.
    city_ = std::move(city);
    initPrepareLayer();
    return true;
}

BattlePrepareLayer::~BattlePrepareLayer() {
    // The listener is null when init stopped before building.
    if (touchListener_ != nullptr) getEventDispatcher()->removeEventListener(touchListener_);
    // The centre holds this layer as an observer; without the removal a later notification would
    // call into a destroyed object.
    s2d::NotificationCenter::getInstance()->removeObserver(this, kPanelSettled);
    s2d::NotificationCenter::getInstance()->removeObserver(this, kGeneralInfoChanged);
}

void BattlePrepareLayer::initPrepareLayer() {
    touchListener_ = s2d::EventListenerTouchOneByOne::create();
    // Together with touchBegain, which accepts each touch, this keeps taps from reaching what lies
    // beneath the dialog.
    touchListener_->setSwallowTouches(true);
    touchListener_->onTouchBegan = [this](s2d::Touch* touch, s2d::Event* event) { return touchBegain(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
    ScreenToolkit::addDimmer(this, kDimAlpha);

    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const int won = archive->getCurrentUnlockedLevelIndex(city_.cityId);
    // The empty list needs its own test, because all_of is true for an empty range. A single id
    // without a record is enough to keep the city in its normal stage.
    const bool hasElite = !city_.eliteLevelIds.empty() &&
                          std::all_of(city_.eliteLevelIds.begin(), city_.eliteLevelIds.end(),
                                      [](int id) { return GamePlayData::getInstance()->findEliteLevelInfo(id) != nullptr; });
    // The won index must be 6 or more and the tutorial past its elite step. elite_ is decided here
    // once; panel, level choice and fight all follow it.
    elite_ = hasElite && won > kLastWonPlace && archive->getTutorialCount() > kEliteTutorialStep;

    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    background_ = ScreenToolkit::nineSlice(kBackgroundPicture, kBackgroundInsets);
    background_->setContentSize(s2d::Size(background_->getOriginalSize().width, kBackgroundHeight));
    // Invisible until onEnter scales it up.
    background_->setScale(0);
    background_->setPosition(window.width / 2, window.height / 2);
    addChild(background_);
    const s2d::Size board = background_->getContentSize();

    s2d::Label* title = ScreenToolkit::systemLabel(city_.name, kTitleSize, s2d::Color3B::WHITE);
    title->setPosition(board.width / 2, board.height - kTitleBelowTop);
    background_->addChild(title);

    normalTab_ = ScreenToolkit::pictureItem(kNormalTabPicture, kNormalTabSelectedPicture,
                                            [this](s2d::Ref* sender) { toggleNormalButton(sender); });
    normalTab_->setPosition(kNormalTabAt.x, board.height - kNormalTabAt.y);
    normalTab_->setVisible(false);
    eliteTab_ = ScreenToolkit::pictureItem(kEliteTabPicture, kEliteTabSelectedPicture,
                                           [this](s2d::Ref* sender) { toggleEliteButton(sender); });
    // Taken from the normal tab so that both stand at the same height, 759 - 95 = 664.
    eliteTab_->setPosition(kEliteTabX, normalTab_->getPositionY());
    fightButton_ = ScreenToolkit::pictureItem(kFightPicture, [this](s2d::Ref* sender) { toggleFighttingButton(sender); });
    fightButton_->setPosition(board.width / 2, kFightY);
    // Hidden until the panel has settled; toggleFighttingButton refuses to start a battle as long
    // as it is.
    fightButton_->setVisible(false);
    // A transparent button over the city map with the same handler as the fight button, so a tap
    // on the map starts the battle too.
    mapArea_ = ScreenToolkit::pictureItem(kMapAreaPicture, [this](s2d::Ref* sender) { toggleFighttingButton(sender); });
    mapArea_->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    mapArea_->setPosition(board.width / 2, board.height - kMapBelowTop);
    mapArea_->setOpacity(0);
    // Over the elite panel the invisible map would take the taps meant for its level buttons.
    mapArea_->setVisible(!elite_);
    closeButton_ = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    closeButton_->setPosition(kCloseX, board.height - kCloseBelowTop);
    auto* menu = s2d::Menu::create({normalTab_, eliteTab_, fightButton_, closeButton_, mapArea_});
    menu->setPosition(0, 0);
    background_->addChild(menu, kMenuZOrder);

    // The level must be chosen before the panel is added: addCityPanel works out the strength
    // ratio from level_.
    if (elite_) {
        selectEliteLevel();
    } else {
        selectNormalLevel();
    }
    addCityPanel();

    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &BattlePrepareLayer::onTuTorialDialog, kPanelSettled);
    centre->addObserver(this, &BattlePrepareLayer::onGeneralInfo, kGeneralInfoChanged);
}

void BattlePrepareLayer::selectNormalLevel() {
    normalTabChosen_ = true;
    // A city without levels (the dispatcher's empty record, a level the table lacks) offers no battle.
    if (city_.normalLevelIds.empty()) return;
    const int won = GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(city_.cityId);
    const int last = static_cast<int>(city_.normalLevelIds.size()) - 1;
    // The won index points at the next level to fight. With six levels, 0 gives the first and 6 is
    // clamped to 5, so a fully won city offers its last level again. The return above is what
    // keeps the upper limit from being -1.
    const LevelInfo* level = GamePlayData::getInstance()->findLevelInfo(city_.normalLevelIds[static_cast<size_t>(std::clamp(won, 0, last))]);
    // Without a record both selectedLevel_ and level_ stay as they were.
    if (level == nullptr) return;
    selectedLevel_ = level->levelId;
    // A copy, so the layer's record is separate from the table's.
    level_ = *level;
    // The player's own force has no generals to draw the defenders from: a held city keeps its record.
    if (GameArchiveManager::getInstance()->getTeamTypeForCity(city_.cityId) == eTeamType_Player) {
        SquadBattleManager::getInstance()->setCurrentLevelInfo(level_);
        return;
    }
    SquadBattleManager::getInstance()->chooseEnemyGeneral(level_);
}

// An elite record is the battle's as it stands: the holder's draw would come from the player's own
// (empty) force pool.
void BattlePrepareLayer::selectEliteLevel() {
    const int won = GameArchiveManager::getInstance()->getCurrentUnlockedEliteLevelIndex(city_.cityId);
    // No test for an empty list here: the method is called only with elite_ set, and that requires
    // at least one elite level.
    const int last = static_cast<int>(city_.eliteLevelIds.size()) - 1;
    // Stores the id and, since elite_ is set, loads level_ as well.
    onEliteLevelSelected(city_.eliteLevelIds[static_cast<size_t>(std::clamp(won, 0, last))]);
    normalTabChosen_ = false;
}

void BattlePrepareLayer::addCityPanel() {
    const s2d::Size board = background_->getContentSize();
    const s2d::Size panelSize(board.width * kPanelWidthShare, kPanelHeight);
    s2d::Node* panel = nullptr;
    // Only one of the two panels is made. The other pointer stays null, and later code tests
    // cityPanel_ to learn whether there is a ratio to show.
    if (elite_) {
        elitePanel_ = EliteCityPanel::create(panelSize, city_, this);
        panel = elitePanel_;
    } else {
        cityPanel_ = NormalCityPanel::create(panelSize, city_, this);
        panel = cityPanel_;
    }
    if (panel == nullptr) return;
    panel->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    // Same anchor and height as the map area, 759 - 90 = 669 at the top edge, so the invisible map
    // covers the panel from its upper edge.
    panel->setPosition(board.width / 2, board.height - kMapBelowTop);
    background_->addChild(panel, kPanelZOrder);
    if (cityPanel_ != nullptr) cityPanel_->setBattleResultProbability(judgeBattleResult());
}

void BattlePrepareLayer::onEnter() {
    s2d::Layer::onEnter();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The layer can enter more than once, for instance when it returns from a conversation; the
    // pop-in belongs to the first time.
    if (popInPending_) {
        popInPending_ = false;
        background_->runAction(s2d::EaseBackOut::create(s2d::ScaleTo::create(kPopInSeconds, g_IMAGE_SCALE)));
        // onTuTorialDialog returns at once for an elite city, so its fight button has to be shown
        // here.
        if (elite_) showFightButton();
    }
    const int step = archive->getTutorialCount();
    // At this step the player only gets a glimpse: both buttons are hidden and the dialog closes
    // itself after half a second. The null sender is fine, as toggleCloseButton ignores it.
    if (step == kSelfClosingTutorialStep) {
        fightButton_->setVisible(false);
        closeButton_->setVisible(false);
        runAction(s2d::Sequence::create(s2d::DelayTime::create(kSelfCloseDelay),
                                        s2d::CallFunc::create([this] { toggleCloseButton(nullptr); })));
    }
    eliteTab_->setVisible(false);
    // Set by tellStoryBeforeBattle, so what follows concerns an entry after the story was opened.
    if (!recommendPending_) return;
    if (step > kRecommendTutorialStep) {
        recommendBuyGeneral();
        return;
    }
    // Waiting for a step that never comes would keep the level from ever being fought.
    recommendPending_ = false;
    showFightButton();
}

void BattlePrepareLayer::showFightButton() { fightButton_->setVisible(true); }

void BattlePrepareLayer::spotlightFightButton() {
    ScreenToolkit::addSpotlight(this, fightButton_, kReadyHint, FingerSprite::eHintAlignment_Centre, kSpotlightZOrder);
}

void BattlePrepareLayer::recommendBuyGeneral() {
    // Cleared first, so that coming back from the purchase layer does not recommend the general
    // again.
    recommendPending_ = false;
    // A negative number stands for no general, and the button then appears without delay.
    if (recommendedGeneral_ < 0) {
        showFightButton();
        return;
    }
    // The general is read when the action runs and checked again, since he may have been bought by
    // then. The fight button appears in either case, so declining does not block the battle.
    runAction(s2d::Sequence::create(s2d::DelayTime::create(kRecommendDelay), s2d::CallFunc::create([this] {
        const auto general = static_cast<GENERAL_TYPES>(recommendedGeneral_);
        if (GameArchiveManager::getInstance()->isGeneralBuy(general) == 0) {
            SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(eDisplayLayer_BuyGeneral, general);
        }
        showFightButton();
    })));
}

void BattlePrepareLayer::onTuTorialDialog(s2d::Ref*) {
    if (elite_) return;
    // The shield goes before the tutorial steps, whose spotlight or conversation needs the
    // player's taps.
    ShieldLayer::removeShield();
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    const int won = GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(city_.cityId);
    runTutorialStep(step, won);
    // Comes before the button is shown because it may set recommendPending_. In that case the
    // button waits for onEnter and recommendBuyGeneral.
    tellStoryBeforeBattle(won);
    if (!recommendPending_) showFightButton();
    // Last on purpose: the line above may just have shown the button, and a dialog that closes
    // itself must not offer it.
    if (step == kSelfClosingTutorialStep) fightButton_->setVisible(false);
}

void BattlePrepareLayer::runTutorialStep(int step, int won) {
    SceneManager* scenes = SceneManager::getInstance();
    // Some conversations below belong to the cities of state 1 only; elsewhere the same step gives
    // just its hint.
    const bool firstState = city_.stateId == 1;
    switch (step) {
        case kFirstBattleStep:
        case kSecondBattleStep:
            spotlightFightButton();
            break;
        case kCityTwoStep:
            if (firstState && won == 1) scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(6));
            // The second trip waits for the fight button as the first did.
            spotlightFightButton();
            break;
        case kCityLevelsStep:
            if (firstState && won >= 2 && won <= 4) {
                // The won index picks the conversation: 2, 3 and 4 open 7, 8 and 9.
                scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(5 + won));
            }
            // Unforced: a finger alone, which shows with the fight button.
            ScreenToolkit::addGuideFinger(fightButton_, fightButton_, kReadyHint, FingerSprite::eHintAlignment_Centre,
                                          kGuideFingerZOrder, FingerSprite::kGuideFingerTag);
            break;
        case kButtonlessStep:
            fightButton_->setVisible(false);
            closeButton_->setVisible(false);
            scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(10));
            break;
        case kLastLevelStep:
            // The boss conversation leads to the boss battle, which waits for the fight button.
            if (won == 5) {
                scenes->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(12));
                spotlightFightButton();
            }
            break;
        case kBossBattleStep:
            spotlightFightButton();
            break;
        default:
            break;
    }
}

void BattlePrepareLayer::tellStoryBeforeBattle(int won) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // A story needs a chosen level, a won index of at most 5 and a flag that is still set for this
    // level.
    if (selectedLevel_ <= 0 || won > kLastWonPlace || !archive->getStorylineShowEnable(selectedLevel_, eStorylineTiming_BeforeBattle)) return;
    std::vector<StorylineConversationData> lines =
        GamePlayData::getInstance()->getStorylineConversations(selectedLevel_, eStorylineTiming_BeforeBattle);
    const std::vector<int> granted = archive->getGotDebrisCityID(static_cast<GENERAL_TYPES>(city_.debrisGeneral));
    // A city already listed among those that granted its general's debris tells no story. The flag
    // is left as it is on this way out.
    if (lines.empty() || std::find(granted.begin(), granted.end(), city_.cityId) != granted.end()) return;
    // Cleared before the scene opens, so the story is told once even if the notification comes
    // again.
    archive->setStorylineShowEnableFalse(selectedLevel_, eStorylineTiming_BeforeBattle);
    SceneManager::getInstance()->pushSceneWithStoryConversation(std::move(lines));
    // The story has been told by now; the switch only drops the recommendation that would follow
    // it.
    if (isCurrentPlatFormMI() && !BackEndParamHelper::getInstance()->getEnableXiaoMiRecommendGift()) return;
    for (const MyGeneralBuffData& row : GeneralDataHelper::getInstance()->getMyGeneralBuffDatas()) {
        // levelIndex counts from 1 and won from 0: with won at 2, the row with levelIndex 3
        // applies.
        if (row.cityId != city_.cityId || row.levelIndex != won + 1 || row.generalIds.empty()) continue;
        const auto general = static_cast<GENERAL_TYPES>(row.generalIds.front());
        // Only the first general of a row is considered, and one already bought is passed over. As
        // the loop runs on, the last fitting row decides.
        if (archive->isGeneralBuy(general) != 0) continue;
        recommendedGeneral_ = general;
        recommendPending_ = true;
    }
}

BigInteger BattlePrepareLayer::playerStrength() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    BigInteger strength(0);
    // The technology bonuses are shares added to 1: a bonus of 0.5 turns 100 hit points into 150.
    const float hpBonus =
        soldiers->getStateTechnologyData(eStateTechnology_SoldierHp, archive->getStateTechnologyLevel(eStateTechnology_SoldierHp)).bonus;
    const float attackBonus =
        soldiers->getStateTechnologyData(eStateTechnology_SoldierAttack, archive->getStateTechnologyLevel(eStateTechnology_SoldierAttack)).bonus;
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    for (int lane = 0; lane < SquadFormationManager::kLaneCount; ++lane) {
        const GENERAL_TYPES general = formation->getSquadGeneral(static_cast<SquadType>(lane));
        // An empty lane adds no soldiers.
        if (general == eGeneralType_None) continue;
        const auto arm = static_cast<SOLDIER_TYPES>(generals->getMyGeneralOverviewData(general).soldierArm);
        const SoldierBaseData row = soldiers->getSoldierBaseData(arm, archive->getSoldierLevel(arm));
        // Hit points times attack times men in the lane. With 100 hit points, 20 attack, bonuses
        // of 0.5 and 0.25 and 10 men this is 150 * 25 * 10 = 37500.
        strength += multiBigIntegerWithDouble(row.hp, 1.0f + hpBonus) * multiBigIntegerWithDouble(row.attack, 1.0f + attackBonus) *
                    BigInteger(row.soldiersPerLane);
    }
    // Each general the player has bought counts, whether he stands in a lane or not.
    for (int id = 0; id <= kLastGeneral; ++id) {
        const auto general = static_cast<GENERAL_TYPES>(id);
        if (archive->isGeneralBuy(general) == 0) continue;
        const MyGeneralPropertyData row = generals->getMyGeneralPropertyData(general, archive->getGeneralLevel(general));
        // The weight applies to the finished product: attack 200 and 400 hit points make 80000,
        // which counts as 100000.
        strength += multiBigIntegerWithDouble(
            soldiers->getSoldierAtkAddtion(general, row.attack, 0) * soldiers->getSoldierHpAddtion(general, row.hp, 0), kGeneralWeight);
    }
    return strength;
}

float BattlePrepareLayer::judgeBattleResult() { return strengthRatio(level_); }

float BattlePrepareLayer::strengthRatio(const LevelInfo& record) {
    // The first two levels have fixed answers, so the numbers of the formation do not matter
    // there.
    if (record.levelId == kFirstLevel) return kEasyRatio;
    if (record.levelId == kSecondLevel) {
        // Up to tutorial counter 10 the second level is shown as hard with 0.5, from 11 on as easy
        // with 2.
        return GameArchiveManager::getInstance()->getTutorialCount() <= kSecondLevelEasyAfterStep ? kSecondLevelRatio : kEasyRatio;
    }
    GeneralDataHelper* generals = GeneralDataHelper::getInstance();
    SoldierDataHelper* soldiers = SoldierDataHelper::getInstance();
    BigInteger enemy(0);
    for (size_t lane = 0; lane < record.enemyGeneralIds.size(); ++lane) {
        const int id = record.enemyGeneralIds[lane];
        const int level = record.enemyGeneralLevels[lane];
        // An id or level of 0 or less marks an empty lane, whose soldiers are then not counted
        // either.
        if (id <= 0 || level <= 0) continue;
        const EnemyGeneralPropertyData row = generals->getEnemyGeneralPropertyData(static_cast<int>(lane), level);
        const bool buffLane = lane < record.enemyGeneralTables.size() && record.enemyGeneralTables[lane] == kBuffLaneTable;
        if (buffLane) {
            // One such lane settles the answer for the whole level, and whatever has been summed
            // up so far is dropped.
            if (SquadBattleManager::getInstance()->isBuffLevelCanMoveBuff() == 1) return kEasyRatio;
            // Otherwise the lane's general counts half; its soldiers are still added in full
            // below.
            enemy += multiBigIntegerWithDouble(row.attack * row.hp, kBuffLaneWeight);
        } else {
            enemy += row.attack * row.hp;
        }
        const EnemyGeneralOverviewData* overview = generals->findEnemyGeneralOverviewData(id);
        // Without an overview the arm is unknown, so only the general himself counts.
        if (overview == nullptr) continue;
        const SoldierBaseData soldier =
            soldiers->getSoldierBaseData(static_cast<SOLDIER_TYPES>(overview->soldierArm), entryOr(record.enemySoldierLevels, lane, 1));
        enemy += soldier.attack * soldier.hp * BigInteger(entryOr(record.enemySoldiers, lane, 0));
    }
    // The shorter list sets the limit: three ids with two levels give two reinforcements.
    const size_t reinforcements = std::min({record.reinforcementIds.size(), record.reinforcementLevels.size()});
    for (size_t n = 0; n < reinforcements; ++n) {
        const int id = record.reinforcementIds[n];
        const int level = record.reinforcementLevels[n];
        if (id <= 0 || level <= 0) continue;
        const EnemyGeneralPropertyData row = generals->getEnemyReinforcementsGeneralPropertyData(id, level);
        enemy += row.attack * row.hp;
    }
    // Above 1 the player's side is the stronger; kEasyRatio on the fixed paths is on the same
    // scale.
    return static_cast<float>(bigIntegerDiv(playerStrength(), enemy));
}

void BattlePrepareLayer::onGeneralInfo(s2d::Ref*) {
    // The player's generals are part of the ratio, so a change to them means working it out again.
    // An elite dialog has no cityPanel_ and shows none.
    if (cityPanel_ != nullptr) cityPanel_->setBattleResultProbability(judgeBattleResult());
}

void BattlePrepareLayer::toggleFighttingButton(s2d::Ref*) {
    // The map area calls this as well and can be tapped while the fight button is hidden, so the
    // button's visibility is tested here. An id of 0 or less means no level was found.
    if (!fightButton_->isVisible() || selectedLevel_ <= 0) return;
    SquadBattleManager* battle = SquadBattleManager::getInstance();
    // onLevelSelected may have changed the id alone, so the elite record is read again. A normal
    // battle keeps the level_ that selectNormalLevel prepared.
    if (elite_) level_ = GamePlayData::getInstance()->getEliteLevelInfo(selectedLevel_);
    battle->setCurrentLevelInfo(level_);
    // popLayer may drop the last reference while this method is still running; the extra one keeps
    // the layer alive until release.
    retain();
    AssetsBattle::getInstance()->prepareAttackLevel(selectedLevel_, !elite_);
    ShieldLayer::removeShield();
    SceneManager::getInstance()->popLayer(this);
    release();
}

void BattlePrepareLayer::toggleCloseButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}

void BattlePrepareLayer::toggleNormalButton(s2d::Ref*) {
    normalTab_->selected();
    eliteTab_->unselected();
    const int won = GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(city_.cityId);
    const int last = static_cast<int>(city_.normalLevelIds.size()) - 1;
    // With no levels last is -1 and the former choice stays. The tab changes the id only; level_
    // is left alone.
    if (last >= 0) selectedLevel_ = city_.normalLevelIds[static_cast<size_t>(std::clamp(won, 0, last))];
    normalTabChosen_ = true;
}

void BattlePrepareLayer::toggleEliteButton(s2d::Ref*) {
    const int won = GameArchiveManager::getInstance()->getCurrentUnlockedEliteLevelIndex(city_.cityId);
    const int last = static_cast<int>(city_.eliteLevelIds.size()) - 1;
    // The elite levels have their own won index, clamped in the same way to the last entry.
    if (last >= 0) selectedLevel_ = city_.eliteLevelIds[static_cast<size_t>(std::clamp(won, 0, last))];
    normalTab_->unselected();
    eliteTab_->selected();
}

// Sets the id alone; level_ is not touched, unlike in the elite variant below.
void BattlePrepareLayer::onLevelSelected(int levelId) { selectedLevel_ = levelId; }

void BattlePrepareLayer::onEliteLevelSelected(int levelId) {
    selectedLevel_ = levelId;
    // Outside an elite dialog level_ holds the normal record that the ratio is computed from, so
    // it is not replaced.
    if (elite_) level_ = GamePlayData::getInstance()->getEliteLevelInfo(levelId);
}

void BattlePrepareLayer::toggleDoubtfulButton(s2d::Ref*) {}

// Accepting the touch is what makes the swallowing set in initPrepareLayer take effect.
bool BattlePrepareLayer::touchBegain(s2d::Touch*, s2d::Event*) { return true; }
