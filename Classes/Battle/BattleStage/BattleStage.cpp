#include "Battle/BattleStage/BattleStage.h"

#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/ForcesWarManager.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kCityPicture = "ui_ditu_chengchi.png";
constexpr const char* kStartFighting = "NC_START_FIGHTING";
constexpr const char* kBackDoubtful = "NC_BACK_DOUBTFUL";
constexpr int kFightingStageZOrder = 100;
constexpr const char* kResultKey = "BattleStage.result";
constexpr const char* kDebrisButtonPicture = "ui_zhanbao_zhanbaoN.png";
constexpr const char* kDebrisButtonPressedPicture = "ui_zhanbao_zhanbaoP.png";
constexpr const char* kUnreadDotPicture = "ui_zhanbao_yuan.png";
constexpr const char* kNewReport = "NC_NEW_DEBRIS";
constexpr int kButtonMenuZOrder = 1;
const s2d::Vec2 kUnreadDotAt(0.25f, 0.75f);  // shares of the button
constexpr float kUnreadCountScale = 0.7f;
const s2d::Color3B kUnreadCountColour(255, 255, 255);
}  // namespace

BattleStage* BattleStage::create(s2d::Size size) { return s2d::create<BattleStage>(size); }

bool BattleStage::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    SoldierManager::getInstance()->clear();
    initLayout();
    auto* city = s2d::MenuItemSprite::create(s2d::Sprite::createWithSpriteFrameName(kCityPicture),
                                             s2d::Sprite::createWithSpriteFrameName(kCityPicture),
                                             [this](s2d::Ref* sender) { toggleCityButton(sender); });
    city->setPosition(size.width / 2, size.height / 2);
    auto* menu = s2d::Menu::create({city});
    menu->setPosition(0, 0);
    addChild(menu);
    SoldierManager::getInstance()->addAliveSoldierCountsObserver(this);
    s2d::NotificationCenter* centre = s2d::NotificationCenter::getInstance();
    centre->addObserver(this, &BattleStage::onStartFight, kStartFighting);
    centre->addObserver(this, &BattleStage::onExitFight, kBackDoubtful);
    centre->addObserver(this, &BattleStage::onNewDebris, kNewReport);
    return true;
}

void BattleStage::initLayout() {
    const s2d::Size size = getContentSize();
    debrisButton_ = ScreenToolkit::pictureItem(kDebrisButtonPicture, kDebrisButtonPressedPicture,
                                               [this](s2d::Ref* sender) { onDebrisButton(sender); });
    debrisButton_->setScale(g_IMAGE_SCALE);
    const s2d::Size button = debrisButton_->getContentSize();
    debrisButton_->setPosition(size.width - button.width * 0.5f * g_IMAGE_SCALE, button.height * 0.5f * g_IMAGE_SCALE);
    debrisButton_->setVisible(!GameArchiveManager::getInstance()->getTeamOccupiedCities(eTeamType_Player).empty());
    auto* menu = s2d::Menu::create({debrisButton_});
    menu->setPosition(0, 0);
    addChild(menu, kButtonMenuZOrder);

    unreadDot_ = ScreenToolkit::frameSprite(kUnreadDotPicture);
    unreadDot_->setPosition(kUnreadDotAt.x * button.width, kUnreadDotAt.y * button.height);
    debrisButton_->addChild(unreadDot_);
    unreadCount_ = ScreenToolkit::bitmapLabel("", kUnreadCountScale, kUnreadCountColour);
    unreadCount_->setPosition(unreadDot_->getContentSize().width / 2, unreadDot_->getContentSize().height / 2);
    unreadDot_->addChild(unreadCount_);
    onNewDebris(nullptr);
}

void BattleStage::onDebrisButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Reports);
}

void BattleStage::onNewDebris(s2d::Ref*) {
    const int unread = ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber();
    unreadDot_->setVisible(unread != 0);
    unreadCount_->setString(std::to_string(unread));
}

BattleStage::~BattleStage() {
    AssetsBattle::getInstance()->removeAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
    SoldierManager::getInstance()->removeAliveSoldierCountsObserver(this);
    s2d::NotificationCenter::getInstance()->removeAllObservers(this);
}

void BattleStage::onEnter() {
    s2d::Node::onEnter();
    if (!m_isFirstEnter) return;
    m_isFirstEnter = false;
    AssetsBattle::getInstance()->addAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->addBattleResultObserver(this);
}

void BattleStage::toggleCityButton(s2d::Ref*) {
    if (m_fightingStage != nullptr) return;
    const int stage = GameArchiveManager::getInstance()->getCurrentStageID();
    LevelInfo level = GamePlayData::getInstance()->getLevelInfo(stage);
    SquadBattleManager::getInstance()->chooseEnemyGeneral(level);
    AssetsBattle::getInstance()->prepareAttackLevel(stage, true);
}

void BattleStage::onLevelPrepareAttack(int levelId, bool normal) {
    m_isResultReported = false;
    m_levelId = levelId;
    m_isNormal = normal;
    updateAttackStage(levelId);
}

void BattleStage::updateAttackStage(int levelId) {
    removeFightStage();
    m_fightingStage = FightingStage::create(getContentSize(), levelId, eFightingType_Normal, m_isNormal, 0);
    if (m_fightingStage == nullptr) return;
    m_fightingStage->setAnchorPoint(s2d::Vec2(0, 0));
    m_fightingStage->setPosition(0, 0);
    addChild(m_fightingStage, kFightingStageZOrder);
    m_fightingStage->startFighting(this);
}

void BattleStage::removeFightStage() {
    if (m_fightingStage == nullptr) return;
    FightingStage* screen = m_fightingStage;
    m_fightingStage = nullptr;
    screen->removeFromParent();
}

void BattleStage::onStartFight(s2d::Ref*) { m_isWaitingForEnemies = true; }

void BattleStage::onExitFight(s2d::Ref*) {
    SoldierManager::getInstance()->clear();
    removeFightStage();
}

void BattleStage::onAliveEnemySoldierTotalNum(int count) {
    if (m_fightingStage == nullptr) return;
    m_fightingStage->onAliveEnemySoldierTotalNum(count);
    if (count < 1 && !m_isWaitingForEnemies) reportResult(true);
    if (m_isWaitingForEnemies && count > 0) m_isWaitingForEnemies = false;
}

void BattleStage::onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() { reportResult(false); }

void BattleStage::onBackButtonTouched(FightingStage*) { reportResult(false); }

void BattleStage::onBattleTimeOut(FightingStage*, bool won) { reportResult(won); }

void BattleStage::reportResult(bool won) {
    if (m_isResultReported) return;
    m_isResultReported = true;
    if (won && m_isNormal) {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        const int city = GamePlayData::getInstance()->getLevelInfo(m_levelId).cityId;
        archive->setCurrentUnlockedLevelIndex(city, archive->getCurrentUnlockedLevelIndex(city) + 1);
    }
    AssetsBattle::getInstance()->messageBattleResultObservers(won);
}

void BattleStage::onBattleResult(bool won) {
    scheduleOnce([this, won](float) { showResult(won); }, kResultSeconds, kResultKey);
}

void BattleStage::showResult(bool won) {
    SceneManager::getInstance()->pushSceneAccountLayer(won ? eDisplayLayer_SettlementWin : eDisplayLayer_SettlementLoss,
                                                       m_levelId, m_isNormal);
    SquadBattleManager::getInstance()->stopBattle();
    SoldierManager::getInstance()->clear();
    removeFightStage();
}
