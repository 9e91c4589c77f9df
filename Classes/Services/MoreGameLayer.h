#pragma once
#include "Common/StandInPopupLayer.h"

class MoreGameLayerDelegate;

// The more-games popup. Stand-in until its screen is built: a popup that keeps what it
// was opened with and closes itself through the dispatcher.
class MoreGameLayer : public StandInPopupLayer {
public:
    static MoreGameLayer* create(MoreGameLayerDelegate* delegate);
    using StandInPopupLayer::init;
    bool init(MoreGameLayerDelegate* delegate);
    MoreGameLayerDelegate* getDelegate() const { return delegate_; }
    std::string getTypeName() const override { return "MoreGameLayer"; }

private:
    MoreGameLayerDelegate* delegate_{};
};
