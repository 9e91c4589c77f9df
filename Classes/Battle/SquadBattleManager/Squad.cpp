/*
 * Fills one lane with units through the grid and keeps them in a soldier list and a general list.
 * Preparation comes first: it stores the grid that later arrivals are placed on and branches by
 * side, the player's line-up coming from SquadFormationManager and the enemy's from the level
 * record. Skill damage then works through both lists, while onSoldierDied takes units out of them.
 * clear() empties the lists and raises notPrepared_, which keeps a strike from reaching the
 * generals.
 */
#include "Battle/SquadBattleManager/Squad.h"

#include <algorithm>

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/SkeletonNode.h"

namespace {
constexpr int kSlotCount = 12;
constexpr int kGeneralsOnlyMode = 3;
constexpr int kNoSoldiersTutorialStep = 1;
// Units joining during the fight enter at these fractions of the grid's width.
constexpr float kOwnEntryX = 0.05f;
constexpr float kEnemyEntryX = 0.95f;
constexpr const char* kArrivalSkeletonJson = "attacked_sound.json";
constexpr const char* kArrivalSkeletonAtlas = "attacked_sound.atlas";
constexpr float kArrivalSkeletonScale = 1.5f;
constexpr float kArrivalSkeletonTimeScale = 0.5f;

// Wraps the index so that more units than slots still get a place: with 12 slots, i = 13 gives
// slot 1. An empty list gives a default position, which also avoids a remainder by zero.
const s2d::Vec2& slot(const std::vector<s2d::Vec2>& slots, int i) {
    static const s2d::Vec2 none;
    return slots.empty() ? none : slots[static_cast<size_t>(i) % slots.size()];
}
}  // namespace

Squad* Squad::create(SquadType lane, SOLDIER_SIDE side, LevelInfo level) {
    return s2d::create<Squad>(lane, side, std::move(level));
}

bool Squad::init(SquadType lane, SOLDIER_SIDE side, LevelInfo level) {
    if (!s2d::Node::init()) return false;
    lane_ = lane;
    side_ = side;
    level_ = std::move(level);
    return true;
}

Squad::~Squad() { clear(); }

void Squad::prepareBattle(FightingStageGrid* grid) {
    notPrepared_ = false;
    // The grid must be held before the lane routines run, since they use grid_ without a check of
    // their own.
    grid_.reset(grid);
    if (grid == nullptr) return;
    if (side_ == eSoldierSide_Player) prepareOwnLane();
    else prepareEnemyLane();
}

void Squad::prepareOwnLane() {
    const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(lane_);
    // Without a general the lane gets no soldiers either, because their arm comes from the
    // general's record.
    if (general == eGeneralType_None) return;
    const MyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general);
    const auto ownArm = static_cast<SOLDIER_TYPES>(overview.ownArm);
    const auto soldierArm = static_cast<SOLDIER_TYPES>(overview.soldierArm);
    generals_.pushBack(grid_->addMyNewGeneral(general, ownArm, lane_, grid_->getMyGeneralPosition(lane_)));
    if (SquadBattleManager::getInstance()->getCurrentBattleMode() == kGeneralsOnlyMode) return;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The number follows the archive's level for this arm, except at the tutorial step, where 0
    // makes the loop below place nobody.
    const int count = archive->getTutorialCount() == kNoSoldiersTutorialStep
                          ? 0
                          : SoldierDataHelper::getInstance()
                                ->getSoldierBaseData(soldierArm, archive->getSoldierLevel(soldierArm))
                                .soldiersPerLane;
    const std::vector<s2d::Vec2>& slots = grid_->getMySoldierPositions(lane_);
    for (int i = 0; i < count; ++i) {
        soldiers_.pushBack(grid_->addNewSoldier(soldierArm, lane_, slot(slots, i), eSoldierSide_Player));
    }
}

void Squad::prepareEnemyLane() {
    const auto lane = static_cast<size_t>(lane_);
    // The arrays are read for lanes 0 to 2 only; another lane gets -1 and leaves at the test
    // below, as does a listed level of zero or less.
    const int id = lane < 3 ? level_.enemyGeneralIds[lane] : -1;
    const int level = lane < 3 ? level_.enemyGeneralLevels[lane] : -1;
    if (id <= 0 || level <= 0) return;
    const EnemyGeneralOverviewData& overview = GeneralDataHelper::getInstance()->getEnemyGeneralOverviewData(id);
    const auto ownArm = static_cast<SOLDIER_TYPES>(overview.ownArm);
    const auto soldierArm = static_cast<SOLDIER_TYPES>(overview.soldierArm);
    generals_.pushBack(grid_->addEnemyNewGeneral(id, ownArm, lane_, grid_->getEnemyGeneralPosition(lane_), false));
    if (SquadBattleManager::getInstance()->getCurrentBattleMode() == kGeneralsOnlyMode) return;
    int count = 0;
    // The count list can be too short for this lane; the general then stands without soldiers.
    if (lane < level_.enemySoldiers.size()) {
        count = level_.enemySoldiers[lane];
    } else {
        s2d::logWarning("Squad: level %d lists no soldier count for lane %zu, placing none", level_.levelId, lane);
    }
    const std::vector<s2d::Vec2>& slots = grid_->getEnemySoldierPositions(lane_);
    for (int i = 0; i < count; ++i) {
        soldiers_.pushBack(grid_->addNewSoldier(soldierArm, lane_, slot(slots, i), eSoldierSide_Enemy));
    }
}

// The arm comes from the general now set for the lane passed in, while the units join this squad's
// own list. The whole group shares one x and takes its heights from the slots: on a grid 1000 wide
// they enter at 50.
void Squad::addNormalSoldier(SquadType lane, int count) {
    if (!grid_) return;
    const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(lane);
    if (general == eGeneralType_None) return;
    const auto arm =
        static_cast<SOLDIER_TYPES>(GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general).soldierArm);
    const std::vector<s2d::Vec2>& slots = grid_->getMySoldierPositions(lane);
    const float x = grid_->getContentSize().width * kOwnEntryX;
    for (int i = 0; i < count; ++i) {
        BaseSoldier* soldier = grid_->addNewSoldier(arm, lane, s2d::Vec2(x, slot(slots, i).y), eSoldierSide_Player);
        if (soldier == nullptr) continue;
        soldiers_.pushBack(soldier);
        auto* arrival = s2d::SkeletonNode::createWithFile(kArrivalSkeletonJson, kArrivalSkeletonAtlas, kArrivalSkeletonScale);
        // The soldier is already listed, so a missing skeleton costs only the arrival effect.
        if (arrival == nullptr) continue;
        arrival->setTimeScale(kArrivalSkeletonTimeScale);
        arrival->setAnimation(0, s2d::SkeletonNode::kDefaultAnimationName, false);
        arrival->setPosition(soldier->getContentSize().width / 2, soldier->getContentSize().height / 2);
        soldier->addChild(arrival);
    }
}

// Uses this squad's own lane, whatever lane is passed, and a random height. On a grid 1000 by 600,
// a draw of 0.25 puts the general at (50, 150).
void Squad::addOurGeneral(SquadType, GENERAL_TYPES general) {
    if (!grid_ || general == eGeneralType_None) return;
    const auto ownArm = static_cast<SOLDIER_TYPES>(GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general).ownArm);
    const s2d::Size size = grid_->getContentSize();
    const auto r = static_cast<float>(s2d::Random::getInstance()->unitClosed());
    generals_.pushBack(grid_->addMyNewGeneral(general, ownArm, lane_, s2d::Vec2(size.width * kOwnEntryX, size.height * r)));
}

void Squad::addEnemyGeneral(SquadType) {
    if (!grid_) return;
    // Ids and levels are paired by position, so the shorter list sets the limit: three ids with
    // two levels bring in at most two generals.
    const size_t count = std::min(level_.reinforcementIds.size(), level_.reinforcementLevels.size());
    const s2d::Size size = grid_->getContentSize();
    for (size_t i = 0; i < count; ++i) {
        const int id = level_.reinforcementIds[i];
        if (id <= 0 || level_.reinforcementLevels[i] <= 0) continue;
        const auto ownArm = static_cast<SOLDIER_TYPES>(GeneralDataHelper::getInstance()->getEnemyGeneralOverviewData(id).ownArm);
        const auto r = static_cast<float>(s2d::Random::getInstance()->unitClosed());
        generals_.pushBack(
            grid_->addEnemyNewGeneral(id, ownArm, lane_, s2d::Vec2(size.width * kEnemyEntryX, size.height * r), true));
    }
}

void Squad::showSkillHurt(BaseSoldier* soldier) {
    soldier->setState(soldier->getType() == eSoldierType_Cavalry ? eSoldierState_CavalrySkillHurt
                                                                 : eSoldierState_SkillHurt);
}

// Each soldier is struck with the whole remaining pool, which then shrinks by the HP held before
// the strike. With a pool of 100 and soldiers at 60 and 70, the first meets 100, the second 40,
// and the pool ends at -30, so nothing reaches the generals. Soldiers after that point still show
// the hurt state.
void Squad::attEnemyForOneSquad(BigInteger damage) {
    BigInteger pool = std::move(damage);
    // The loop runs over a copy, so units that onSoldierDied erases during a strike cannot upset
    // the iteration.
    const s2d::Vector<BaseSoldier*> soldiers(soldiers_);
    for (BaseSoldier* soldier : soldiers) {
        showSkillHurt(soldier);
        if (pool > 0) {
            const BigInteger before = soldier->getHP();
            soldier->beAttackedByAtk(pool);
            pool -= before;
        }
    }
    // If clear() ran during the loop above, the flag is set again and the strike ends here.
    if (notPrepared_ || pool <= 0) return;
    const s2d::Vector<BaseSoldier*> generals(generals_);
    for (BaseSoldier* general : generals) {
        // The pool is not reduced between generals: with 40 left, each one still alive is struck
        // with 40.
        if (general->getHP() > 0) general->beAttackedByAtk(pool);
    }
}

// Nothing is used up here, unlike in the single-squad strike: each living unit meets the full
// damage.
void Squad::attEnemyForAllSquad(BigInteger damage) {
    const s2d::Vector<BaseSoldier*> soldiers(soldiers_);
    for (BaseSoldier* soldier : soldiers) {
        showSkillHurt(soldier);
        if (soldier->getHP() > 0) soldier->beAttackedByAtk(damage);
    }
    if (notPrepared_) return;
    const s2d::Vector<BaseSoldier*> generals(generals_);
    for (BaseSoldier* general : generals) {
        if (general->getHP() > 0) general->beAttackedByAtk(damage);
    }
}

void Squad::onSoldierDied(BaseSoldier* unit) {
    if (unit == nullptr) return;
    if (unit->isGeneral()) generals_.eraseObject(unit);
    else soldiers_.eraseObject(unit);
}

void Squad::clear() {
    notPrepared_ = true;
    soldiers_.clear();
    generals_.clear();
}
