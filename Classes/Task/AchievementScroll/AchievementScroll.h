#pragma once
#include <string>
#include <vector>

#include "s2d/Node.h"
#include "s2d/ScrollView.h"

class AchievementItem;

// The achievement tab of the task screen: one row per kind, in the game data's order, in a
// vertical scroll view. It clears red-dot flag 0 whenever no reward waits (only the manager's
// notice raises it), when built, after every claim and when it leaves the screen.
class AchievementScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static AchievementScroll* createWithContentSize(const s2d::Size& size);
    using s2d::Node::init;
    bool init(const s2d::Size& size);

    void initLayout();
    void reloadUpgradeItems();
    void updateAchieveProgress();
    void onExit() override;

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    // The rows, top first.
    std::vector<AchievementItem*> getItems() const;
    std::string getTypeName() const override { return "AchievementScroll"; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
};
