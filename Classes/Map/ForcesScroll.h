#pragma once
#include <vector>

#include "s2d/Node.h"
#include "s2d/ScrollView.h"
#include "s2d/Types.h"

namespace s2d {
class Touch;
}  // namespace s2d

class ForcesItem;

// The forces tab of the war-report window: the twelve forces, the player first, each with its
// city count and office title as the archive holds them when the list is built. Touches that
// begin outside the list never reach it.
class ForcesScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static constexpr int kForceCount = 12;
    static constexpr float kScrollToTopSeconds = 0.3f;

    static ForcesScroll* createWithContentSize(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);

    void initLayout();
    // Builds every row again from the archive.
    void reloadUpgradeItems();
    bool isTouchOutsideList(s2d::Touch* touch) const;
    void scrollViewDidScroll(s2d::ScrollView*) override {}
    void scrollViewDidZoom(s2d::ScrollView*) override {}

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    // The rows from the top down.
    std::vector<ForcesItem*> getRows() const;
    std::string getTypeName() const override { return "ForcesScroll"; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
};
