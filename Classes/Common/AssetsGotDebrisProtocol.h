#pragma once

// Told when a city grants fragments of one of the player's generals.
class AssetsGotDebrisProtocol {
public:
    virtual ~AssetsGotDebrisProtocol() = default;
    virtual void onBattleGotDebris(int general) = 0;
};
