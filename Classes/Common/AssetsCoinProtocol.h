#pragma once
#include "GamePlayData/BigInteger.h"

// Told of every change of the coin balance, then of the yield per second.
class AssetsCoinProtocol {
public:
    virtual ~AssetsCoinProtocol() = default;
    virtual void onAssetsCoinNumberUpdated(BigInteger balance) = 0;
    virtual void onAssetsCoinYieldSpeedUpdated(BigInteger yieldPerSecond) = 0;
};
