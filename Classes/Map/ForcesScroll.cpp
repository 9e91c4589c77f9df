/*
 * Lays out a fixed header with a vertical scroll view below it and fills that view with one row
 * per force. initLayout creates the scroll view before the first reload, since reloading and
 * getRows both work on its container. Each reload discards the old rows, so row pointers obtained
 * earlier should not be kept across it.
 */
#include "Map/ForcesScroll.h"

#include <algorithm>

#include "Common/ScreenToolkit.h"
#include "Map/ForcesItem.h"
#include "s2d/Layer.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kHeaderPicture = "ui_zhanbao_biao.png";
// One empty row's height stays below the last force.
constexpr int kRowsTall = ForcesScroll::kForceCount + 1;
}  // namespace

ForcesScroll* ForcesScroll::createWithContentSize(s2d::Size size) { return s2d::create<ForcesScroll>(size); }

bool ForcesScroll::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    initLayout();
    return true;
}

void ForcesScroll::initLayout() {
    const s2d::Size size = getContentSize();
    s2d::Sprite* header = ScreenToolkit::frameSprite(kHeaderPicture);
    header->setAnchorPoint(s2d::Vec2(0.5f, 1));
    header->setPosition(size.width / 2, size.height);
    addChild(header);

    auto* container = s2d::Layer::create();
    container->setAnchorPoint(s2d::Vec2::ZERO);
    container->setPosition(0, 0);
    // The list gets the height the header leaves: 550 of 600 under a header 50 high.
    scrollView_ = s2d::ScrollView::create(s2d::Size(size.width, size.height - header->getContentSize().height), container);
    scrollView_->setAnchorPoint(s2d::Vec2::ZERO);
    scrollView_->setPosition(0, 0);
    scrollView_->setDirection(s2d::ScrollView::Direction::VERTICAL);
    scrollView_->setDelegate(this);
    addChild(scrollView_);
    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);
}

bool ForcesScroll::isTouchOutsideList(s2d::Touch* touch) const { return ScreenToolkit::isTouchOutsideList(this, touch); }

void ForcesScroll::reloadUpgradeItems() {
    s2d::Node* container = scrollView_->getContainer();
    container->removeAllChildren();
    const float width = getContentSize().width;
    // This row only supplies the height needed for the total before any row is placed; it is never
    // added to the container.
    ForcesItem* measure = ForcesItem::createWithContentWidth(1, width);
    if (measure == nullptr) return;
    const float rowHeight = measure->getContentSize().height;
    const float total = rowHeight * kRowsTall;
    // Rows are stacked downwards from the container's top edge. With rows 55 high the total is
    // 715: the first row's top is at 715, the twelfth's at 110, and the lowest 55 stay empty.
    float top = total;
    for (int team = 1; team <= kForceCount; ++team) {
        ForcesItem* row = ForcesItem::createWithContentWidth(team, width);
        // A row that could not be built leaves no gap, as top moves only after a row is added.
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        row->setPosition(0, top);
        container->addChild(row);
        top -= row->getContentSize().height;
    }
    container->setContentSize(s2d::Size(width, total));
    scrollView_->setContentSize(s2d::Size(width, total));
    // The offset that shows the top of the list is the view's height minus the content's, here 550
    // - 715 = -165.
    scrollView_->setContentOffsetInDuration(s2d::Vec2(0, scrollView_->getViewSize().height - total), kScrollToTopSeconds);
}

// Order comes from the rows' positions, highest first, not from the container's child order;
// children of other types are left out.
std::vector<ForcesItem*> ForcesScroll::getRows() const {
    std::vector<ForcesItem*> rows;
    for (s2d::Node* child : scrollView_->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<ForcesItem*>(child)) rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ForcesItem* a, const ForcesItem* b) { return a->getPositionY() > b->getPositionY(); });
    return rows;
}
