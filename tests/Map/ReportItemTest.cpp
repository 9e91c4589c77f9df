/*
 * Checks a single row of the report list: its date and sentence, its read and unread looks, and
 * what its button opens. Tapping the button marks the report read, stores it, posts a notification
 * and then opens either the details window or, for a city the player took, a message box. An
 * observer counts the notifications during each test. Rows are looked up while the list is the top
 * window, before a tap covers it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/MessageLayer.h"
#include "Common/SceneManager.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportDetailLayer.h"
#include "Map/ReportItem.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "Map/ReportScroll.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"
#include "s2d/WallClock.h"
#include "testkit/Visuals.h"

namespace {

class ReportItemTest : public ReportScreenTest {
protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        s2d::NotificationCenter::getInstance()->addObserver(&watcher_, [this](s2d::Ref*) { ++posted_; }, "NC_NEW_DEBRIS");
    }
    void TearDown() override {
        // The observer captures this and is keyed by a member, so it has to be removed before the
        // fixture goes away.
        s2d::NotificationCenter::getInstance()->removeAllObservers(&watcher_);
        ReportScreenTest::TearDown();
    }
    ReportItem* rowOf(int position) {
        // Needs the report list on top; with another window there, top() gives null and this would
        // dereference it.
        for (ReportItem* row : top<ReportLayer>()->getReportScroll()->getRows()) {
            if (row->getPosition() == position) return row;
        }
        return nullptr;
    }
    static std::string frameOf(s2d::Node* node) {
        auto* sprite = dynamic_cast<s2d::Sprite*>(node);
        return sprite != nullptr ? sprite->getSpriteFrameName() : "";
    }
    static std::vector<std::string> texts(ReportItem* row) { return s2d::testkit::textsOnScreen(row); }

    // An empty Ref whose address identifies the observer when it is added and removed.
    struct Watcher : s2d::Ref {} watcher_;
    int posted_ = 0;
};

TEST_F(ReportItemTest, OpeningAnUnreadReportDarkensTheRowMarksItReadAndOpensTheDetails) {
    addReport(report(2, 6, 0, 0, 1000));
    addReport(report(3, 7, 1, 0, 1001));
    open(eDisplayLayer_Reports);
    ReportItem* row = rowOf(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(frameOf(row->getNewMark()), "ui_zhanbao_xin.png");
    const float y = row->getPositionY();

    tapOn(row->getDetailsButton());
    EXPECT_NE(row->getBar()->getChildByName(ReportItem::kDarkLayerName), nullptr);
    EXPECT_EQ(frameOf(row->getNewMark()), "ui_zhanbao_yy.png");
    EXPECT_EQ(frameOf(row->getDetailsButton()->getNormalImage()), "ui_zhanbao_yiyue.png");
    EXPECT_EQ(frameOf(row->getDetailsButton()->getSelectedImage()), "ui_zhanbao_yiyue.png");
    EXPECT_FLOAT_EQ(row->getPositionY(), y);
    // Two unread reports were added, and only the other one is still unread.
    EXPECT_EQ(ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber(), 1);
    EXPECT_EQ(ForcesWarManager::getInstance()->getDebrisJsonData(0).isRead, 1);
    EXPECT_EQ(stored("GrandData_0_type"), report(2, 6, 0, 1, 1000).toJson());
    EXPECT_EQ(posted_, 1);
    EXPECT_EQ(tapSounds(), 1);
    auto* details = top<ReportDetailLayer>();
    ASSERT_NE(details, nullptr);
    // The window receives the report with isRead already 1, so the marking comes before the
    // opening.
    EXPECT_EQ(details->getReport(), report(2, 6, 0, 1, 1000));
}

TEST_F(ReportItemTest, OpeningAReadReportStoresAndPostsButChangesNoPicture) {
    addReport(report(2, 6, 0, 1, 1000));
    open(eDisplayLayer_Reports);
    ReportItem* row = rowOf(0);
    ASSERT_NE(row, nullptr);
    s2d::Node* dark = row->getBar()->getChildByName(ReportItem::kDarkLayerName);
    ASSERT_NE(dark, nullptr);
    // An unchanged child count shows that no second dark layer or mark was added to the bar.
    const size_t children = row->getBar()->getChildren().size();
    // The read report would be stored with the same text as before, so the slot is spoiled first
    // to make the new write visible.
    storeRaw("GrandData_0_type", "overwritten");

    tapOn(row->getDetailsButton());
    EXPECT_EQ(row->getBar()->getChildByName(ReportItem::kDarkLayerName), dark);
    EXPECT_EQ(row->getBar()->getChildren().size(), children);
    EXPECT_EQ(stored("GrandData_0_type"), report(2, 6, 0, 1, 1000).toJson());
    EXPECT_EQ(posted_, 1);
}

// r is the random draw fed to the row, and text the sentence it should pick.
struct CongratulationCase {
    double r;
    const char* text;
};

class ConquestReportTest : public ReportItemTest, public ::testing::WithParamInterface<CongratulationCase> {};

TEST_P(ConquestReportTest, OpensTheMessageBoxWithACongratulation) {
    // Force 1 is the player, so this report tells of a conquest and opens the message box.
    addReport(report(1, 6, 1, 0, 1000, "0-0-0-0", "0-0-0-0"));
    open(eDisplayLayer_Reports);
    ReportItem* row = rowOf(0);
    ASSERT_NE(row, nullptr);
    // The draw is scripted only after the list is open and holds a single value, meant for the
    // choice of the sentence on the tap.
    s2d::ScopedRandomSource draws(std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{GetParam().r}));
    tapOn(row->getDetailsButton());
    auto* box = top<MessageLayer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContent(), GetParam().text);
    EXPECT_EQ(box->getTitle(), "战报详情");
    EXPECT_TRUE(box->isCloseButtonShown());
    EXPECT_EQ(onScene<ReportDetailLayer>(), nullptr);
    EXPECT_EQ(ForcesWarManager::getInstance()->getCurrentNotReadDebrisNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    FourTexts, ConquestReportTest,
    ::testing::Values(CongratulationCase{0.0, "恭喜主公成功打下city6！"},
                      CongratulationCase{0.2, "恭喜主公从敌人手里夺下city6！"},
                      CongratulationCase{0.5, "主公，city6已纳入我方版图！"},
                      CongratulationCase{0.9, "主公，敌人不堪一击，已被我方击败，\ncity6归我方所有！"}));

// isWin speaks for the attacker: for force 2, 0 means the city held and 1 that it fell. Force 1 is
// the player taking a city.
struct SentenceCase {
    int team;
    int isWin;
    const char* sentence;
};

class SentenceTest : public ReportItemTest, public ::testing::WithParamInterface<SentenceCase> {};

TEST_P(SentenceTest, TheRowTellsTheDateAndWhatHappened) {
    // A clock with zero offset keeps the date free of the machine's time zone. The timestamp
    // 1798280100 leaves 36900 seconds after whole days, which is 10:15:00.
    s2d::ScopedWallClock utc(std::make_shared<s2d::ManualWallClock>(0, 0));
    addReport(report(GetParam().team, 6, GetParam().isWin, 0, 1798280100));
    auto* row = ReportItem::createWithContentWidth(0, 456);
    ASSERT_NE(row, nullptr);
    // The row is built without the list window, so the test keeps its own reference and gives it
    // back at the end.
    row->retain();
    harness_.scene()->addChild(row);
    EXPECT_EQ(texts(row), (std::vector<std::string>{"2026年12月26日10时15分00秒", GetParam().sentence}));
    row->removeFromParent();
    row->release();
}

INSTANTIATE_TEST_SUITE_P(
    HeldLostTaken, SentenceTest,
    ::testing::Values(SentenceCase{2, 0, "主公，two趁你休息时，\n率军攻占《city6》，你防守胜利！"},
                      SentenceCase{2, 1, "主公，two趁你休息时，\n率军攻占《city6》，你防守失败！"},
                      SentenceCase{1, 1, "主公，您好威武啊，破关斩将攻占《city6》！"}));

TEST_F(ReportItemTest, ARowWithoutAReportStaysEmpty) {
    // Position 3 has no report behind it; creation still returns a row, but one without a bar or
    // children.
    auto* row = ReportItem::createWithContentWidth(3, 456);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getChildren().empty());
    EXPECT_EQ(row->getBar(), nullptr);
    // Refreshing has to cope with the missing bar; getting through the call is the check.
    row->updateInfo();
}

// The 21st report dropped the oldest while the window was open: every row's position moved.
TEST_F(ReportItemTest, ARowWhoseReportMovedMarksThatReportOrNothing) {
    for (int i = 0; i < 20; ++i) addReport(report(2, 6, 0, 0, 1000 + i));
    open(eDisplayLayer_Reports);
    ReportItem* newest = rowOf(19);
    ReportItem* oldest = rowOf(0);
    ASSERT_TRUE(newest && oldest);
    // Report 0 drops out and the rest slide down one slot, while the open rows still carry their
    // old positions. The newest row says 19, but its report is now at 18 and slot 19 holds the new
    // arrival.
    addReport(report(3, 7, 0, 0, 2000));

    tapOn(newest->getDetailsButton());
    ForcesWarManager* war = ForcesWarManager::getInstance();
    EXPECT_EQ(war->getDebrisJsonData(18).isRead, 1);  // the same report, one slot down
    EXPECT_EQ(war->getDebrisJsonData(19).isRead, 0);
    // Twenty reports are unread after the drop and the arrival, and the tap takes off one.
    EXPECT_EQ(war->getCurrentNotReadDebrisNumber(), 19);
    SceneManager::getInstance()->popLayer(top<ReportDetailLayer>());

    oldest->toggleDetailsButton(nullptr);  // its report is gone
    EXPECT_EQ(war->getCurrentNotReadDebrisNumber(), 19);
    // The row whose report is gone marks nothing, yet its handler still posts, which makes two
    // with the first tap.
    EXPECT_EQ(posted_, 2);
}

}  // namespace
