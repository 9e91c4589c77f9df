#pragma once
#include <array>
#include <string>
#include <vector>

#include "s2d/MenuItem.h"
#include "s2d/Node.h"
#include "s2d/ProgressTimer.h"
#include "s2d/ScrollView.h"

class ActiveEventItem;
namespace s2d {
class Label;
}

// The daily tab of the task screen: a header with today's activity points, the activity bar and
// the three boxes, and below it one row per task, claimable first, then in progress, then
// claimed. It keeps red-dot flag 1 up to date (the boxes play no part) and saves the daily
// counters when it leaves the screen.
class ActiveEventScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static constexpr const char* kHeaderPicture = "ui_wanfatuijian_hydpng.png";
    static constexpr const char* kBoxPictures[3][3] = {
        {"ui_wanfatuijian_baox1.png", "ui_wanfatuijian_baox11.png", "ui_wanfatuijian_baox12.png"},
        {"ui_wanfatuijian_baox2.png", "ui_wanfatuijian_baox22.png", "ui_wanfatuijian_baox222.png"},
        {"ui_wanfatuijian_baox3.png", "ui_wanfatuijian_baox33.png", "ui_wanfatuijian_baox333.png"},
    };
    enum BoxPicture { kBoxClosed = 0, kBoxReady = 1, kBoxOpened = 2 };

    static ActiveEventScroll* createWithContentSize(const s2d::Size& size);
    using s2d::Node::init;
    bool init(const s2d::Size& size);

    void initLayout();
    void updateInfo();
    void toggleBox(s2d::Ref* sender);
    void reloadUpgradeItems();
    void updateActiveProgress();
    void onExit() override;

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    s2d::ProgressTimer* getActivityBar() const { return activityBar_; }
    s2d::Label* getActivityLabel() const { return activityLabel_; }
    s2d::MenuItemSprite* getBox(int box) const { return boxes_[static_cast<size_t>(box)]; }
    // The rows, top first.
    std::vector<ActiveEventItem*> getItems() const;
    std::string getTypeName() const override { return "ActiveEventScroll"; }

private:
    void addRowTouchGuard();

    s2d::ScrollView* scrollView_ = nullptr;
    s2d::Size listSize_;
    s2d::ProgressTimer* activityBar_ = nullptr;
    std::array<s2d::MenuItemSprite*, 3> boxes_{};
    s2d::Label* activityLabel_ = nullptr;
};
