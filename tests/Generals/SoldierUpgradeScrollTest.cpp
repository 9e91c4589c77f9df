/*
 * Puts a 600-point-high upgrade scroll on the fixture's scene and checks it from outside: through
 * its row lists, its scroll offset and the notifications it answers. A technology unlock and a
 * soldier reaching level 10 both replace the row objects, so the tests fetch the rows again after
 * either event. The tutorial test compares the highlighted spot with the real button position in
 * world space.
 */
#include <gtest/gtest.h>

#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "SoldierData/SoldierDataHelper.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SoldierUpgItem.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "Generals/StateTechnologyItem.h"
#include "s2d/NotificationCenter.h"

namespace {

class SoldierUpgradeScrollTest : public GeneralsTest {
protected:
    SoldierUpgradeScroll* list() {
        SoldierUpgradeScroll* scroll = SoldierUpgradeScroll::createWithContentSize(s2d::Size(512, 600));
        scroll->setPosition(0, 96);
        show(scroll);
        return scroll;
    }
};

TEST_F(SoldierUpgradeScrollTest, SevenRowsTopDownAndATechnologyUnlockRebuildsThemAtTheTop) {
    SoldierUpgradeScroll* scroll = list();
    std::vector<SoldierUpgItem*> soldiers = scroll->getSoldierRows();
    const std::vector<StateTechnologyItem*> technologies = scroll->getTechnologyRows();
    ASSERT_EQ(soldiers.size(), 3u);
    ASSERT_EQ(technologies.size(), 4u);
    EXPECT_EQ(soldiers[0]->getArmType(), eSoldierType_Infantry);
    EXPECT_EQ(soldiers[1]->getArmType(), eSoldierType_Archer);
    EXPECT_EQ(soldiers[2]->getArmType(), eSoldierType_Cavalry);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(technologies[static_cast<size_t>(k)]->getKind(), k);
    const float total = scroll->getContent()->getContentSize().height;
    EXPECT_FLOAT_EQ(soldiers[0]->getPositionY(), total);

    // Moves the list off its top first, so the final check proves that the rebuild set the offset.
    // The top is at view height minus content height: a content of 1000 would give 600 - 1000 =
    // -400.
    scroll->getScrollView()->setContentOffset(s2d::Vec2(0, -10));
    s2d::NotificationCenter::getInstance()->postNotification(CourtManager::kTechnologyUnlockedNotification);
    const std::vector<SoldierUpgItem*> rebuilt = scroll->getSoldierRows();
    ASSERT_EQ(rebuilt.size(), 3u);
    EXPECT_EQ(scroll->getTechnologyRows().size(), 4u);
    EXPECT_NE(rebuilt[0], soldiers[0]);
    EXPECT_FLOAT_EQ(scroll->getScrollView()->getContentOffset().y, 600 - total);
}

TEST_F(SoldierUpgradeScrollTest, ARowReachingLevel10RebuildsTheListAndStaysAliveToTheFrameEnd) {
    archive_->setTutorialCount(26);
    archive_->setSoldierLevel(eSoldierType_Cavalry, 9);
    SoldierUpgradeScroll* scroll = list();
    SoldierUpgItem* cavalry = scroll->getSoldierRows()[2];
    // The balance is exactly the price of the step from 9, so a single tap reaches 10.
    AssetsCoin::getInstance()->setCurrentCoinNumber(
        SoldierDataHelper::getInstance()->getSoldierBaseData(eSoldierType_Cavalry, 9).upgradeCost);
    // The list swaps this row out while the row's own tap handler is still running, so the row has
    // to outlive the call. The frame advanced at the end lets the deferred clean-up run.
    cavalry->toggleUpgButton(cavalry->getUpgradeButton());
    EXPECT_NE(scroll->getSoldierRows()[2], cavalry);
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Cavalry), 10);
    harness_->advanceFrames(1);
}

TEST_F(SoldierUpgradeScrollTest, TheTutorialRequestLightsTheArcherAtStep10ElseTheInfantry) {
    for (int step : {6, 9, 10}) {
        SCOPED_TRACE(step);
        archive_->setTutorialCount(step);
        SoldierUpgradeScroll* scroll = list();
        // Clears whatever shield building the list may have opened, so the spots found below come
        // from the notification.
        ShieldLayer::removeShield();
        harness_->advanceFrames(1);
        s2d::NotificationCenter::getInstance()->postNotification(SoldierUpgradeScroll::kTutorialNotification);
        std::vector<ShieldLayer*> spots = harness_->findAll<ShieldLayer>();
        ASSERT_FALSE(spots.empty());
        SoldierUpgItem* target = scroll->getSoldierRows()[step == 10 ? 1 : 0];
        s2d::MenuItemSprite* button = target->getUpgradeButton();
        const s2d::Size size = button->getContentSize();
        const s2d::Vec2 centre = button->convertToWorldSpace(s2d::Vec2(0.5f * size.width, 0.5f * size.height));
        ShieldLayer* spot = spots.back();
        // Both points are taken to world space because the hole and the button live under
        // different parents.
        const s2d::Vec2 hole = spot->convertToWorldSpace(spot->getTouchArea()->getPosition());
        EXPECT_NEAR(hole.x, centre.x, 0.5f);
        EXPECT_NEAR(hole.y, centre.y, 0.5f);
        ShieldLayer::removeShield();
        scroll->removeFromParent();
        harness_->advanceFrames(1);
    }
}

}  // namespace
