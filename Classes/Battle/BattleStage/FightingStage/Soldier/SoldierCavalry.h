#pragma once
#include "Battle/BattleStage/FightingStage/Soldier/MeleeSoldier.h"

// The cavalry arm: riders and generals who fight as riders; a strike every second.
class SoldierCavalry : public MeleeSoldier {
public:
    static SoldierCavalry* create(SOLDIER_PLACEMENT* placement);
    using MeleeSoldier::init;
    bool init(SOLDIER_PLACEMENT* placement);
    void initData(SOLDIER_PLACEMENT* placement);
    void prepareDataBeforeFighting() override;
    std::string getTypeName() const override { return "SoldierCavalry"; }

    static void forgetMovingSpeed();

protected:
    float& movingSpeed() const override;
};
