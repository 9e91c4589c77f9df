#pragma once

// Told when a taken city grants a general's fragments.
class AssetsGotDebrisProtocol {
public:
    virtual ~AssetsGotDebrisProtocol() = default;
    virtual void onBattleGotDebris(int general) = 0;
};
