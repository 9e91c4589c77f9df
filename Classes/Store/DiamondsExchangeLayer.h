#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Scale9Sprite;
}

// The diamond-shortage popup (15), opened wherever a diamond price cannot be paid: two of the
// store's diamond packs, granted at once through the grant dispatcher. The popup does not react to
// the grant and stays open until closed.
class DiamondsExchangeLayer : public s2d::Layer {
public:
    static DiamondsExchangeLayer* create();
    bool init() override;
    void onEnter() override;

    void initLayer();
    void toggleCloseButton(s2d::Ref* sender);

    s2d::Scale9Sprite* getPanel() const { return panel_; }
    std::string getTypeName() const override { return "DiamondsExchangeLayer"; }

private:
    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
};
