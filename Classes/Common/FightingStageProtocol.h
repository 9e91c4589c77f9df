#pragma once

class BattleStage;

// The battle host's delegate (the main screen): told when a fighting screen opens over the map
// and before one is removed.
class FightingStageProtocol {
public:
    virtual ~FightingStageProtocol() = default;
    virtual void onFightingStageOpen(BattleStage* stage) = 0;
    virtual void onFightingStageClose(BattleStage* stage) = 0;
    virtual void onTouchCityButton(BattleStage* stage) = 0;
};
