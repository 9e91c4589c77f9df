/*
 * Builds the list of forces and its single rows over the fixture's scene and archive, then checks
 * labels, portraits, geometry and touch handling. A row takes its city count and title from the
 * archive when it is created, so tests change the archive before building a row or call for a
 * reload afterwards. List tests go through build(), which puts the list into the harness scene,
 * and let the harness clock run before they read animated offsets.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Map/ForcesItem.h"
#include "Map/ForcesScroll.h"
#include "Map/MapScreenFixture.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

// Office titles from 1, 10 and 50 cities.
class ForcesScrollTest : public MapScreenTest {
protected:
    std::string extraGamePlaySql() const override {
        return MapScreenTest::extraGamePlaySql() +
               "CREATE TABLE Office (id INTEGER, min_cities INTEGER, title TEXT);"
               "INSERT INTO Office VALUES (1,1,'县令'),(2,10,'太守'),(3,50,'州牧');";
    }
    void SetUp() override {
        MapScreenTest::SetUp();
        // Dropping the helper here and again in TearDown keeps data loaded for one test from
        // reaching the next.
        MinisterDataHelper::destroyInstance();
        // The sizes feed the geometry: a bar of 500 by 70 on a content width of 440 gives rows of
        // 70 * 0.88 * 1.1 = 67.76.
        frames_.setSize("ui_shili_tiao.png", s2d::Size(500, 70));
        frames_.setSize("ui_zhanbao_biao.png", s2d::Size(440, 40));
    }
    void TearDown() override {
        MinisterDataHelper::destroyInstance();
        MapScreenTest::TearDown();
    }
    ForcesScroll* build() {
        ForcesScroll* list = ForcesScroll::createWithContentSize(s2d::Size(440, 400));
        list->setPosition(36, 100);
        harness_.scene()->addChild(list);
        return list;
    }
};

struct OfficeCase {
    int cities;
    const char* title;
};

TEST_F(ForcesScrollTest, TheOfficeTitleFollowsTheCitiesHeld) {
    // A title lasts until the next min_cities is reached: 9 still has the title from 1, and 10
    // changes it. From 91 the title is one the Office table doesn't hold.
    const OfficeCase cases[] = {
        {0, "----"}, {-3, "----"}, {1, "县令"}, {9, "县令"}, {10, "太守"}, {49, "太守"}, {90, "州牧"}, {91, "皇帝"}, {120, "皇帝"},
    };
    for (const OfficeCase& c : cases) EXPECT_EQ(ForcesItem::getOfficeName(c.cities), c.title) << c.cities;
}

TEST_F(ForcesScrollTest, AForceWithoutCitiesIsDestroyedAndOneWithCitiesShowsItsCountAndTitle) {
    hold(static_cast<TeamType>(5), {});
    ForcesItem* gone = ForcesItem::createWithContentWidth(5, 440);
    EXPECT_EQ(gone->getCityCountLabel()->getString(), "已覆灭");
    EXPECT_EQ(gone->getOfficeLabel()->getString(), "----");
    // Force 3 holds eight cities in the fixture, short of the 10 for the second title.
    ForcesItem* three = ForcesItem::createWithContentWidth(3, 440);
    EXPECT_EQ(three->getNameLabel()->getString(), "three");
    EXPECT_EQ(three->getCityCountLabel()->getString(), "8");
    EXPECT_EQ(three->getOfficeLabel()->getString(), "县令");
    EXPECT_EQ(three->getColourPatch()->getColor(), s2d::Color3B(2, 2, 2));
    EXPECT_EQ(three->getColourPatch()->getOpacity(), 128);
}

TEST_F(ForcesScrollTest, ForceElevenHasForceNinesPortrait) {
    EXPECT_EQ(ForcesItem::getTeamLeaderIcon(11), ForcesItem::getTeamLeaderIcon(9));
    EXPECT_NE(ForcesItem::getTeamLeaderIcon(11), ForcesItem::getTeamLeaderIcon(10));
    // Ids 0 and 13 lie just outside the forces 1 to 12 and give an empty frame name.
    EXPECT_EQ(ForcesItem::getTeamLeaderIcon(0), "");
    EXPECT_EQ(ForcesItem::getTeamLeaderIcon(13), "");
    ForcesItem* row = ForcesItem::createWithContentWidth(11, 440);
    EXPECT_EQ(row->getPortrait()->getSpriteFrameName(), ForcesItem::getTeamLeaderIcon(9));
}

TEST_F(ForcesScrollTest, TwelveRowsInForceOrderOnThirteenRowHeightsOpenedAtTheTop) {
    ForcesScroll* list = build();
    const std::vector<ForcesItem*> rows = list->getRows();
    ASSERT_EQ(rows.size(), 12u);
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->getTeam(), static_cast<int>(i) + 1);
    const float rowHeight = rows[0]->getContentSize().height;
    EXPECT_FLOAT_EQ(rowHeight, 70 * (440.0f / 500) * 1.1f);  // the bar scaled to the width, spaced by a tenth
    // Twelve rows lie on thirteen row heights. The y axis points up, so the first row sits at the
    // full height and the top shows at the negative offset view - total.
    const float total = 13 * rowHeight;
    EXPECT_FLOAT_EQ(list->getScrollView()->getContainer()->getContentSize().height, total);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), total);
    const float view = list->getScrollView()->getViewSize().height;
    EXPECT_TRUE(list->getScrollView()->isAnimatingOffset());
    // The opening scroll is animated, so its final offset is read after this time has run.
    harness_.advance(0.35);
    EXPECT_FLOAT_EQ(list->getScrollView()->getContentOffset().y, view - total);
}

TEST_F(ForcesScrollTest, ReloadingRebuildsTheRowsFromTheArchive) {
    ForcesScroll* list = build();
    hold(static_cast<TeamType>(4), {7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    EXPECT_EQ(list->getRows()[3]->getCityCountLabel()->getString(), "2");  // built from the archive of then
    list->reloadUpgradeItems();
    harness_.advanceFrames(1);
    // The rows are fetched afresh, as the reload has replaced the earlier ones.
    ASSERT_EQ(list->getRows().size(), 12u);
    EXPECT_EQ(list->getRows()[3]->getCityCountLabel()->getString(), "10");
    EXPECT_EQ(list->getRows()[3]->getOfficeLabel()->getString(), "太守");
}

TEST_F(ForcesScrollTest, ATouchOutsideTheListIsClaimedAndADragInsideScrollsIt) {
    ForcesScroll* list = build();
    harness_.advance(0.35);
    const s2d::Vec2 before = list->getScrollView()->getContentOffset();
    // The list spans y 100 to 500, so the drag ends inside it at 450. The point where the touch
    // begins decides.
    harness_.drag({s2d::Vec2(250, 700), s2d::Vec2(250, 600), s2d::Vec2(250, 450)});  // starts above the list
    EXPECT_EQ(list->getScrollView()->getContentOffset(), before);
    harness_.drag({s2d::Vec2(250, 150), s2d::Vec2(250, 250), s2d::Vec2(250, 350)});
    harness_.advance(1);
    EXPECT_NE(list->getScrollView()->getContentOffset(), before);
}

}  // namespace
