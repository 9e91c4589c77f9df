#pragma once

// Told by the unit registry how many enemy units are alive, and when the player's side is gone.
class AliveSoldierCountsProtocol {
public:
    virtual ~AliveSoldierCountsProtocol() = default;
    virtual void onAliveEnemySoldierTotalNum(int count) = 0;
    virtual void onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals() = 0;
};
