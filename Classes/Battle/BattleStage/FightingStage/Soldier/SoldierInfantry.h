#pragma once
#include "Battle/BattleStage/FightingStage/Soldier/MeleeSoldier.h"

// The infantry arm: foot soldiers and generals who fight on foot; a strike every 0.7 s.
class SoldierInfantry : public MeleeSoldier {
public:
    static SoldierInfantry* create(SOLDIER_PLACEMENT* placement);
    using MeleeSoldier::init;
    bool init(SOLDIER_PLACEMENT* placement);
    void initData(SOLDIER_PLACEMENT* placement);
    void prepareDataBeforeFighting() override;
    std::string getTypeName() const override { return "SoldierInfantry"; }

    static void forgetMovingSpeed();

protected:
    float& movingSpeed() const override;
};
