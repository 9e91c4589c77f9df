/*
 * Holds the map, lays a level's fight over it and carries the result through to the settlement
 * screen. A fight is decided by the enemy count, a time-out, a retreat or the loss of all units;
 * m_isResultReported then keeps later verdicts out, except that a bought win reopens the level.
 * The verdict goes out through AssetsBattle and comes back in onBattleResult, which raises the
 * banner and any story, and the banner's removal closes the fight screen. Apart from this, war
 * news is queued and scrolled along the top bar one message at a time.
 */
#include "Battle/BattleStage/BattleStage.h"

#include <algorithm>

#include "Battle/BattleStage/BattleResult.h"
#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/LevelVictory.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/FightingStageProtocol.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/TextFormatter.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "Map/ForcesWarManager.h"
#include "Map/MapScroll.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"


namespace {
constexpr const char* kBuyWinNotification = "NC_REVIVE_BUY_WIN";
constexpr const char* kStartFightingNotification = "NC_START_FIGHTING";
constexpr const char* kBackDoubtfulNotification = "NC_BACK_DOUBTFUL";
constexpr const char* kRestMapNotification = "NC_REST_MAP";
constexpr const char* kNewDebrisNotification = "NC_NEW_DEBRIS";

constexpr const char* kWarBarPicture = "ui_ditu_bantouming.png";
const s2d::Rect kWarBarInsets(8, 15, 1, 1);
constexpr const char* kWarTextPlaceholder = "q";
constexpr float kWarTextSize = 25;
const s2d::Color3B kWarTextColour(255, 255, 255);
constexpr const char* kWarStartText = "%s亲率数万大军开始攻打《%s》";
constexpr const char* kWarEndText = "%s亲率数万大军攻打《%s》,战斗%s！%s";
constexpr const char* kWarWon = "胜利";
constexpr const char* kWarLost = "失败";
constexpr const char* kWarTakenText = "夺取《%s》!";
constexpr const char* kWarFledText = "落荒而逃!";

constexpr const char* kDebrisButtonPicture = "ui_zhanbao_zhanbaoN.png";
constexpr const char* kDebrisButtonPressedPicture = "ui_zhanbao_zhanbaoP.png";
constexpr const char* kUnreadDotPicture = "ui_zhanbao_yuan.png";
const s2d::Vec2 kUnreadDotAt(0.25f, 0.75f);  // shares of the button
constexpr float kUnreadCountScale = 0.7f;
const s2d::Color3B kUnreadCountColour(255, 255, 255);
constexpr int kButtonMenuZOrder = 1;

constexpr int kFightingStageZOrder = 100;
constexpr int kBannerZOrder = 1000;
constexpr float kBannerRaiseShare = 0.15f;  // of the field background's shown height

// Winning these normal levels moves the tutorial on to the given step (never back).
struct TutorialLevel {
    int levelId;
    int step;
};
constexpr TutorialLevel kTutorialLevels[] = {{2, 13}, {5, 15}, {6, 19}};

constexpr int kCityLevelCount = 6;  // a city whose level index reaches this is taken
constexpr int kFirstState = 1;
constexpr int kLastState = 13;
constexpr int kFirstCity = 1;
constexpr int kSecondCity = 2;
constexpr int kLastFragmentGeneral = 20;

bool isWon(BattleResultType type) { return type == eBattleResult_AttackWon || type == eBattleResult_DefenceWon; }

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}
}  // namespace

BattleStage* BattleStage::create(s2d::Size size) { return s2d::create<BattleStage>(size); }

bool BattleStage::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    SoldierManager::getInstance()->clear();
    initLayout();
    return true;
}

void BattleStage::initLayout() {
    const s2d::Size size = getContentSize();
    placeMap();

    m_warMessageBar = ScreenToolkit::nineSlice(kWarBarPicture, kWarBarInsets);
    m_warMessageBar->setContentSize(s2d::Size(size.width, m_warMessageBar->getContentSize().height));
    m_warMessageBar->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    m_warMessageBar->setScale(g_IMAGE_SCALE);
    m_warMessageBar->setPosition(size.width / 2, size.height);
    addChild(m_warMessageBar);
    m_warMessageBar->setVisible(false);
    m_warMessageLabel = ScreenToolkit::systemLabel(kWarTextPlaceholder, kWarTextSize, kWarTextColour, s2d::Vec2(0, 0.5f));
    const s2d::Size bar = m_warMessageBar->getContentSize();
    m_warMessageLabel->setPosition(bar.width, bar.height / 2);
    m_warMessageBar->addChild(m_warMessageLabel);

    m_debrisButton = ScreenToolkit::pictureItem(kDebrisButtonPicture, kDebrisButtonPressedPicture,
                                                [this](s2d::Ref* sender) { onDebrisButton(sender); });
    m_debrisButton->setScale(g_IMAGE_SCALE);
    const s2d::Size button = m_debrisButton->getContentSize();
    m_debrisButton->setPosition(size.width - button.width * 0.5f * g_IMAGE_SCALE, button.height * 0.5f * g_IMAGE_SCALE);
    showDebrisButtonByCities();
    auto* menu = s2d::Menu::create({m_debrisButton});
    menu->setPosition(0, 0);
    addChild(menu, kButtonMenuZOrder);

    m_unreadDot = ScreenToolkit::frameSprite(kUnreadDotPicture);
    m_unreadDot->setPosition(kUnreadDotAt.x * button.width, kUnreadDotAt.y * button.height);
    m_debrisButton->addChild(m_unreadDot);
    s2d::Label* count = ScreenToolkit::bitmapLabel("", kUnreadCountScale, kUnreadCountColour);
    count->setPosition(m_unreadDot->getContentSize().width / 2, m_unreadDot->getContentSize().height / 2);
    m_unreadDot->addChild(count);
    onNewDebris(nullptr);

    SoldierManager::getInstance()->addAliveSoldierCountsObserver(this);
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &BattleStage::onBuyOneKeyWinGame, kBuyWinNotification);
    centre->addObserver(this, &BattleStage::onStartFight, kStartFightingNotification);
    centre->addObserver(this, &BattleStage::onExitFight, kBackDoubtfulNotification);
    centre->addObserver(this, &BattleStage::onRestMap, kRestMapNotification);
    centre->addObserver(this, &BattleStage::onNewDebris, kNewDebrisNotification);
    ForcesWarManager::getInstance()->addForcesWarCooldownObserver(this);
}

// Used for the first map and again after a reset. When no map can be made m_map is left null, so
// the other methods test it before use.
void BattleStage::placeMap() {
    const s2d::Size size = getContentSize();
    m_map = MapScroll::createWithContentSize(size);
    if (m_map == nullptr) return;
    m_map->setAnchorPoint(s2d::Vec2(0.5f, 1.0f));
    m_map->setPosition(size.width / 2, size.height);
    addChild(m_map);
}

// The managers are singletons that outlive the stage and were given its pointer, so the
// registrations made in initLayout and onEnter are undone here; one left behind would call into a
// destroyed object. An observer added to another manager needs its own removal here.
BattleStage::~BattleStage() {
    AssetsBattle::getInstance()->removeAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
    SoldierManager::getInstance()->removeAliveSoldierCountsObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
    ForcesWarManager::getInstance()->removeForcesWarCooldownObserver(this);
}

void BattleStage::onEnter() {
    s2d::Node::onEnter();
    // The stage enters again when a scene pushed over it, such as a story or the settlement, is
    // popped; the flag keeps it from registering again each time.
    if (!m_isFirstEnter) return;
    m_isFirstEnter = false;
    AssetsBattle::getInstance()->addAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->addBattleResultObserver(this);
}

void BattleStage::onMainGameLayerButtonTouched(bool visible) {
    // While a fight is open the map's visibility belongs to updateAttackStage and
    // removeFightStage, so requests from the buttons are ignored.
    if (m_fightingStage != nullptr || m_map == nullptr) return;
    m_map->setVisible(visible);
}

// ---- A level's fight ----

void BattleStage::onLevelPrepareAttack(int levelId, bool normal) {
    // Lowered before the fight opens, or the previous level's result would block this one. The
    // level id and kind stay as set here until the next level, because the record, the story and
    // the settlement read them later.
    m_isResultReported = false;
    m_levelId = levelId;
    m_isNormal = normal;
    updateAttackStage(levelId);
}

void BattleStage::updateAttackStage(int levelId) {
    // A fight still open is closed first, which also shows the map again, so a failed create below
    // leaves the map in view.
    removeFightStage();
    FightingStage* screen = FightingStage::create(getContentSize(), levelId, eFightingType_Normal, m_isNormal, 0);
    if (screen == nullptr) return;  // the map stays up
    if (m_map != nullptr) m_map->setVisible(false);
    // Set before startFighting, because onAliveEnemySoldierTotalNum drops counts while this
    // pointer is null.
    m_fightingStage = screen;
    screen->setAnchorPoint(s2d::Vec2(0, 0));
    screen->setPosition(0, 0);
    addChild(screen, kFightingStageZOrder);
    screen->startFighting(this);
    if (m_delegate != nullptr) m_delegate->onFightingStageOpen(this);
}

// Does nothing when no fight is open, so the exit, result and new-level paths can each call it.
// The delegate is told while the screen still exists.
void BattleStage::removeFightStage() {
    if (m_fightingStage == nullptr) return;
    if (m_delegate != nullptr) m_delegate->onFightingStageClose(this);
    if (m_map != nullptr) m_map->setVisible(true);
    FightingStage* screen = m_fightingStage;
    // The member is emptied before the screen goes, so a call arriving during the removal finds no
    // fight open.
    m_fightingStage = nullptr;
    screen->removeFromParent();
}

// A count of 0 that comes before the first enemies are placed must not win the level. With counts
// 0, 0, 12, 5, 0 the first two are ignored, 12 ends the wait and the last 0 records the win.
void BattleStage::onStartFight(s2d::Ref*) { m_isWaitingForEnemies = true; }

void BattleStage::onExitFight(s2d::Ref*) {
    SoldierManager::getInstance()->clear();
    removeFightStage();
}

void BattleStage::onAliveEnemySoldierTotalNum(int count) {
    if (m_fightingStage == nullptr) return;
    m_fightingStage->onAliveEnemySoldierTotalNum(count);
    if (count < 1 && !m_isResultReported && !m_isWaitingForEnemies) recordWin();
    if (m_isWaitingForEnemies && count > 0) m_isWaitingForEnemies = false;
}

void BattleStage::recordWin() {
    // Raised before anyone is told, so a count of 0 or a time-out arriving during the calls below
    // cannot record the win twice.
    m_isResultReported = true;
    // A level the tables lack records nothing; the result still ends the fight.
    LevelVictory::record(m_levelId, m_isNormal);
    AssetsBattle::getInstance()->messageBattleResultObservers(true);
    if (!m_isNormal) return;
    GamePlayData* data = GamePlayData::getInstance();
    const LevelInfo* level = data->findLevelInfo(m_levelId);
    if (level == nullptr || data->findCityInfo(level->cityId) == nullptr) return;
    // The index is read after the win is recorded and the observers are told. At 6 the city counts
    // as taken; if resetMap has already put the index back to 0, no capture is announced.
    if (GameArchiveManager::getInstance()->getCurrentUnlockedLevelIndex(level->cityId) >= kCityLevelCount) {
        AssetsBattle::getInstance()->messageBattleOccupyObservers(level->cityId);
    }
}

// The common path for a loss: a retreat and a time-out without a win come here too. The loss is
// only announced, with no call to LevelVictory, and a level already decided is left alone.
void BattleStage::onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() {
    if (m_isResultReported) return;
    m_isResultReported = true;
    AssetsBattle::getInstance()->messageBattleResultObservers(false);
}

// One result per level: a retreat after the level was decided counts for nothing.
void BattleStage::onBackButtonTouched(FightingStage*) { onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals(); }

void BattleStage::onBattleTimeOut(FightingStage*, bool won) {
    if (m_isResultReported) return;
    if (won) {
        recordWin();
        return;
    }
    onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals();
}

void BattleStage::onBuyOneKeyWinGame(s2d::Ref*) {
    if (!AssetsBattle::getInstance()->getIsAnyFighting()) return;
    // A loss may already have been reported for this level; lowering the flag lets a win through
    // after it. The count of 0 is then handed in as if the last enemy had fallen.
    m_isResultReported = false;
    onAliveEnemySoldierTotalNum(0);
    // The living enemies count as killed, on top of the kills so far.
    GameStatics* statics = GameStatics::getInstance();
    SoldierManager* units = SoldierManager::getInstance();
    statics->addKillInfantryNum(units->getEnemyInfantryNum());
    statics->addKillArcherNum(units->getEnemyArcherNum());
    statics->addKillRiderNum(units->getEnemyCavalryNum());
    statics->clearKillGeneral();
    for (const SOLDIER_PLACEMENT& general : units->m_enemyGeneralPlacements) statics->addKillGeneral(general);
}

// ---- The result ----

void BattleStage::onBattleResult(bool won) {
    m_isResultReported = true;
    if (won) {
        createBattleResult(eBattleResult_AttackWon);
        showDebrisButtonByCities();
        return;
    }
    createBattleResult(eBattleResult_AttackLost);
}

void BattleStage::createBattleResult(BattleResultType type) {
    // The banner is a child of this stage and not of the fight screen, because its removal
    // callback closes the fight screen while the banner is still running its last step.
    if (m_fightingStage != nullptr) {
        if (BattleResult* banner = BattleResult::create(type, this)) {
            s2d::Node* grid = m_fightingStage->getFightingStageGrid();
            s2d::Vec2 at = grid != nullptr ? convertToNodeSpace(grid->getParent()->convertToWorldSpace(grid->getPosition()))
                                           : s2d::Vec2(getContentSize().width / 2, getContentSize().height / 2);
            if (const s2d::Sprite* field = m_fightingStage->getFieldBackground()) {
                // The height is taken as shown, with the field's scale: a field 800 high at scale
                // 0.5 shows 400, so the banner rises by 60.
                at.y += kBannerRaiseShare * field->getContentSize().height * field->getScaleY();
            }
            banner->setPosition(at);
            addChild(banner, kBannerZOrder);
        }
    }
    // Elite levels tell no story and never reset the map.
    if (!m_isNormal) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GamePlayData* data = GamePlayData::getInstance();
    if (isWon(type)) {
        // The step only rises: winning level 5 at step 14 sets 15, while winning it again at step
        // 19 changes nothing.
        for (const TutorialLevel& step : kTutorialLevels) {
            if (step.levelId == m_levelId && archive->getTutorialCount() < step.step) archive->setTutorialCount(step.step);
        }
    }
    const LevelInfo* level = data->findLevelInfo(m_levelId);
    const CityInfo* found = level != nullptr ? data->findCityInfo(level->cityId) : nullptr;
    if (found == nullptr) return;  // no level prepared: no story, no map reset
    const CityInfo city = *found;
    // A capture that grants the city's fragments tells its story elsewhere.
    const bool storyAllowed = !contains(archive->getGotDebrisCityID(GENERAL_TYPES(city.debrisGeneral)), city.cityId);
    // Tells a story at most once per level and timing. Its switch is turned off before the scene
    // is pushed, and only when there are lines to show, so a level without lines keeps its switch
    // as it was.
    const auto tell = [&](StorylineTiming timing) {
        if (!storyAllowed || !archive->getStorylineShowEnable(m_levelId, timing)) return;
        std::vector<StorylineConversationData> lines = data->getStorylineConversations(m_levelId, timing);
        if (lines.empty()) return;
        archive->setStorylineShowEnableFalse(m_levelId, timing);
        SceneManager::getInstance()->pushSceneWithStoryConversation(std::move(lines));
    };
    if (!isWon(type)) {
        tell(eStorylineTiming_AfterLoss);
        return;
    }
    // The map starts over only when the player holds enough cities and this city's six levels are
    // all won. The reset tells its own story, so the level's win story is skipped.
    const bool mapTaken = archive->getTeamOccupiedCities(eTeamType_Player).size() >= static_cast<size_t>(kMapResetCities);
    if (mapTaken && archive->getCurrentUnlockedLevelIndex(city.cityId) >= kCityLevelCount) {
        resetMap();
        return;
    }
    if (m_levelId != kMapResetStoryLevel) tell(eStorylineTiming_AfterWin);
}

void BattleStage::resetMap() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GamePlayData* data = GamePlayData::getInstance();
    // Read without asking the once-only switch, so this story is told at each reset.
    std::vector<StorylineConversationData> lines = data->getStorylineConversations(kMapResetStoryLevel, eStorylineTiming_AfterWin);
    if (!lines.empty()) SceneManager::getInstance()->pushSceneWithStoryConversation(std::move(lines));

    // The whole reset in one commit: a half-reset map would hold cities of both maps.
    ArchiveTransaction reset;
    archive->setCurrentUnlockedStateID(kFirstState);
    archive->setCurrentUnlcokedCityID(kFirstState, kSecondCity);
    archive->setCurrentUnlockedLevelIndex(kSecondCity, 0);
    int n = 0;
    for (int state = kFirstState; state <= kLastState; ++state) {
        archive->setCurrentUnlcokedCityID(state, kFirstCity);
        for (size_t i = 0; i < data->getStateAllCityInfos(state).size(); ++i) {
            // n numbers the cities straight through the states, so city ids must run from 1
            // without gaps in state order. If state 1 had 3 cities and state 2 had 4, those of
            // state 2 would be 4 to 7. City 1 is skipped and keeps its level index.
            ++n;
            if (n != kFirstCity) archive->setCurrentUnlockedLevelIndex(n, 0);
        }
    }
    // The loop put state 1's frontier back on city 1, which the player keeps.
    archive->setCurrentUnlcokedCityID(kFirstState, kSecondCity);
    for (const TeamInfo& team : data->getAllTeamInfo()) archive->setTeamOccupiedCities(team.teamId, team.initialCityIds);
    // Must follow the loop above, which would replace the player's list if the player is among the
    // teams.
    archive->setTeamOccupiedCities(eTeamType_Player, {kFirstCity});
    // Cities are counted from 1, so a list holding just 0 matches none of them and the story check
    // in createBattleResult passes again.
    for (int general = 0; general <= kLastFragmentGeneral; ++general) archive->setGotDebrisCityID(GENERAL_TYPES(general), {0});
    if (!reset.commit()) s2d::log("BattleStage: the map reset was not stored");
    // Posted after the commit, so the map that onRestMap builds starts from the new values.
    s2d::NotificationCenter::getInstance()->postNotification(kRestMapNotification);
}

void BattleStage::onRestMap(s2d::Ref*) {
    if (m_map != nullptr) m_map->removeFromParent();
    m_map = nullptr;
    placeMap();
}

// The banner calls this just before it removes itself. m_isResultReported is still set, so a count
// of 0 sent while the units are cleared is not taken for another win.
void BattleStage::onBattleRsultRemove(BattleResult*, BattleResultType type) {
    const bool lost = type == eBattleResult_AttackLost || type == eBattleResult_DefenceLost;
    SceneManager::getInstance()->pushSceneAccountLayer(lost ? eDisplayLayer_SettlementLoss : eDisplayLayer_SettlementWin,
                                                       m_levelId, m_isNormal);
    SquadBattleManager::getInstance()->stopBattle();
    SoldierManager::getInstance()->clear();
    removeFightStage();
}

// ---- War reports and announcements ----

void BattleStage::showDebrisButtonByCities() {
    m_debrisButton->setVisible(!GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player).empty());
}

void BattleStage::onDebrisButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Reports);
}

void BattleStage::onNewDebris(s2d::Ref*) {
    const int unread = ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber();
    m_unreadDot->setVisible(unread != 0);
    // The count label has no member of its own and is found by its type, so a second Label added
    // to the dot would be given the number too.
    for (s2d::Node* child : m_unreadDot->getChildren()) {
        if (auto* label = dynamic_cast<s2d::Label*>(child)) label->setString(TextFormatter::format("%d", unread));
    }
}

void BattleStage::onForcesWarContinueUpdate(int city, TeamType team, std::vector<long long>& remaining) {
    // The list of remaining times starts with team 2, so team 3 reads entry 1. Teams 0 and 1 give
    // a negative index and are passed over, as is a team beyond the end of the list.
    const int index = static_cast<int>(team) - 2;
    if (index < 0 || static_cast<size_t>(index) >= remaining.size()) return;
    GamePlayData* data = GamePlayData::getInstance();
    // The start is announced at a single value of the countdown, one below the full time: with a
    // fighting time of 60 the message goes out at 59 and the later updates stay silent.
    if (remaining[static_cast<size_t>(index)] != data->TeamFightingTime(team) - 1) return;
    queueWarMessage(TextFormatter::format(kWarStartText, data->getInitTeamInfo(team).name, data->getCityInfo(city).name));
}

void BattleStage::onForcesWarEnd(TeamType team, int city, bool attackerWon) {
    GamePlayData* data = GamePlayData::getInstance();
    const std::string& cityName = data->getCityInfo(city).name;
    const std::string outcome = attackerWon ? TextFormatter::format(kWarTakenText, cityName) : std::string(kWarFledText);
    queueWarMessage(TextFormatter::format(kWarEndText, data->getInitTeamInfo(team).name, cityName,
                                          attackerWon ? kWarWon : kWarLost, outcome));
}

void BattleStage::queueWarMessage(const std::string& text) {
    m_warMessages.push_back(text);
    // A running action means a message is still scrolling. Its end picks up the new one from the
    // queue, and starting here as well would replace the text on screen.
    if (m_warMessageLabel->getNumberOfRunningActions() != 0) return;
    m_warMessageBar->setVisible(true);
    debrisRun();
}

// Shows the front message but leaves it in the queue; showNextWarMessage drops it once it has
// scrolled out.
void BattleStage::debrisRun() {
    if (m_warMessages.empty()) return;
    m_warMessageLabel->setString(m_warMessages.front());
    const float y = m_warMessageLabel->getPositionY();
    m_warMessageLabel->setPositionX(s2d::Director::getInstance()->getWinSize().width);
    // The label's x is its left edge, so the text is gone at minus its own width: 500 wide at
    // scale 1 ends at -500. The time is the same for any length, so longer texts move faster.
    const float end = -(m_warMessageLabel->getContentSize().width * m_warMessageLabel->getScaleX());
    m_warMessageLabel->runAction(s2d::Sequence::create(s2d::MoveTo::create(kWarMessageSeconds, s2d::Vec2(end, y)),
                                                       s2d::CallFunc::create([this] { showNextWarMessage(); })));
}

void BattleStage::showNextWarMessage() {
    if (!m_warMessages.empty()) m_warMessages.erase(m_warMessages.begin());
    // The bar stays up between queued messages and hides after the last; the next queueWarMessage
    // shows it again.
    if (m_warMessages.empty()) {
        m_warMessageBar->setVisible(false);
        return;
    }
    debrisRun();
}
