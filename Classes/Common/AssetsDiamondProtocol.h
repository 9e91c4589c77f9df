#pragma once
#include "GamePlayData/BigInteger.h"

// Told of every change of the diamonds.
class AssetsDiamondProtocol {
public:
    virtual ~AssetsDiamondProtocol() = default;
    virtual void onAssetsDiamondNumberUpdated(BigInteger diamonds) = 0;
};
