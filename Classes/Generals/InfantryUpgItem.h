/*
 * Specialises the shared soldier row through the hooks that the base class calls during a level-up
 * press, and holds the listener to be told about it.
 */
#pragma once
#include "Generals/InfantryUpdateProtocol.h"
#include "Generals/SoldierUpgItem.h"

// The infantry row; it carries the tutorial's first soldier upgrades.
class InfantryUpgItem : public SoldierUpgItem {
public:
    static InfantryUpgItem* createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width);
    InfantryUpgItem();
    void addDelegate(InfantryUpdateProtocol* delegate) { delegate_ = delegate; }

    std::string getTypeName() const override { return "InfantryUpgItem"; }

protected:
    void onLevelUpShortOfCoins() override;
    bool takesLevelUpPress() override;
    void onLevelBought(int from) override;
    void tellDelegate() override;

private:
    // Plain pointer, not owned; null until addDelegate is called, and a later call replaces it.
    InfantryUpdateProtocol* delegate_ = nullptr;
};
