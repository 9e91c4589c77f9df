/*
 * Builds the achievement list inside a node of a given size and refills it on demand. init sets
 * the size before initLayout runs, because the scroll view and the row width both come from
 * getContentSize. initLayout has to create the scroll view first, since reloadUpgradeItems and
 * getItems use scrollView_ without a null test. A reload makes new rows from the manager's current
 * list instead of changing the old ones.
 */
#include "Task/AchievementScroll/AchievementScroll.h"

#include <algorithm>

#include "Common/ScreenToolkit.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Task/AchievementItem/AchievementItem.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "s2d/Layer.h"

namespace {
constexpr int kAchievementFlag = 0;
}  // namespace

AchievementScroll* AchievementScroll::createWithContentSize(const s2d::Size& size) {
    return s2d::create<AchievementScroll>(size);
}

bool AchievementScroll::init(const s2d::Size& size) {
    if (!s2d::Node::init()) return false;
    setContentSize(size);
    initLayout();
    return true;
}

void AchievementScroll::initLayout() {
    scrollView_ = ScreenToolkit::addVerticalList(this, getContentSize(), this);
    ScreenToolkit::addListTouchGuard(this);
    updateAchieveProgress();
    reloadUpgradeItems();
}

void AchievementScroll::reloadUpgradeItems() {
    scrollView_->setVisible(true);
    s2d::Node* container = scrollView_->getContainer();
    ScreenToolkit::removeChildrenAtFrameEnd(container);

    const std::vector<AchievementScrollList> kinds = AchievementManager::getInstance()->getAchievementScroll();
    std::vector<AchievementItem*> rows;
    for (const AchievementScrollList& kind : kinds) {
        // A kind whose row cannot be created is left out, so fillList gets no null pointers.
        if (AchievementItem* row = AchievementItem::createWithContentWidth(kind, getContentSize().width)) rows.push_back(row);
    }
    ScreenToolkit::fillList(scrollView_, rows, scrollView_->getViewSize().width);
}

void AchievementScroll::updateAchieveProgress() {
    // With two rewards waiting and one of them claimed, one still waits and the flag is left as it
    // is.
    if (AchievementManager::getInstance()->hasRewardWaiting()) return;
    GameArchiveManager::getInstance()->setIsHaveAchieveOrActiveToGet(kAchievementFlag, false);
}

void AchievementScroll::onExit() {
    updateAchieveProgress();
    s2d::Node::onExit();
}

std::vector<AchievementItem*> AchievementScroll::getItems() const {
    std::vector<AchievementItem*> rows;
    for (s2d::Node* child : scrollView_->getContainer()->getChildren()) {
        if (auto* row = dynamic_cast<AchievementItem*>(child)) rows.push_back(row);
    }
    // Positions grow upwards, so the row with the larger y comes first, whatever the order of the
    // container's children.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const AchievementItem* a, const AchievementItem* b) { return a->getPositionY() > b->getPositionY(); });
    return rows;
}
