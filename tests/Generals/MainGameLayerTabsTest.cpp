/*
 * Checks the two tabs of the main game screen: which list each one shows, which tutorial requests
 * they post, and how red dots and spotlights react. Each test stores a tutorial count where it
 * matters, builds the screen through screen(), then taps a tab or calls its handler directly.
 * Building the screen can itself change the stored count, so tests that depend on such a step
 * store it a second time before using the tabs. Spotlights are found by searching the scene for
 * ShieldLayer nodes.
 */
#include <gtest/gtest.h>

#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Generals/GeneralUpgradeItem.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "MainScreen/MainGameLayer.h"
#include "s2d/NotificationCenter.h"

namespace {

class MainGameLayerTabsTest : public GeneralsTest {
protected:
    MainGameLayer* screen() {
        MainGameLayer* layer = MainGameLayer::create();
        show(layer);
        return layer;
    }
    void tapTab(s2d::MenuItemSprite* tab) {
        // The middle of the tab in its own coordinates, turned into a scene position for the
        // touch.
        harness_->tap(tab->convertToWorldSpace(s2d::Vec2(0.5f * tab->getContentSize().width,
                                                         0.5f * tab->getContentSize().height)));
    }
};

TEST_F(MainGameLayerTabsTest, EachTabShowsItsListAndHidesTheOther) {
    archive_->setTutorialCount(26);
    MainGameLayer* layer = screen();
    ASSERT_NE(layer->getGeneralList(), nullptr);
    ASSERT_NE(layer->getArmyList(), nullptr);
    // Both lists exist from the start but stay hidden until a tab is tapped.
    EXPECT_FALSE(layer->getGeneralList()->isVisible());
    EXPECT_FALSE(layer->getArmyList()->isVisible());
    tapTab(layer->getGeneralsTab());
    EXPECT_TRUE(layer->getGeneralList()->isVisible());
    EXPECT_FALSE(layer->getArmyList()->isVisible());
    tapTab(layer->getBarracksTab());
    EXPECT_FALSE(layer->getGeneralList()->isVisible());
    EXPECT_TRUE(layer->getArmyList()->isVisible());
}

TEST_F(MainGameLayerTabsTest, TheTabsPostTheTutorialRequestsAtTheirSteps) {
    // Posts expected from one call of each tab: step 6 belongs to the barracks tab, 16 and 23 to
    // the generals tab, and at 24 and 26 neither posts.
    const struct {
        int step;
        int generals;
        int barracks;
    } cases[] = {{6, 0, 1}, {16, 1, 0}, {23, 1, 0}, {24, 0, 0}, {26, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        archive_->setTutorialCount(c.step);
        MainGameLayer* layer = screen();
        // The build stores some steps back (6 as 3, 24 as 23); the tabs answer the step they see.
        archive_->setTutorialCount(c.step);
        // Created after the screen, so posts made while it is being built are not counted.
        TagRecorder generals(GeneralUpgradeItem::kTutorialNotification);
        TagRecorder barracks(SoldierUpgradeScroll::kTutorialNotification);
        // The handlers are called directly, so no touch has to get past a spotlight the first call
        // may have put up.
        layer->toggleMianMenuItem(layer->getGeneralsTab());
        layer->toggleMianMenuItem(layer->getBarracksTab());
        EXPECT_EQ(generals.count(), c.generals);
        EXPECT_EQ(barracks.count(), c.barracks);
        // Each round builds another screen, so the spotlight and the old screen are taken away
        // first; otherwise they would carry over into the next step.
        ShieldLayer::removeShield();
        layer->removeFromParent();
        harness_->advanceFrames(1);
    }
}

TEST_F(MainGameLayerTabsTest, TheRedDotsFollowThePostedTags) {
    MainGameLayer* layer = screen();
    // On, off and on again covers both changes. The two dots get opposite values each time, so a
    // dot listening to the other's notification would fail.
    for (bool show : {true, false, true}) {
        ScreenToolkit::postRedDot(MainGameLayer::kGeneralsDotNotification, show);
        ScreenToolkit::postRedDot(MainGameLayer::kBarracksDotNotification, !show);
        EXPECT_EQ(layer->getGeneralsDot()->isVisible(), show);
        EXPECT_EQ(layer->getBarracksDot()->isVisible(), !show);
    }
}

TEST_F(MainGameLayerTabsTest, AtStep16General0sButtonIsSpotlightedOverTheList) {
    archive_->setTutorialCount(16);
    MainGameLayer* layer = screen();
    layer->toggleMianMenuItem(layer->getGeneralsTab());
    std::vector<ShieldLayer*> spots = harness_->findAll<ShieldLayer>();
    // Has to stop the test on failure, because spots[0] is read next.
    ASSERT_EQ(spots.size(), 1u);
    EXPECT_EQ(spots[0]->getParent(), layer);
    GeneralUpgradeItem* first = layer->getGeneralList()->getRows().front();
    const s2d::Vec2 centre = ScreenToolkit::worldCentre(first->getMainButton());
    // The hole's position is relative to the spotlight layer while the button's centre is in world
    // space, so it is converted before the two are compared, with half a unit allowed for
    // rounding.
    const s2d::Vec2 hole = spots[0]->convertToWorldSpace(spots[0]->getTouchArea()->getPosition());
    EXPECT_NEAR(hole.x, centre.x, 0.5f);
    EXPECT_NEAR(hole.y, centre.y, 0.5f);
}

TEST_F(MainGameLayerTabsTest, RebuildingAtCount24RemovesTheOpenSpotlightAndPutsUpNone) {
    archive_->setTutorialCount(24);
    MainGameLayer* layer = screen();
    // The build stores 24 back as 23; conversation 20 has moved it on to 24 again.
    archive_->setTutorialCount(24);
    // At 24 the tab posts no tutorial request, as the table of steps above shows, so the spotlight
    // has to come from the notification posted next.
    layer->toggleMianMenuItem(layer->getGeneralsTab());
    // Conversation 20's end asks again: the spotlight goes over general 0's first weapon.
    s2d::NotificationCenter::getInstance()->postNotification(GeneralUpgradeItem::kTutorialNotification);
    // Makes sure there is a spotlight to lose; without it the empty result after the rebuild would
    // prove nothing.
    ASSERT_EQ(harness_->findAll<ShieldLayer>().size(), 1u);
    layer->getGeneralList()->reloadUpgradeItems();
    harness_->advanceFrames(2);
    EXPECT_TRUE(harness_->findAll<ShieldLayer>().empty());
}

}  // namespace
