#pragma once
#include "Common/StandInPopupLayer.h"
#include "Common/SceneManager.h"

// The general-fragment popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class DebrisLayer : public StandInPopupLayer {
public:
    static DebrisLayer* create(GENERALDEBRISDATA data);
    using StandInPopupLayer::init;
    bool init(GENERALDEBRISDATA data);
    const GENERALDEBRISDATA& getData() const { return data_; }
    std::string getTypeName() const override { return "DebrisLayer"; }

private:
    GENERALDEBRISDATA data_{};
};
