#include "Generals/BuyGeneralInfoLayer.h"

BuyGeneralInfoLayer* BuyGeneralInfoLayer::create(GENERAL_TYPES general) { return s2d::create<BuyGeneralInfoLayer>(general); }

bool BuyGeneralInfoLayer::init(GENERAL_TYPES general) {
    general_ = general;
    return StandInPopupLayer::init();
}
