/*
 * Sets up a rider: it files the placement under the cavalry arm, then draws the strike interval
 * and figure bundles from the game data, leaving the rest to MeleeSoldier.
 */
#include "Battle/BattleStage/FightingStage/Soldier/SoldierCavalry.h"

#include "GamePlayData/GamePlayData.h"

namespace {
constexpr const char* kFirstFrame = "battle_ani_riderofgreen_idle1.png";
// One value for every rider, handed out by reference through movingSpeed() and put back to -1 by
// forgetMovingSpeed().
float g_movingSpeed = -1.0f;
}  // namespace

SoldierCavalry* SoldierCavalry::create(SOLDIER_PLACEMENT* placement) { return s2d::create<SoldierCavalry>(placement); }

bool SoldierCavalry::init(SOLDIER_PLACEMENT* placement) { return initMelee(placement, kFirstFrame, eSoldierType_Cavalry); }

void SoldierCavalry::initData(SOLDIER_PLACEMENT* placement) {
    // Must come first: the data lookup below reads m_placement.
    initPlacement(*placement, eSoldierType_Cavalry);
    prepareDataBeforeFighting();
}

void SoldierCavalry::prepareDataBeforeFighting() {
    GamePlayData* data = GamePlayData::getInstance();
    const CavalryData record =
        isGeneral() ? data->getCavalryGeneralData(m_placement.generalId, m_placement.side) : data->getCavalryData();
    m_attackInterval = record.attackInterval;
    loadFigures(record.ownBundle, record.enemyBundle);
}

float& SoldierCavalry::movingSpeed() const { return g_movingSpeed; }

void SoldierCavalry::forgetMovingSpeed() { g_movingSpeed = -1.0f; }
