/*
 * Sets up the cavalry form of the shared soldier row: the constructor gives SoldierUpgItem the
 * cavalry type, picture pattern and texts, and tellDelegate passes the news on if a delegate was
 * added.
 */
#include "Generals/CavalryUpgItem.h"

namespace {
const SoldierUpgItem::Arm kCavalry{eSoldierType_Cavalry, "ui_militryCavalry%d.png", "生命：", "攻击：", "生命：%s",
                                   "攻击：%s"};
}  // namespace

CavalryUpgItem* CavalryUpgItem::createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width) {
    return s2d::create<CavalryUpgItem>(kind, width);
}

CavalryUpgItem::CavalryUpgItem() : SoldierUpgItem(kCavalry) {}

void CavalryUpgItem::tellDelegate() {
    if (delegate_ != nullptr) delegate_->onCavalryUpdate();
}
