#pragma once
#include "GamePlayData/BigInteger.h"

// Told of the prestige at most once a clock second.
class AssetsPrestigeProtocol {
public:
    virtual ~AssetsPrestigeProtocol() = default;
    virtual void onAssetsPrestigeNumberUpdated(BigInteger prestige) = 0;
};
