/*
 * Shows the panel for a lack of coins: it builds one exchange row per id at the panel's own row
 * width, leaves the assembly and closing to ShortfallPanel, and keeps the panel for the pop-in.
 */
#include "Store/CoinsExchangeLayer.h"

#include <vector>

#include "Common/PopInPanel.h"
#include "Store/ExchangeItem.h"
#include "Store/ShortfallPanel.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr const char* kTitle = "金币不足";
constexpr int kRowIds[] = {1, 2};  // coins, many coins
}  // namespace

CoinsExchangeLayer* CoinsExchangeLayer::create() { return s2d::create<CoinsExchangeLayer>(); }

bool CoinsExchangeLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayer();
    return true;
}

void CoinsExchangeLayer::initLayer() {
    const float width = ShortfallPanel::rowWidth();
    std::vector<s2d::Node*> rows;
    for (int id : kRowIds) rows.push_back(ExchangeItem::createWithContentWidth(id, width));
    panel_ = ShortfallPanel::build(this, kTitle, rows, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
}

void CoinsExchangeLayer::onEnter() {
    s2d::Layer::onEnter();
    // Entering again, for instance after a scene above is popped, must not replay the pop-in.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void CoinsExchangeLayer::toggleCloseButton(s2d::Ref*) { ShortfallPanel::close(this); }
