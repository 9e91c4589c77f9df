/*
 * Checks how the report list orders, places and reloads its rows, and which touches it accepts.
 * Reports go into ForcesWarManager first, and the list reads them when it is created or reloaded.
 * A row's position is the index at which its report was added, so the expected orders can be read
 * as lists of those indices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/SceneManager.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportItem.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "Map/ReportScroll.h"
#include "s2d/MenuItem.h"
#include "s2d/ScrollView.h"
#include "s2d/Touch.h"

namespace {

using ReportScrollTest = ReportScreenTest;

std::vector<int> positionsOf(const std::vector<ReportItem*>& rows) {
    std::vector<int> positions;
    for (const ReportItem* row : rows) positions.push_back(row->getPosition());
    return positions;
}

TEST_F(ReportScrollTest, UnreadRowsComeFirstAndEachGroupNewestFirst) {
    // Indices 3, 7, 11, 15 and 19 are unread. They lead, newest first, and the fifteen read ones
    // follow from 18 down to 0.
    for (int i = 0; i < 20; ++i) addReport(report(2, 6, 0, i % 4 == 3 ? 0 : 1, 1000 + i));
    auto* list = ReportScroll::createWithContentSize(s2d::Size(456, 484));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(positionsOf(list->getRows()),
              (std::vector<int>{19, 15, 11, 7, 3, 18, 17, 16, 14, 13, 12, 10, 9, 8, 6, 5, 4, 2, 1, 0}));
}

TEST_F(ReportScrollTest, TimesAreNumbersAndEqualTimesPutTheLaterPositionFirst) {
    // Compared as text, "99" would come before "900" and "1000". As numbers the two 1000s lead,
    // the later position 2 before 1, then 900 and 99.
    addReport(report(2, 6, 0, 0, 900));
    addReport(report(2, 6, 0, 0, 1000));
    addReport(report(2, 6, 0, 0, 1000));
    addReport(report(2, 6, 0, 0, 99));
    auto* list = ReportScroll::createWithContentSize(s2d::Size(456, 484));
    EXPECT_EQ(positionsOf(list->getRows()), (std::vector<int>{2, 1, 0, 3}));
}

TEST_F(ReportScrollTest, RowsStackFromTheTopAndTheListScrollsToItsTop) {
    for (int i = 0; i < 6; ++i) addReport(report(2, 6, 0, 0, 1000 + i));
    auto* list = ReportScroll::createWithContentSize(s2d::Size(456, 484));
    const std::vector<ReportItem*> rows = list->getRows();
    const float height = rows.front()->getContentSize().height;
    EXPECT_FLOAT_EQ(height, 99);  // 1.1 bar heights
    // A row's y is its top edge: six rows of 99 make 594, so the first sits at 594 and the last at
    // 99.
    EXPECT_FLOAT_EQ(rows.front()->getPositionY(), 6 * height);
    EXPECT_FLOAT_EQ(rows.back()->getPositionY(), height);
    s2d::ScrollView* view = list->getScrollView();
    EXPECT_FLOAT_EQ(view->getContainer()->getContentSize().height, 6 * height);
    EXPECT_TRUE(view->isAnimatingOffset());
    // This reference keeps the list alive after removeFromParent() and is given back by the
    // release() at the end.
    list->retain();
    harness_.scene()->addChild(list);
    harness_.advance(0.31);
    // The offset that shows the top is the view height less the content height, 484 - 594 = -110.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 484 - 6 * height);
    list->removeFromParent();
    list->release();
}

TEST_F(ReportScrollTest, WithoutReportsTheListStaysAsItWas) {
    auto* list = ReportScroll::createWithContentSize(s2d::Size(456, 484));
    EXPECT_TRUE(list->getRows().empty());
    addReport(report(2, 6, 0, 0, 1000));
    list->reloadUpgradeItems();
    EXPECT_EQ(list->getRows().size(), 1u);
}

// The sixth row sits just below the visible list; its button is still on the screen.
TEST_F(ReportScrollTest, ATouchBelowTheVisibleListPressesNoRow) {
    for (int i = 0; i < 20; ++i) addReport(report(2, 6, 0, 0, 1000 + i));
    open(eDisplayLayer_Reports);
    ReportScroll* list = top<ReportLayer>()->getReportScroll();
    const std::vector<ReportItem*> rows = list->getRows();
    // open() has itself requested a layer, so the record is emptied to leave just what the taps
    // below request.
    SceneManager::getInstance()->clearRequestedDisplayLayers();

    const s2d::Vec2 hidden = rows[5]->getDetailsButton()->convertToWorldSpace(s2d::Vec2(45, 22));
    ASSERT_GT(hidden.y, 0);
    s2d::Touch below(0, hidden);
    EXPECT_TRUE(list->isTouchOutsideList(&below));
    s2d::Touch inside(0, rows[0]->getDetailsButton()->convertToWorldSpace(s2d::Vec2(45, 22)));
    EXPECT_FALSE(list->isTouchOutsideList(&inside));
    harness_.tap(hidden);
    EXPECT_TRUE(SceneManager::getInstance()->getRequestedDisplayLayers().empty());
    // Opening no details also means marking nothing as read, so all 20 reports stay unread.
    EXPECT_EQ(ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber(), 20);

    // The same kind of button does open the details on a visible row, which shows that the earlier
    // tap was refused for its position.
    tapOn(rows[0]->getDetailsButton());
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers(), std::vector<int>{eDisplayLayer_ReportDetails});
}

}  // namespace
