#pragma once
#include "Common/StandInPopupLayer.h"
#include "s2d/Types.h"

// The line-up screen. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class DoubtfulLayer : public StandInPopupLayer {
public:
    static DoubtfulLayer* create(s2d::Size size);
    using StandInPopupLayer::init;
    bool init(s2d::Size size);
    const s2d::Size& getSize() const { return size_; }
    std::string getTypeName() const override { return "DoubtfulLayer"; }

private:
    s2d::Size size_{};
};
