#pragma once
#include "GamePlayData/BigInteger.h"

// Told of every change of the morale.
class AssetsPeopleProtocol {
public:
    virtual ~AssetsPeopleProtocol() = default;
    virtual void onAssetsPeopleNumberUpdated(BigInteger people) = 0;
};
