#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Scale9Sprite;
}

// The coin-shortage popup (29), opened where a coin price cannot be paid: the store's two coin
// exchanges. A row short of diamonds opens the diamond shortage on top of this one.
class CoinsExchangeLayer : public s2d::Layer {
public:
    static CoinsExchangeLayer* create();
    bool init() override;
    void onEnter() override;

    void initLayer();
    void toggleCloseButton(s2d::Ref* sender);

    s2d::Scale9Sprite* getPanel() const { return panel_; }
    std::string getTypeName() const override { return "CoinsExchangeLayer"; }

private:
    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
};
