#include "Generals/UnlockGenerallayer.h"

UnlockGenerallayer* UnlockGenerallayer::create(GENERAL_TYPES general) { return s2d::create<UnlockGenerallayer>(general); }

bool UnlockGenerallayer::init(GENERAL_TYPES general) {
    general_ = general;
    return StandInPopupLayer::init();
}
