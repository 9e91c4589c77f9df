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
    const s2d::Size size = getContentSize();
    scrollView_ = s2d::ScrollView::create(size);
    scrollView_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    scrollView_->setPosition(0, 0);
    scrollView_->setDirection(s2d::ScrollView::Direction::VERTICAL);
    scrollView_->setDelegate(this);
    addChild(scrollView_);

    content_ = s2d::Layer::create();
    content_->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    content_->setPosition(0, 0);
    scrollView_->setContainer(content_);

    reloadUpgradeItems();
    ScreenToolkit::addListTouchGuard(this);
}

bool DebrisScroll::isTouchOutsideDebrisList(s2d::Touch* touch, s2d::Event*) const {
    return ScreenToolkit::isTouchOutsideList(this, touch);
}

void DebrisScroll::reloadUpgradeItems() {
    ScreenToolkit::removeChildrenAtFrameEnd(content_);
    const float width = getContentSize().width;
    const int count = static_cast<int>(data_.cityIds.size());
    DebrisItem* measure = count > 0 ? DebrisItem::createWithContentWidth(0, data_, width) : nullptr;
    const float height = measure != nullptr ? measure->getContentSize().height : 0;
    const float total = count * height;
    float top = total;
    for (int i = 0; i < count; ++i) {
        DebrisItem* row = DebrisItem::createWithContentWidth(i, data_, width);
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        row->setPosition(0, top);
        content_->addChild(row);
        top -= row->getContentSize().height;
    }
    content_->setContentSize(s2d::Size(width, total));
    scrollView_->setContentSize(s2d::Size(width, total));
    scrollView_->setContentOffsetInDuration(s2d::Vec2(0, scrollView_->getViewSize().height - total), kScrollBackDuration);
}

std::vector<DebrisItem*> DebrisScroll::getRows() const {
    std::vector<DebrisItem*> rows;
    for (s2d::Node* child : content_->getChildren()) {
        if (auto* row = dynamic_cast<DebrisItem*>(child)) rows.push_back(row);
    }
    return rows;
}
