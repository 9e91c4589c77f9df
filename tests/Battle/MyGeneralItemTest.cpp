/*
 * Checks the card that shows one lane's general: its labels, portrait and badge, the tap it passes
 * to its delegate, and the hint notification it can lead to. The tests change a lane through
 * SquadFormationManager and read the card straight afterwards without running a frame in between,
 * so the card has to update within the change itself. Expected texts come from the overview data
 * and the archive, apart from the fixed captions.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/MyGeneralItem.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Sprite.h"

namespace {

// Keeps the lanes in the order they were reported, so one comparison checks the number of calls as
// well as their lane.
class TapRecorder : public MyGeneralItemProtocol {
public:
    void onMyGeneralItemPrepareChangeGeneral(SquadType lane) override { lanes.push_back(lane); }
    std::vector<int> lanes;
};

class MyGeneralItemTest : public BattleFlowTest {
protected:
    // The card gets a pointer to the fixture's own recorder, which lives as long as the test, and
    // is put on screen so that it can be tapped.
    MyGeneralItem* card(int lane) {
        MyGeneralItem* made = MyGeneralItem::create(s2d::Size(264, 97), static_cast<SquadType>(lane), &delegate_);
        show(made);
        return made;
    }
    // Lane and general are plain numbers here, and a general of -1 empties the lane.
    static void put(int lane, int general) {
        SquadFormationManager::getInstance()->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(general));
    }
    TapRecorder delegate_;
};

TEST_F(MyGeneralItemTest, AnEmptyLaneShowsTheEmptySlotAndAGeneralLeavingKeepsHisArmCaption) {
    setLanes(-1, -1, -1);
    MyGeneralItem* item = card(0);
    EXPECT_EQ(frameOf(item->getPortrait()), MyGeneralItem::kEmptyPortrait);
    EXPECT_EQ(item->getNameLabel()->getString(), "请指派武将");
    EXPECT_EQ(item->getLevelLabel()->getString(), "--");
    EXPECT_EQ(item->getArmLevelLabel()->getString(), "--");
    EXPECT_EQ(item->getArmCaption()->getString(), "兵种：");
    EXPECT_FALSE(item->getBadge()->isVisible());

    put(0, 1);  // 张苞 leads cavalry
    const MyGeneralOverviewData& zhangbao = GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(1));
    EXPECT_EQ(frameOf(item->getPortrait()), zhangbao.portrait);
    EXPECT_EQ(item->getNameLabel()->getString(), zhangbao.name);
    EXPECT_EQ(item->getLevelLabel()->getString(), "Lv." + std::to_string(archive_->getGeneralLevel(static_cast<GENERAL_TYPES>(1))));
    EXPECT_EQ(item->getArmCaption()->getString(), "骑兵：");
    // The arm's level is the soldier level of arm 3, not the level of the general shown above it.
    EXPECT_EQ(item->getArmLevelLabel()->getString(), "Lv." + std::to_string(archive_->getSoldierLevel(static_cast<SOLDIER_TYPES>(3))));
    EXPECT_TRUE(item->getBadge()->isVisible());

    put(0, -1);
    EXPECT_EQ(item->getNameLabel()->getString(), "请指派武将");
    // The caption keeps what the last general set, so an emptied lane differs from one that was
    // never filled, which reads "兵种：".
    EXPECT_EQ(item->getArmCaption()->getString(), "骑兵：");
    EXPECT_FALSE(item->getBadge()->isVisible());
}

TEST_F(MyGeneralItemTest, OnlyTheCardOfTheChangedLaneChangesAndATapTellsTheDelegateItsLane) {
    setLanes(0, -1, -1);
    MyGeneralItem* first = card(0);
    MyGeneralItem* second = card(1);
    // Both cards are alive when lane 1 changes; the first must still name general 0 afterwards.
    put(1, 2);
    EXPECT_EQ(first->getNameLabel()->getString(), GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(0)).name);
    EXPECT_EQ(second->getNameLabel()->getString(), GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(2)).name);
    tapOn(second);
    // The braces make a list with the single element 1, so exactly one report for lane 1 is
    // expected.
    EXPECT_EQ(delegate_.lanes, std::vector<int>{1});
    EXPECT_EQ(taps(), 1);
}

TEST_F(MyGeneralItemTest, TheSecondBattleHintIsAskedOnlyWhenLaneTwoGetsGeneralTwoAtStepSix) {
    const struct {
        int step;
        int lane;
        int general;
        // Only the first row meets all three conditions. Each other row changes just one of them:
        // the lane, the general, or the step to either neighbour of 6.
        int posts;
    } cases[] = {{6, 2, 2, 1}, {6, 1, 2, 0}, {6, 2, 1, 0}, {5, 2, 2, 0}, {7, 2, 2, 0}};
    for (const auto& c : cases) {
        // Without this reset lane 2 would still hold general 2 from the first row when a later row
        // begins.
        setLanes(-1, -1, -1);
        archive_->setTutorialCount(c.step);
        MyGeneralItem* lastCard = card(2);
        // Created after the lanes, the step and the card are set up, so it counts only what put()
        // causes.
        TagRecorder hint("SHIELD_SECONDBATTLE");
        put(c.lane, c.general);
        EXPECT_EQ(hint.count(), c.posts) << c.step << " " << c.lane << " " << c.general;
        // Takes the card away before the next row, since a card left over could answer the next
        // change as well and spoil the count.
        lastCard->removeFromParent();
    }
}

TEST_F(MyGeneralItemTest, SoldierArmsAreNamedForTheirCaption) {
    // The function is static and needs no card. Its texts carry the full-width colon because they
    // go into the caption label as they are; the first test reads the same "骑兵：" from a card.
    EXPECT_EQ(MyGeneralItem::getSoldierType(static_cast<SOLDIER_TYPES>(1)), "步兵：");
    EXPECT_EQ(MyGeneralItem::getSoldierType(static_cast<SOLDIER_TYPES>(2)), "弓兵：");
    EXPECT_EQ(MyGeneralItem::getSoldierType(static_cast<SOLDIER_TYPES>(3)), "骑兵：");
    EXPECT_EQ(MyGeneralItem::getSoldierType(static_cast<SOLDIER_TYPES>(0)), "");
}

}  // namespace
