#pragma once
#include "Common/GameTypes.h"

class FightingStage;

// The battle host as the fighting screen sees it: handed over with `startFighting`. The screen
// calls it only when the clock of a timed battle runs out. Nobody deletes a host through it.
class FightingStageBackProtocol {
public:
    virtual void createBattleResult(BattleResultType type) = 0;
    virtual void onBackButtonTouched(FightingStage* stage) = 0;
    // The clock of a timed battle reached 0: lost in a battle of mode 1, won in one of mode 2.
    virtual void onBattleTimeOut(FightingStage* stage, bool won) = 0;

protected:
    ~FightingStageBackProtocol() = default;
};
