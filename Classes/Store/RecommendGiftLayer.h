#pragma once
#include "Common/StandInPopupLayer.h"

// The recommended gift. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class RecommendGiftLayer : public StandInPopupLayer {
public:
    static RecommendGiftLayer* create(int kind);
    using StandInPopupLayer::init;
    bool init(int kind);
    int getKind() const { return kind_; }
    std::string getTypeName() const override { return "RecommendGiftLayer"; }

private:
    int kind_{};
};
