#pragma once
#include <vector>

#include "s2d/Node.h"
#include "s2d/ScrollView.h"
#include "s2d/Types.h"

namespace s2d {
class Touch;
}  // namespace s2d

class ReportItem;

// The war-report list: one row per report the territory war keeps, unread first, each group
// newest first. Touches that begin outside the visible list never reach a row.
class ReportScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static constexpr float kScrollToTopSeconds = 0.3f;

    static ReportScroll* createWithContentSize(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);

    // Refills the rows from the war's reports; with none it leaves the list as it is.
    void reloadUpgradeItems();
    bool isTouchOutsideList(s2d::Touch* touch) const;
    void scrollViewDidScroll(s2d::ScrollView*) override {}
    void scrollViewDidZoom(s2d::ScrollView*) override {}

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    // The rows from the top down.
    std::vector<ReportItem*> getRows() const;
    std::string getTypeName() const override { return "ReportScroll"; }

private:
    void initLayout();

    s2d::ScrollView* scrollView_ = nullptr;
};
