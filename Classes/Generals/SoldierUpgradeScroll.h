#pragma once
#include <vector>

#include "Generals/ArcherUpdateProtocol.h"
#include "Generals/CavalryUpdateProtocol.h"
#include "Generals/InfantryUpdateProtocol.h"
#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/ScrollView.h"

class SoldierUpgItem;
class StateTechnologyItem;

// The army tab: the infantry, archer and cavalry rows above the four state-technology rows, in a
// vertical list that rebuilds when the court step changes or a soldier arm reaches level 10 or
// 20, and lights the infantry or archer level-up button for the tutorial.
class SoldierUpgradeScroll : public s2d::Node,
                             public s2d::ScrollViewDelegate,
                             public InfantryUpdateProtocol,
                             public ArcherUpdateProtocol,
                             public CavalryUpdateProtocol {
public:
    static constexpr const char* kTutorialNotification = "SHIELD_BUBING";
    static constexpr int kSpotlightZOrder = 10;
    static constexpr int kTechnologyRows = 4;

    static SoldierUpgradeScroll* createWithContentSize(const s2d::Size& size);
    ~SoldierUpgradeScroll() override;
    bool init(const s2d::Size& size);
    void initLayout();
    void reloadUpgradeItems();

    void onTechnologyUnlcoked(s2d::Ref* object);
    void onInfantryUpdate() override;
    void onArcherUpdate() override;
    void onCavalryUpdate() override;
    void onAddShield_Bubing(s2d::Ref* object);
    bool isTouchOutsideList(s2d::Touch* touch, s2d::Event* event) const;

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    s2d::Layer* getContent() const { return content_; }
    // The three soldier rows, then the four technology rows, as the content holds them.
    std::vector<SoldierUpgItem*> getSoldierRows() const;
    std::vector<StateTechnologyItem*> getTechnologyRows() const;
    std::string getTypeName() const override { return "SoldierUpgradeScroll"; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
    s2d::Layer* content_ = nullptr;
};
