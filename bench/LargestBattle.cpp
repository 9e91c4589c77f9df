/*
 * Sets up a battle at full strength in steps that callers run in order. The constructor writes the
 * archive and formation, picks the level and starts the harness; the static helpers then work on
 * the shared battle singletons, first sending in the idle generals and then refilling the enemy
 * side to a wanted head count.
 */
#include "LargestBattle.h"

#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/SpriteFrameCache.h"

LargestBattle::LargestBattle(const std::string& folder) : folder_(folder) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setTutorialCount(26);
    for (int g = 0; g <= kLastGeneral; ++g) archive->setGeneralBuy(static_cast<GENERAL_TYPES>(g), 1);
    for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
        archive->setSoldierLevel(arm, 201);
    }
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    for (int lane = 0; lane < 3; ++lane) formation->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(lane));
    // Takes the first level from 321 up whose first reinforcement id is above zero; the empty test
    // must come first, since index 0 of an empty list is undefined. The level is copied, so
    // level() does not depend on the catalogue's own record.
    for (int id = 321;; ++id) {
        const LevelInfo& candidate = GamePlayData::getInstance()->getLevelInfo(id);
        if (!candidate.reinforcementIds.empty() && candidate.reinforcementIds[0] > 0) {
            level_ = candidate;
            break;
        }
    }
    harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768), s2d::testkit::Harness::kStep60fps);
    s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
    for (const char* name : {"battle_ani_archerofgreen_attack1.png", "battle_ani_riderofgreen_idle1.png",
                             "battle_ani_footmanofidle1.png"}) {
        frames->setPlaceholderSizeFor(name, s2d::Size(64, 64));
    }
    frames->setPlaceholderSizeFor("ui_zhugongneng_di.png", s2d::Size(640, 120));
    AnimationManager::getInstance()->addBattleSoldierAnimation();
    harness_->runScene();
}

LargestBattle::~LargestBattle() { harness_.reset(); }

void LargestBattle::sendEveryoneIn() {
    SquadBattleManager* squads = SquadBattleManager::getInstance();
    int lane = 0;
    // Generals 0 to 2 already lead the lanes, so the count starts at 3: general 3 joins lane 0, 4
    // lane 1, 5 lane 2, 6 lane 0 again, six to a lane by general 20.
    for (int g = 3; g <= kLastGeneral; ++g) {
        squads->addOurGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(g));
        lane = (lane + 1) % 3;
    }
    squads->addEnemyReinforcementsGeneral(eSquadType_1);
}

size_t LargestBattle::unitsOnField() {
    size_t units = 0;
    for (SOLDIER_SIDE side : {eSoldierSide_Player, eSoldierSide_Enemy}) {
        for (int lane = 0; lane < 3; ++lane) {
            units += SoldierManager::getInstance()->getSoldiers(side, static_cast<SquadType>(lane)).size();
        }
    }
    return units;
}

void LargestBattle::topUpEnemies(FightingStageGrid* grid, size_t count) {
    // The field is recounted before each addition, so a field already at the count gets nothing.
    for (size_t i = 0; unitsOnField() < count; ++i) {
        const auto lane = static_cast<SquadType>(i % 3);
        // i runs across the lanes first: 0, 1 and 2 take slot 0 of each lane, 3 takes slot 1 of
        // lane 0, and 36 is back at slot 0.
        grid->addNewSoldier(eSoldierType_Infantry, lane, grid->getEnemySoldierPositions(lane)[i / 3 % 12], eSoldierSide_Enemy);
    }
}
