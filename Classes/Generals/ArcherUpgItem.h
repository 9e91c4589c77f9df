/*
 * Declares a soldier upgrade row that overrides the base row's opening, purchase and notification
 * hooks for the archers.
 */
#pragma once
#include "Generals/ArcherUpdateProtocol.h"
#include "Generals/SoldierUpgItem.h"

// The archer row; its level-up opens with the tutorial's archer step.
class ArcherUpgItem : public SoldierUpgItem {
public:
    static ArcherUpgItem* createWithContentWidth(SOLDIER_UPGRADE_TYPES kind, float width);
    ArcherUpgItem();
    void addDelegate(ArcherUpdateProtocol* delegate) { delegate_ = delegate; }
    void onEnter() override;
    std::string getTypeName() const override { return "ArcherUpgItem"; }

protected:
    bool isLevelUpOpen() const override;
    void onLevelBought(int from) override;
    void tellDelegate() override;

private:
    // Not owned, and null until addDelegate; tellDelegate calls through it, so the listener must
    // outlive its registration here.
    ArcherUpdateProtocol* delegate_ = nullptr;
};
