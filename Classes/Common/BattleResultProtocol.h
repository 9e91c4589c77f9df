#pragma once
#include "Common/GameTypes.h"

class BattleResult;

// Told by the result banner when it has played, with the result it showed. Nobody deletes a
// listener through it.
class BattleResultProtocol {
public:
    virtual void onBattleRsultRemove(BattleResult* banner, BattleResultType type) = 0;

protected:
    ~BattleResultProtocol() = default;
};
