/*
 * Declares the soldier row for cavalry, which adds its own delegate to what SoldierUpgItem
 * provides.
 */
#pragma once
#include "Generals/CavalryUpdateProtocol.h"
#include "Generals/SoldierUpgItem.h"

// The cavalry row.
class CavalryUpgItem : public SoldierUpgItem {
public:
    static CavalryUpgItem* createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width);
    CavalryUpgItem();
    // Keeps one delegate, not owned: a second call replaces the first, and null stops the calls.
    // It must outlive the row or be removed.
    void addDelegate(CavalryUpdateProtocol* delegate) { delegate_ = delegate; }

    std::string getTypeName() const override { return "CavalryUpgItem"; }

protected:

    void tellDelegate() override;

private:
    CavalryUpdateProtocol* delegate_ = nullptr;
};
