#pragma once
#include "Common/StandInPopupLayer.h"
#include "Data/GameDataRecords.h"

// The city defence screen. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class DefenceLayer : public StandInPopupLayer {
public:
    static DefenceLayer* create(CityInfo city);
    using StandInPopupLayer::init;
    bool init(CityInfo city);
    const CityInfo& getCity() const { return city_; }
    std::string getTypeName() const override { return "DefenceLayer"; }

private:
    CityInfo city_{};
};
