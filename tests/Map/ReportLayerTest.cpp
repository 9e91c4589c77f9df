/*
 * Checks the war-report window from opening to closing. A report added before opening decides the
 * start: with one the window shows the report list and a note, without one the forces list and an
 * empty note. Reports therefore have to be added before open(). The window is then driven by taps
 * at world positions or by a posted notification, and read back through its getters and the scene
 * manager's dialog count.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "Map/ForcesScroll.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "Map/ReportScroll.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"

namespace {

using ReportLayerTest = ReportScreenTest;

constexpr const char* kNote = "战报上限20封，多余的会被覆盖，请主公尽快批阅！";

TEST_F(ReportLayerTest, WithoutReportsItOpensOnTheForcesWithNoNote) {
    open(eDisplayLayer_Reports);
    auto* window = top<ReportLayer>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTitle()->getString(), "势力详情");
    EXPECT_EQ(window->getNote()->getString(), "");
    EXPECT_FALSE(window->getReportScroll()->isVisible());
    EXPECT_TRUE(window->getForcesScroll()->isVisible());
    EXPECT_TRUE(window->getForcesTab()->isSelected());
    EXPECT_FALSE(window->getReportsTab()->isSelected());
}

TEST_F(ReportLayerTest, WithAReportItOpensOnTheReportsWithTheNote) {
    addReport(report(2, 6, 0, 0, 100));
    open(eDisplayLayer_Reports);
    auto* window = top<ReportLayer>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getTitle()->getString(), "我方战报");
    EXPECT_EQ(window->getNote()->getString(), kNote);
    EXPECT_TRUE(window->getReportScroll()->isVisible());
    EXPECT_FALSE(window->getForcesScroll()->isVisible());
    EXPECT_TRUE(window->getReportsTab()->isSelected());
    EXPECT_EQ(window->getReportScroll()->getRows().size(), 1u);
}

TEST_F(ReportLayerTest, TabsSwitchTheListsAndTheSelectedTabStaysSelected) {
    addReport(report(2, 6, 0, 0, 100));
    open(eDisplayLayer_Reports);
    auto* window = top<ReportLayer>();
    ASSERT_NE(window, nullptr);

    // The reports tab is already selected here, so this tap checks that a selected tab does not
    // toggle off. It still makes a sound, which is why two taps give two sounds below.
    tapOn(window->getReportsTab());
    EXPECT_TRUE(window->getReportsTab()->isSelected());
    EXPECT_EQ(window->getTitle()->getString(), "我方战报");
    EXPECT_TRUE(window->getReportScroll()->isVisible());

    tapOn(window->getForcesTab());
    EXPECT_EQ(window->getTitle()->getString(), "势力详情");
    EXPECT_EQ(window->getNote()->getString(), "");
    EXPECT_TRUE(window->getForcesTab()->isSelected());
    EXPECT_FALSE(window->getReportsTab()->isSelected());
    EXPECT_FALSE(window->getReportScroll()->isVisible());
    EXPECT_TRUE(window->getForcesScroll()->isVisible());
    EXPECT_EQ(tapSounds(), 2);

    tapOn(window->getReportsTab());
    EXPECT_EQ(window->getNote()->getString(), kNote);
    EXPECT_EQ(window->getReportScroll()->getRows().size(), 1u);  // not rebuilt
}

TEST_F(ReportLayerTest, TheCloseButtonAndAStartedRevengeCloseTheWindow) {
    open(eDisplayLayer_Reports);
    ASSERT_NE(top<ReportLayer>(), nullptr);
    s2d::MenuItemSprite* close = nullptr;
    // The close button is found by elimination, as an item that is neither tab. Should several
    // remain, the last one found wins, so another sprite button in this window could change what
    // gets tapped.
    for (auto* item : harness_.findAll<s2d::MenuItemSprite>(top<ReportLayer>())) {
        if (item != top<ReportLayer>()->getReportsTab() && item != top<ReportLayer>()->getForcesTab()) close = item;
    }
    ASSERT_NE(close, nullptr);
    tapOn(close);
    EXPECT_EQ(onScene<ReportLayer>(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);

    open(eDisplayLayer_Reports);
    ASSERT_NE(onScene<ReportLayer>(), nullptr);
    // The window has to close within the post itself, since no frame is advanced before the next
    // check.
    s2d::NotificationCenter::getInstance()->postNotification("NC_DEBRIS_CLOSE");
    EXPECT_EQ(onScene<ReportLayer>(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    // A closed window no longer listens.
    harness_.advanceFrames(1);
    s2d::NotificationCenter::getInstance()->postNotification("NC_DEBRIS_CLOSE");
}

TEST_F(ReportLayerTest, ThePanelPopsInToTheImageScale) {
    // Pushed directly instead of through open(), which advances 0.5 s and would leave the pop-in
    // already finished. The scale is read at 0 before a frame runs, then at 1 after 0.31 s.
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Reports);
    auto* window = top<ReportLayer>();
    ASSERT_NE(window, nullptr);
    s2d::Node* panel = window->getReportScroll()->getParent();
    EXPECT_EQ(panel->getScale(), 0.0f);
    harness_.advance(0.31);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
}

}  // namespace
