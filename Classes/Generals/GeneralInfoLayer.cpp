#include "Generals/GeneralInfoLayer.h"

GeneralInfoLayer* GeneralInfoLayer::create(GENERAL_TYPES general) { return s2d::create<GeneralInfoLayer>(general); }

bool GeneralInfoLayer::init(GENERAL_TYPES general) {
    general_ = general;
    return StandInPopupLayer::init();
}
