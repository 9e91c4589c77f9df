#include "Store/RecommendGiftLayer.h"

RecommendGiftLayer* RecommendGiftLayer::create(int kind) { return s2d::create<RecommendGiftLayer>(kind); }

bool RecommendGiftLayer::init(int kind) {
    kind_ = kind;
    return StandInPopupLayer::init();
}
