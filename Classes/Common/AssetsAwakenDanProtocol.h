#pragma once
#include "GamePlayData/BigInteger.h"

// Told of every change of the awakening pills.
class AssetsAwakenDanProtocol {
public:
    virtual ~AssetsAwakenDanProtocol() = default;
    virtual void onAssetsAwakenDanNumberUpdated(BigInteger pills) = 0;
};
