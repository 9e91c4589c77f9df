#pragma once
#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"

// What a fired general skill did.
enum SkillType : int {
    eSkillType_HitOneSquad = 0,
    eSkillType_HitAllSquads = 1,
    eSkillType_HealGenerals = 2,
    eSkillType_AddMyAttack = 3,
    eSkillType_ReduceEnemyAttack = 4,
    eSkillType_AddMyDefence = 5,
    eSkillType_ReduceEnemyDefence = 6,
};

// Told of every number a fired general skill produces.
class GeneralSkillProtocol {
public:
    virtual ~GeneralSkillProtocol() = default;
    virtual void onGeneralSkill(SquadType squad, GENERAL_TYPES general, BigInteger amount, SkillType kind) = 0;
};
