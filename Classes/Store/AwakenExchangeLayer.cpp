/*
 * Fills the shared shortage panel with two store exchange rows, both made to the width that panel
 * asks for, and closes through the same helper. The panel is built in init, and its entrance plays
 * when the layer enters the scene.
 */
#include "Store/AwakenExchangeLayer.h"

#include <vector>

#include "Common/PopInPanel.h"
#include "Store/ExchangeItem.h"
#include "Store/ShortfallPanel.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr const char* kTitle = "觉醒丹不足";
constexpr int kRowIds[] = {4, 5};  // pills, many pills
}  // namespace

AwakenExchangeLayer* AwakenExchangeLayer::create() { return s2d::create<AwakenExchangeLayer>(); }

bool AwakenExchangeLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayer();
    return true;
}

void AwakenExchangeLayer::initLayer() {
    const float width = ShortfallPanel::rowWidth();
    std::vector<s2d::Node*> rows;
    for (int id : kRowIds) rows.push_back(ExchangeItem::createWithContentWidth(id, width));
    panel_ = ShortfallPanel::build(this, kTitle, rows, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
}

void AwakenExchangeLayer::onEnter() {
    s2d::Layer::onEnter();
    // A node can enter a scene more than once; only the first entry plays the animation.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void AwakenExchangeLayer::toggleCloseButton(s2d::Ref*) { ShortfallPanel::close(this); }
