/*
 * Fills a scrolling list with one DebrisItem per city id in a stored record. init keeps the record
 * and the size before it calls initLayout, which reads both while it builds the list and its rows.
 */
#include "Generals/DebrisScroll.h"

#include "Common/ScreenToolkit.h"
#include "Generals/DebrisItem.h"
#include "s2d/Layer.h"

DebrisScroll* DebrisScroll::createWithContentSize(const s2d::Size& size, const GENERALDEBRISDATA& data) {
    return s2d::create<DebrisScroll>(size, data);
}

bool DebrisScroll::init(const s2d::Size& size, const GENERALDEBRISDATA& data) {
    if (!s2d::Node::init()) return false;
    data_ = data;
    setContentSize(size);
    initLayout();
    return true;
}

void DebrisScroll::initLayout() {
    content_ = s2d::Layer::create();
    scrollView_ = ScreenToolkit::addVerticalList(this, getContentSize(), this, content_);
    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);
}

bool DebrisScroll::isTouchOutsideDebrisList(s2d::Touch* touch, s2d::Event*) const {
    return ScreenToolkit::isTouchOutsideList(this, touch);
}

void DebrisScroll::reloadUpgradeItems() {
    ScreenToolkit::removeChildrenAtFrameEnd(content_);
    const float width = getContentSize().width;
    std::vector<s2d::Node*> rows;
    // Rows follow the order of cityIds, and each gets its index with the whole record to look
    // itself up in. A record without cities leaves the list empty.
    for (size_t i = 0; i < data_.cityIds.size(); ++i) {
        rows.push_back(DebrisItem::createWithContentWidth(static_cast<int>(i), data_, width));
    }
    ScreenToolkit::fillList(scrollView_, rows, width, kScrollBackDuration);
}

std::vector<DebrisItem*> DebrisScroll::getRows() const {
    std::vector<DebrisItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        // Children of another type are skipped; the rows returned still belong to content_.
        if (auto* row = dynamic_cast<DebrisItem*>(child)) rows.push_back(row);
    }
    return rows;
}
