#include "Generals/RefundLayer.h"

RefundLayer* RefundLayer::create(GENERAL_TYPES general, int slot) { return s2d::create<RefundLayer>(general, slot); }

bool RefundLayer::init(GENERAL_TYPES general, int slot) {
    general_ = general;
    slot_ = slot;
    return StandInPopupLayer::init();
}
