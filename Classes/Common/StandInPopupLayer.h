#pragma once
#include "s2d/Layer.h"

// The common base of the popups whose screens are not built yet: an empty popup with a close
// button in its top right corner that closes it through the dispatcher.
class StandInPopupLayer : public s2d::Layer {
public:
    bool init() override;
    virtual void toggleCloseButton(s2d::Ref* sender);
};
