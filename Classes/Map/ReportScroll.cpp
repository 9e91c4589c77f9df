/*
 * Fills a vertical scroll list with one ReportItem per war report. Each reload copies the reports
 * from ForcesWarManager, has rowOrder sort their positions, and creates the rows in that order. A
 * row is given its report's position in the manager's list, not its place on screen. The scroll
 * view has to exist before the first reload, and the content size before the scroll view.
 */
#include "Map/ReportScroll.h"

#include <algorithm>
#include <numeric>

#include "Common/DateHelper.h"
#include "Common/ScreenToolkit.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportItem.h"
#include "s2d/Layer.h"

ReportScroll* ReportScroll::createWithContentSize(s2d::Size size) { return s2d::create<ReportScroll>(size); }

bool ReportScroll::init(s2d::Size size) {
    if (!s2d::Node::init()) return false;
    // initLayout and the rows read this size, so it is set first.
    setContentSize(size);
    initLayout();
    return true;
}

void ReportScroll::initLayout() {
    scrollView_ = ScreenToolkit::addVerticalList(this, getContentSize(), this);
    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);
}

bool ReportScroll::isTouchOutsideList(s2d::Touch* touch) const { return ScreenToolkit::isTouchOutsideList(this, touch); }

namespace {

// Unread before read; each newest first, equal times the later position first.
std::vector<int> rowOrder(const std::vector<DebrisJsonData>& reports) {
    std::vector<int> order(reports.size());
    std::iota(order.begin(), order.end(), 0);
    // Reports 0 (read, time 300), 1 (unread, 100), 2 and 3 (both unread, 200) come out as 3, 2, 1,
    // 0. Positions differ, so the last comparison leaves no ties and the order is the same on
    // every reload.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const bool readA = reports[static_cast<size_t>(a)].isRead != 0;
        const bool readB = reports[static_cast<size_t>(b)].isRead != 0;
        if (readA != readB) return !readA;
        // Both times are counted from the same start, so the larger one is the later attack.
        const long long timeA = DateHelper::SecondsBetween2Date("0", reports[static_cast<size_t>(a)].atkTime);
        const long long timeB = DateHelper::SecondsBetween2Date("0", reports[static_cast<size_t>(b)].atkTime);
        if (timeA != timeB) return timeA > timeB;
        return a > b;
    });
    return order;
}

}  // namespace

void ReportScroll::reloadUpgradeItems() {
    const std::vector<DebrisJsonData> reports = ForcesWarManager::getInstance()->getDebrisJsonData();
    // Checked before the container is emptied, which is what keeps the old rows when there are no
    // reports.
    if (reports.empty()) return;
    s2d::Node* container = scrollView_->getContainer();
    container->removeAllChildren();

    std::vector<ReportItem*> rows;
    for (const int position : rowOrder(reports)) {
        ReportItem* row = ReportItem::createWithContentWidth(position, getContentSize().width);
        if (row != nullptr) rows.push_back(row);
    }
    if (rows.empty()) return;
    ScreenToolkit::fillList(scrollView_, rows, container->getContentSize().width, kScrollToTopSeconds);
}

std::vector<ReportItem*> ReportScroll::getRows() const {
    std::vector<ReportItem*> rows;
    for (s2d::Node* child : scrollView_->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<ReportItem*>(child)) rows.push_back(row);
    }
    // The order of the children need not be the order on screen, so the rows are sorted by height;
    // y grows upwards, so the largest comes first.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ReportItem* a, const ReportItem* b) { return a->getPositionY() > b->getPositionY(); });
    return rows;
}
