/*
 * Checks a scrolling list of general rows inside a running scene: which generals get a row, how
 * the rows stack, when they are rebuilt, and which touches reach them. A test first writes
 * tutorial counts, fragments or levels to the archive, then builds the list through list(),
 * because the rows and the scroll setting come from what the archive holds at that moment. It then
 * calls the list's handlers or sends touches through the harness. Results are read from the rows,
 * the archive, the popup numbers kept by the scene manager, or the tags a TagRecorder caught.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/CourtManager.h"
#include "Generals/GeneralUpgradeItem.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/GeneralsFixture.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class GeneralUpgradeScrollTest : public GeneralsTest {
protected:
    // The list's lower edge sits at y 96, so the default size covers y 96 to 696 of the 768 high
    // scene. The touch tests rely on this offset when they pick points inside or below the list.
    // show() also runs one frame, so the list has entered the scene when it is returned.
    GeneralUpgradeScroll* list(const s2d::Size& size = s2d::Size(512, 600)) {
        GeneralUpgradeScroll* scroll = GeneralUpgradeScroll::createWithContentSize(size);
        scroll->setPosition(0, 96);
        show(scroll);
        return scroll;
    }
    static std::vector<int> generalsOf(const GeneralUpgradeScroll* scroll) {
        std::vector<int> ids;
        for (GeneralUpgradeItem* row : scroll->getRows()) ids.push_back(row->getGeneral());
        return ids;
    }
};

TEST_F(GeneralUpgradeScrollTest, ListsRecruitedGeneralsAndFragmentHoldersInIdOrderTopDown) {
    // General 7 gets its fragments before general 3, so the expected order shows that rows follow
    // the id and not the order of the archive writes. Generals 0, 1 and 2 are listed without any
    // fragments being set here.
    archive_->setGeneralHasDebrisNumber(general(7), 2);
    archive_->setGeneralHasDebrisNumber(general(3), 1);
    GeneralUpgradeScroll* scroll = list();
    EXPECT_EQ(generalsOf(scroll), (std::vector<int>{0, 1, 2, 3, 7}));
    const std::vector<GeneralUpgradeItem*> rows = scroll->getRows();
    for (size_t i = 1; i < rows.size(); ++i) {
        // A row's y is its top edge: each row starts one height of the row above it further down,
        // and the last row's y equals its own height, so its bottom rests on 0, the foot of the
        // content.
        EXPECT_NEAR(rows[i]->getPositionY(), rows[i - 1]->getPositionY() - rows[i - 1]->getContentSize().height, 0.01);
    }
    EXPECT_FLOAT_EQ(rows.back()->getPositionY(), rows.back()->getContentSize().height);
    harness_->advance(0.5);
    const float total = scroll->getContent()->getContentSize().height;
    // The offset that shows the top of the list is the view height minus the content height. With
    // rows adding up to 1000 it would be 600 - 1000 = -400.
    EXPECT_NEAR(scroll->getScrollView()->getContentOffset().y, 600 - total, 0.01);
}

TEST_F(GeneralUpgradeScrollTest, ACaptureByThePlayerLevelsOnlyTheFirstFragmentHolder) {
    archive_->setGeneralHasDebrisNumber(general(3), 1);
    archive_->setGeneralHasDebrisNumber(general(7), 1);
    GeneralUpgradeScroll* scroll = list();
    // The level a fragment holder gets is the current stage, so the stage is read before the
    // capture and compared afterwards.
    const int stage = archive_->getCurrentStageID();
    TagRecorder dots(GeneralUpgradeScroll::kRedDotNotification);
    // With false as the last argument the capture is not the player's: no level changes and no red
    // dot tag is posted. The same cities with true level general 3, the lower id, and leave
    // general 7 at 0.
    scroll->onOccupyACityUpdated(1, 2, false);
    EXPECT_EQ(archive_->getGeneralLevel(general(3)), 0);
    EXPECT_EQ(dots.count(), 0);
    scroll->onOccupyACityUpdated(1, 2, true);
    EXPECT_EQ(archive_->getGeneralLevel(general(3)), stage);
    EXPECT_EQ(archive_->getGeneralLevel(general(7)), 0);
    // The emptiness check has to stop the test, since back() on an empty vector is undefined.
    ASSERT_FALSE(dots.tags().empty());
    EXPECT_EQ(dots.tags().back(), 1);
}

TEST_F(GeneralUpgradeScrollTest, OnlyCourtStep3RebuildsTheRows) {
    GeneralUpgradeScroll* scroll = list();
    const std::vector<GeneralUpgradeItem*> before = scroll->getRows();
    for (int step : {1, 2, 4, 5}) scroll->onCourtStepChanged(step);
    // The vectors hold pointers, so equality means the very same row objects survived, not merely
    // rows for the same generals. After step 3 the count is unchanged but the first row is a new
    // object.
    EXPECT_EQ(scroll->getRows(), before);
    scroll->onCourtStepChanged(3);
    const std::vector<GeneralUpgradeItem*> after = scroll->getRows();
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after.front(), before.front());
}

TEST_F(GeneralUpgradeScrollTest, TheListScrollsOnlyAfterTheTutorial) {
    // Counts 25 and 26 are the two sides of the limit. A new list is built for each, after the
    // count is stored, and the count is printed when a check fails.
    for (const auto& [count, scrolls] : {std::pair{25, false}, std::pair{26, true}}) {
        archive_->setTutorialCount(count);
        EXPECT_EQ(list()->getScrollView()->isTouchEnabled(), scrolls) << count;
    }
}

TEST_F(GeneralUpgradeScrollTest, RedDotWhileAGeneralNotRecruitedHasALevel) {
    // The recorder stands before the list is built because the build itself posts a tag, here 0.
    TagRecorder dots(GeneralUpgradeScroll::kRedDotNotification);
    GeneralUpgradeScroll* scroll = list();
    ASSERT_FALSE(dots.tags().empty());
    EXPECT_EQ(dots.tags().back(), 0);
    // A level without a recruit flag turns the dot on. Setting the flag for the same general turns
    // it off again, so the pair of values decides and not the level alone.
    archive_->setGeneralLevel(general(9), 3);
    scroll->updateIsAllUnlockGeneralBuy();
    EXPECT_EQ(dots.tags().back(), 1);
    archive_->setGeneralBuy(general(9), 1);
    scroll->updateIsAllUnlockGeneralBuy();
    EXPECT_EQ(dots.tags().back(), 0);
}

TEST_F(GeneralUpgradeScrollTest, ATouchOutsideTheListReachesNoRowInsideItOpensTheDetails) {
    // A short list: general 1's row lies below it, out of view.
    GeneralUpgradeScroll* scroll = list(s2d::Size(512, 100));
    harness_->advance(0.5);
    GeneralUpgradeItem* second = scroll->getRows()[1];
    // At 100 high the list covers y 96 to 196. The point lies in the upper part of general 1's
    // row, and the assertion below makes sure that it really falls under the list's lower edge;
    // otherwise an empty result would prove nothing.
    const s2d::Vec2 below = second->convertToWorldSpace(s2d::Vec2(40, 0.8f * second->getContentSize().height));
    ASSERT_LT(below.y, 96);
    clearRequested();
    harness_->tap(below);
    EXPECT_TRUE(requested().empty());

    GeneralUpgradeItem* first = scroll->getRows().front();
    // Same x as before, but y 150 is within the list. The next check makes sure that the point
    // hits the first row above its lowest 40 percent.
    const s2d::Vec2 inside(below.x, 150);
    ASSERT_GT(first->convertToNodeSpace(inside).y, 0.4f * first->getContentSize().height);
    harness_->tap(inside);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralDetails}) << first->getGeneral() << " "
        << first->convertToNodeSpace(inside).x << "," << first->convertToNodeSpace(inside).y << " "
        << first->getFrame()->convertToNodeSpace(inside).x << "," << first->getFrame()->convertToNodeSpace(inside).y;
}

TEST_F(GeneralUpgradeScrollTest, RowsIgnoreTouchesWhileTheListIsHidden) {
    GeneralUpgradeScroll* scroll = list();
    harness_->advance(0.5);
    GeneralUpgradeItem* first = scroll->getRows().front();
    // The point is worked out while the list is visible and lies at the same place in the row, 40
    // across and 0.8 up, as a touch the list would otherwise take.
    const s2d::Vec2 point = first->convertToWorldSpace(s2d::Vec2(40, 0.8f * first->getContentSize().height));
    scroll->setVisible(false);
    clearRequested();
    harness_->tap(point);
    EXPECT_TRUE(requested().empty());
}

TEST_F(GeneralUpgradeScrollTest, ADragTallerThanAThirdOfTheRowOpensNoDetails) {
    archive_->setTutorialCount(25);  // the list itself does not scroll
    GeneralUpgradeScroll* scroll = list();
    harness_->advance(0.5);
    GeneralUpgradeItem* first = scroll->getRows().front();
    const float height = first->getContentSize().height;
    // Starting at 0.6 of the height keeps both drags inside the row, ending at 0.95 and 0.8, so
    // the distance alone makes the difference.
    const s2d::Vec2 start = first->convertToWorldSpace(s2d::Vec2(40, 0.6f * height));
    clearRequested();
    // For a row 100 high this drag covers 35, more than a third (33.3), and opens nothing. The
    // second covers 20 and still counts as a tap. No clearing is needed between them, as the first
    // leaves the list of requests empty.
    harness_->drag({start, start + s2d::Vec2(0, 0.2f * height), start + s2d::Vec2(0, 0.35f * height)});
    EXPECT_TRUE(requested().empty());
    harness_->drag({start, start + s2d::Vec2(0, 0.2f * height)});
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralDetails});
}

}  // namespace
