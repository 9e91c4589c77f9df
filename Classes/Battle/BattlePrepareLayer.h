#pragma once
#include "Common/StandInPopupLayer.h"
#include "Data/GameDataRecords.h"

// The battle-preparation dialog. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class BattlePrepareLayer : public StandInPopupLayer {
public:
    static BattlePrepareLayer* create(CityInfo city);
    using StandInPopupLayer::init;
    bool init(CityInfo city);
    const CityInfo& getCity() const { return city_; }
    std::string getTypeName() const override { return "BattlePrepareLayer"; }

private:
    CityInfo city_{};
};
