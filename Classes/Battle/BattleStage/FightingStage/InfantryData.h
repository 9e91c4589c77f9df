#pragma once
#include <string>

#include "Battle/BattleStage/FightingStage/SoldierBattleAnimationBundle.h"

// The arm record of the battle's infantry: plain soldiers share the catalogue's record, each
// general gets its own.
struct InfantryData {
    std::string name;  // a general's name; empty for plain soldiers
    float attackInterval = 0.7f;  // seconds
    SoldierBattleAnimationBundle ownBundle;    // the player's units and every general
    SoldierBattleAnimationBundle enemyBundle;  // the enemy's plain soldiers
};
