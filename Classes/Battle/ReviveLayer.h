#pragma once
#include "Battle/BuyVictoryLayer.h"

// The revive offer (7): the one-key victory offer whose close button gives the running battle
// up as lost. No screen asks for it; the dispatcher can build it.
class ReviveLayer : public BuyVictoryLayer {
public:
    static ReviveLayer* create();
    std::string getTypeName() const override { return "ReviveLayer"; }

protected:
    float winButtonHeight() const override;
    void onClosedDuringFight() override;
};
