/*
 * Builds the popup from two GoldItem rows and lets ShortfallPanel assemble, title and close it.
 * init sets panel_, which onEnter later animates, so init has to succeed before the layer enters a
 * scene.
 */
#include "Store/DiamondsExchangeLayer.h"

#include <vector>

#include "Common/PopInPanel.h"
#include "Store/GoldItem.h"
#include "Store/ShortfallPanel.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr const char* kTitle = "元宝不足";
constexpr int kRowIds[] = {103, 105};  // two of the diamond packs
}  // namespace

DiamondsExchangeLayer* DiamondsExchangeLayer::create() { return s2d::create<DiamondsExchangeLayer>(); }

bool DiamondsExchangeLayer::init() {
    if (!s2d::Layer::init()) return false;
    initLayer();
    return true;
}

void DiamondsExchangeLayer::initLayer() {
    const float width = ShortfallPanel::rowWidth();
    std::vector<s2d::Node*> rows;
    for (int id : kRowIds) rows.push_back(GoldItem::createWithContentWidth(id, width));
    panel_ = ShortfallPanel::build(this, kTitle, rows, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
}

void DiamondsExchangeLayer::onEnter() {
    s2d::Layer::onEnter();
    // The flag is cleared on the first entry, so entering again does not replay the animation.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void DiamondsExchangeLayer::toggleCloseButton(s2d::Ref*) { ShortfallPanel::close(this); }
