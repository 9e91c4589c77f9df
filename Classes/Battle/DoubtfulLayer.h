#pragma once
#include "Common/StandInPopupLayer.h"
#include "s2d/Types.h"

// The line-up screen. Stand-in until its screen is built: a fight button fills the empty lanes
// of the line-up with bought generals in number order, closes the popup and starts the fight;
// the close button retreats.
class DoubtfulLayer : public StandInPopupLayer {
public:
    static DoubtfulLayer* create(s2d::Size size);
    using StandInPopupLayer::init;
    bool init(s2d::Size size);
    const s2d::Size& getSize() const { return size_; }
    std::string getTypeName() const override { return "DoubtfulLayer"; }

    void toggleFightingButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender) override;

    // Where the fight button sits, in window coordinates.
    static constexpr float kFightButtonX = 256.0f;
    static constexpr float kFightButtonY = 200.0f;

private:
    static void fillEmptyLanes();

    s2d::Size size_{};
};
