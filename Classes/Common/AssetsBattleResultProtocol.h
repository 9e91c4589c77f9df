#pragma once

// Told when a battle's result is known.
class AssetsBattleResultProtocol {
public:
    virtual ~AssetsBattleResultProtocol() = default;
    virtual void onBattleResult(bool won) = 0;
};
