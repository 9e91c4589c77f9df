#include "Map/DefenceLayer.h"

DefenceLayer* DefenceLayer::create(CityInfo city) { return s2d::create<DefenceLayer>(city); }

bool DefenceLayer::init(CityInfo city) {
    city_ = city;
    return StandInPopupLayer::init();
}
