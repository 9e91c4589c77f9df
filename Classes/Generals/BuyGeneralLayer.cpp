#include "Generals/BuyGeneralLayer.h"

BuyGeneralLayer* BuyGeneralLayer::create(GENERAL_TYPES general) { return s2d::create<BuyGeneralLayer>(general); }

bool BuyGeneralLayer::init(GENERAL_TYPES general) {
    general_ = general;
    return StandInPopupLayer::init();
}
