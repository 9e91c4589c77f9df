#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Scale9Sprite;
}

// The awaken-pill shortage popup (41), opened by the awakening button when the pills do not
// suffice: the store's two pill exchanges. A row short of diamonds opens the diamond shortage on top.
class AwakenExchangeLayer : public s2d::Layer {
public:
    static AwakenExchangeLayer* create();
    bool init() override;
    void onEnter() override;

    void initLayer();
    void toggleCloseButton(s2d::Ref* sender);

    s2d::Scale9Sprite* getPanel() const { return panel_; }
    std::string getTypeName() const override { return "AwakenExchangeLayer"; }

private:
    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
};
