#pragma once
#include "Common/GameTypes.h"

// The battle buffs some generals bring onto the field. Least form until the fighting screen's
// buffs are built: no side is ever invincible, sped up or attack-boosted, the buffs' entries do
// nothing, and the one-off strikes are the unit registry's own.
class BuffManager {
public:
    static BuffManager* getInstance();
    static void destroyInstance();

    void enterInvincibleState(SOLDIER_SIDE) {}
    void exitInvincibleState(SOLDIER_SIDE) {}
    bool isInvincibleState(SOLDIER_SIDE) const { return false; }
    void enterAtkUp(SOLDIER_SIDE) {}
    void exitAtkUp(SOLDIER_SIDE) {}
    float getAtkUpMultiValue(SOLDIER_SIDE) const { return 1.0f; }
    void enterSpeedUp(SOLDIER_SIDE) {}
    void exitSpeedUp(SOLDIER_SIDE) {}
    bool isInSpeedUp(SOLDIER_SIDE) const { return false; }

    void killHalfOfArcher();
    void killHalfOfCavalry();
    void killHalfOfInfantry();
    void killAllGenerals();

private:
    BuffManager() = default;
};
