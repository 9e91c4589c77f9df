#pragma once

// Told when a city's battle is prepared.
class AssetsBattlePrepareAttackProtocol {
public:
    virtual ~AssetsBattlePrepareAttackProtocol() = default;
    virtual void onLevelPrepareAttack(int level, bool normal) = 0;
};
