#pragma once
#include <array>
#include <string>

#include "s2d/Node.h"
#include "s2d/ScrollView.h"
#include "s2d/Vector.h"

class RunnersUpgItem;
namespace s2d {
class Scale9Sprite;
class Touch;
}  // namespace s2d

// The store's list: one vertical scroll view per tab, rebuilt with new rows at every reload.
// The exchange list holds the exchange rows, then the runner rows, then the finished exchange
// rows; the diamonds list the pack rows; the gifts list the gift rows, owned bags last.
class StoreScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static StoreScroll* createWithContentSize(const s2d::Size& size);
    bool init(const s2d::Size& size);

    // Rebuilds all three lists and shows the tab's from its top.
    void reloadUpgradeItems(int tab);

    void scrollViewDidScroll(s2d::ScrollView*) override {}
    void scrollViewDidZoom(s2d::ScrollView*) override {}

    // Claims a touch that begins outside the list, so no row scrolled out of view takes it.
    bool isTouchOutsideList(s2d::Touch* touch) const;

    // By tab: 0 exchange, 1 diamonds, 2 gifts.
    s2d::ScrollView* getScrollView(int tab) const;
    const s2d::Size& getRowSize() const { return rowSize_; }
    std::string getTypeName() const override { return "StoreScroll"; }

    // Which list a store id belongs to; -1 for none.
    static int tabOfStoreId(int id);
    // Whether a row of the list is placed after the list's other rows.
    static bool isExchangeFinished(int id);
    static bool isGiftOwned(int id);
    // Whether the diamonds list shows a pack row at all.
    static bool isPackPlaced(int id);

private:
    void initLayout();

    s2d::ScrollView* diamondsView_ = nullptr;
    s2d::ScrollView* giftsView_ = nullptr;
    s2d::ScrollView* exchangeView_ = nullptr;
    s2d::Size rowSize_;
    s2d::Vector<RunnersUpgItem*> runnerRows_;
};
