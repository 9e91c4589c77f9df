/*
 * Sets up a foot soldier: it files the placement under the infantry arm, then draws the strike
 * interval and figure bundles from the game data, leaving the rest to MeleeSoldier.
 */
#include "Battle/BattleStage/FightingStage/Soldier/SoldierInfantry.h"

#include "GamePlayData/GamePlayData.h"

namespace {
constexpr const char* kFirstFrame = "battle_ani_footmanofidle1.png";
// One value for every foot soldier, separate from the cavalry's; movingSpeed() returns a
// reference, so a caller can write it.
float g_movingSpeed = -1.0f;
}  // namespace

SoldierInfantry* SoldierInfantry::create(SOLDIER_PLACEMENT* placement) { return s2d::create<SoldierInfantry>(placement); }

bool SoldierInfantry::init(SOLDIER_PLACEMENT* placement) { return initMelee(placement, kFirstFrame, eSoldierType_Infantry); }

void SoldierInfantry::initData(SOLDIER_PLACEMENT* placement) {
    initPlacement(*placement, eSoldierType_Infantry);
    prepareDataBeforeFighting();
}

void SoldierInfantry::prepareDataBeforeFighting() {
    GamePlayData* data = GamePlayData::getInstance();
    // A general's record depends on id and side, plain soldiers share one.
    const InfantryData record =
        isGeneral() ? data->getInfantryGeneralData(m_placement.generalId, m_placement.side) : data->getInfantryData();
    m_attackInterval = record.attackInterval;
    loadFigures(record.ownBundle, record.enemyBundle);
}

float& SoldierInfantry::movingSpeed() const { return g_movingSpeed; }

void SoldierInfantry::forgetMovingSpeed() { g_movingSpeed = -1.0f; }
