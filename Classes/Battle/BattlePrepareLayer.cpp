#include "Battle/BattlePrepareLayer.h"

BattlePrepareLayer* BattlePrepareLayer::create(CityInfo city) { return s2d::create<BattlePrepareLayer>(city); }

bool BattlePrepareLayer::init(CityInfo city) {
    city_ = city;
    return StandInPopupLayer::init();
}
