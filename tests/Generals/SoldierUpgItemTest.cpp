/*
 * Checks the upgrade rows of the three arms: buying a level with coins, advancing a class with
 * diamonds, and the tutorial steps that block or redirect a purchase. A test stores the step,
 * levels and money, builds a row through row(), and calls the handler of one of its two buttons.
 * It then compares archive, balance, upgrade counters, requested popups and calls to the delegate.
 * Tables run several cases in one scene, so the delegate counter and the requested popups are
 * reset between cases wherever they are checked.
 */
#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "Common/ShieldLayer.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Generals/ArcherUpgItem.h"
#include "Generals/CavalryUpgItem.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/InfantryUpgItem.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "SoldierData/SoldierDataHelper.h"

namespace {

constexpr float kWidth = 512.0f;

// One counter serves all three protocols. Every test works with a known arm, so it is enough to
// know whether a call came at all.
class Delegates : public InfantryUpdateProtocol, public ArcherUpdateProtocol, public CavalryUpdateProtocol {
public:
    void onInfantryUpdate() override { ++calls; }
    void onArcherUpdate() override { ++calls; }
    void onCavalryUpdate() override { ++calls; }
    int calls = 0;
};

class SoldierUpgItemTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // Past the tutorial by default, so a purchase depends on the money alone. Tests about a
        // certain step overwrite this before building their row.
        archive_->setTutorialCount(26);
    }
    // Each arm has a row class of its own with its own delegate type, so the delegate is added
    // before the row is reduced to the common base. The rows leave during TearDown, before the
    // fixture's delegates_ is destroyed.
    SoldierUpgItem* row(SOLDIER_TYPES arm) {
        SoldierUpgItem* item = nullptr;
        switch (arm) {
            case eSoldierType_Infantry: {
                auto* infantry = InfantryUpgItem::createWithContentWidth(eSoldierUpgrade_Infantry, kWidth);
                infantry->addDelegate(&delegates_);
                item = infantry;
                break;
            }
            case eSoldierType_Archer: {
                auto* archer = ArcherUpgItem::createWithContentWidth(eSoldierUpgrade_Archer, kWidth);
                archer->addDelegate(&delegates_);
                item = archer;
                break;
            }
            default: {
                auto* cavalry = CavalryUpgItem::createWithContentWidth(eSoldierUpgrade_Cavalry, kWidth);
                cavalry->addDelegate(&delegates_);
                item = cavalry;
                break;
            }
        }
        show(item);
        return item;
    }
    // The price for leaving the given level: costAt(arm, 1) pays for the step from 1 to 2.
    static BigInteger costAt(SOLDIER_TYPES arm, int level) {
        return SoldierDataHelper::getInstance()->getSoldierBaseData(arm, level).upgradeCost;
    }
    // A level-up adds to two separate counters, this one for achievements and the one below for
    // the active event.
    static BigInteger upgrades() {
        return AchievementManager::getInstance()->getCurrentUpgradeSoldierNum();
    }
    static BigInteger dailyUpgrades() {
        return ActiveEventManager::getInstance()->getCurrentUpgSoldierNum();
    }
    Delegates delegates_;
};

TEST_F(SoldierUpgItemTest, CoinsEqualToTheCostBuyTheLevelLeaveZeroAndCountOneUpgrade) {
    for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
        SCOPED_TRACE(arm);
        // Exactly the price, the least that may pass: a comparison demanding more than the cost
        // would refuse it, and the balance must end at 0.
        AssetsCoin::getInstance()->setCurrentCoinNumber(costAt(arm, 1));
        // Both counters carry on from one arm to the next, so they are read again in each round
        // and compared as a difference of one.
        const BigInteger counted = upgrades();
        const BigInteger daily = dailyUpgrades();
        SoldierUpgItem* item = row(arm);
        EXPECT_TRUE(item->isLevelUpAllowed());
        item->toggleUpgButton(item->getUpgradeButton());
        EXPECT_EQ(archive_->getSoldierLevel(arm), 2);
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
        EXPECT_EQ(stored("kCurrentCoins"), "0");
        EXPECT_EQ(upgrades(), counted + 1);
        EXPECT_EQ(dailyUpgrades(), daily + 1);
        EXPECT_EQ(item->getLevelLabel()->getString(), "等级：2");
    }
}

// A level-up whose commit fails stores neither the level nor the price and keeps the coins.
TEST_F(SoldierUpgItemTest, ALevelUpWhoseCommitFailsStoresNoneOfItsStep) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(costAt(eSoldierType_Cavalry, 1));
    // Writes the coins out first, so that the stored text read on the next line is the balance the
    // failed step must leave behind.
    archive_->save();
    const std::string coins = stored("kCurrentCoins");
    SoldierUpgItem* item = row(eSoldierType_Cavalry);
    // Makes statements that start with COMMIT fail. It is set after the row is built and taken
    // away straight after the press, so neither the set-up nor the checks and the tear-down run
    // into it.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    item->toggleUpgButton(item->getUpgradeButton());
    GameDatabase::setArchiveFaultHook(nullptr);
    // The level has to be back at 1 for the running game too, not just in the stored data.
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Cavalry), 1);
    EXPECT_EQ(stored("kCurrentCoins"), coins);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), costAt(eSoldierType_Cavalry, 1));
}

TEST_F(SoldierUpgItemTest, ShortOfCoinsOpensTheCoinShortagePopupAndCountsNothing) {
    // One coin below the price, the nearest balance that must be refused.
    AssetsCoin::getInstance()->setCurrentCoinNumber(costAt(eSoldierType_Cavalry, 1) - 1);
    const BigInteger counted = upgrades();
    SoldierUpgItem* item = row(eSoldierType_Cavalry);
    EXPECT_FALSE(item->isLevelUpAllowed());
    // Drops anything asked for while the row was built, so the popup found below comes from the
    // button.
    clearRequested();
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Cavalry), 1);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_CoinShortage});
    EXPECT_EQ(upgrades(), counted);
}

TEST_F(SoldierUpgItemTest, BuyingLevel10Or20TellsTheDelegateOtherLevelsDoNot) {
    // What counts is the level reached: from 9 to 10 and from 19 to 20 the delegate is called
    // once. Reaching 11, 9 or 21 is silent, so being at 10 or 20 already is not enough.
    const struct {
        int from;
        int calls;
    } cases[] = {{9, 1}, {19, 1}, {10, 0}, {8, 0}, {20, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        archive_->setSoldierLevel(eSoldierType_Cavalry, c.from);
        AssetsCoin::getInstance()->setCurrentCoinNumber(costAt(eSoldierType_Cavalry, c.from));
        // The delegates object is shared by all rows of the test, so calls from the previous case
        // would otherwise be counted again.
        delegates_.calls = 0;
        SoldierUpgItem* item = row(eSoldierType_Cavalry);
        item->toggleUpgButton(item->getUpgradeButton());
        EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Cavalry), c.from + 1);
        EXPECT_EQ(delegates_.calls, c.calls);
    }
}

TEST_F(SoldierUpgItemTest, AClassAdvanceKeepsTheLevelNeverCountsAndNeverTellsTheDelegate) {
    // At level 9 a level-up would reach 10 and call the delegate, so a class advance that wrongly
    // raised the level would be noticed.
    archive_->setSoldierLevel(eSoldierType_Infantry, 9);
    // Index 0 holds the price for moving from class 1 to class 2. Giving exactly this many
    // diamonds also tests the limit, and leaves 0.
    const BigInteger price = SoldierDataHelper::getInstance()->getSoldierTrainData(eSoldierType_Infantry).advanceCosts[0];
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(price);
    const BigInteger counted = upgrades();
    SoldierUpgItem* item = row(eSoldierType_Infantry);
    EXPECT_TRUE(item->isAdvanceAllowed());
    item->toggleNextClassButton(item->getNextClassButton());
    EXPECT_EQ(archive_->getSoldierTrainLevel(eSoldierType_Infantry), 2);
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 9);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 0);
    EXPECT_EQ(delegates_.calls, 0);
    EXPECT_EQ(upgrades(), counted);
    // The price shown is still the one for level 9, since the level did not move.
    EXPECT_EQ(item->getUpgradeCostLabel()->getString(),
              ConvertStringByUnit(SoldierDataHelper::getInstance()->getSoldierBaseData(eSoldierType_Infantry, 9).upgradeCost));
}

TEST_F(SoldierUpgItemTest, TheTopClassHidesTheAdvanceAndShowsItsOwnEntries) {
    archive_->setSoldierTrainLevel(eSoldierType_Archer, 4);
    SoldierUpgItem* item = row(eSoldierType_Archer);
    EXPECT_FALSE(item->getNextClassButton()->isVisible());
    const SoldierTrainData train = SoldierDataHelper::getInstance()->getSoldierTrainData(eSoldierType_Archer);
    // Classes count from 1 and the lists from 0, so class 4 reads index 3. With no class above it,
    // the caption, bonus and picture show class 4 itself rather than a next one.
    EXPECT_EQ(item->getTitleLabel()->getString(), train.classNames[3]);
    EXPECT_EQ(item->getAdvanceCaption()->getString(), "升级为" + train.classNames[3] + "：");
    EXPECT_EQ(item->getBonusLabel()->getString(), train.bonusTexts[3]);
    EXPECT_NE(s2d::testkit::Harness::describe(item->getNextClassPicture()).find("ui_militryArcher4.png"),
              std::string::npos);
}

TEST_F(SoldierUpgItemTest, TheArcherLevelUpDoesNothingUpToStep9EvenWithTheCoins) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(costAt(eSoldierType_Archer, 1));
    // Steps 5 and 9 refuse silently: no level and no popup, although the coins would pay for it.
    // The coins are set once, as nothing is spent until step 11.
    for (int step : {5, 9}) {
        archive_->setTutorialCount(step);
        SoldierUpgItem* item = row(eSoldierType_Archer);
        clearRequested();
        item->toggleUpgButton(item->getUpgradeButton());
        EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Archer), 1) << step;
        EXPECT_TRUE(requested().empty()) << step;
    }
    archive_->setTutorialCount(11);
    SoldierUpgItem* item = row(eSoldierType_Archer);
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Archer), 2);
}

TEST_F(SoldierUpgItemTest, InfantryShortOfCoinsFollowsTheTutorialStep) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(0);
    // Without coins the step decides: 6 moves on to 7 instead of showing the popup, 5 and 7 do
    // nothing at all, and from 8 on, here 8 and 26, the shortage popup opens.
    const struct {
        int step;
        int stepAfter;
        bool shortage;
    } cases[] = {{5, 5, false}, {6, 7, false}, {7, 7, false}, {8, 8, true}, {26, 26, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        archive_->setTutorialCount(c.step);
        SoldierUpgItem* item = row(eSoldierType_Infantry);
        clearRequested();
        item->toggleUpgButton(item->getUpgradeButton());
        EXPECT_EQ(archive_->getTutorialCount(), c.stepAfter);
        const std::vector<int> opened = requested();
        // Compares the whole list, so true means exactly one popup and that the shortage one.
        // Where no shortage is expected, an empty list makes it false.
        EXPECT_EQ(opened == std::vector<int>{eDisplayLayer_CoinShortage}, c.shortage);
        EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 1);
    }
}

TEST_F(SoldierUpgItemTest, InfantryAtStep9FromLevel3RaisesTheStepAndAtStep10BuysNothing) {
    archive_->setTutorialCount(9);
    // Level 3 with step 9 is the state in which the purchase of level 4 also raises the step to
    // 10.
    archive_->setSoldierLevel(eSoldierType_Infantry, 3);
    AssetsCoin::getInstance()->setCurrentCoinNumber(1000000);
    // Created before the row, so a request posted while the row enters would be counted as well;
    // the totals of 1 and 2 leave no room for one.
    TagRecorder requests(SoldierUpgItem::kTutorialNotification);
    SoldierUpgItem* item = row(eSoldierType_Infantry);
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 4);
    EXPECT_EQ(archive_->getTutorialCount(), 10);
    EXPECT_EQ(requests.count(), 1);
    // At step 10 the press buys nothing but posts the tutorial request again, which is why the
    // count rises while the level stays at 4.
    item->toggleUpgButton(item->getUpgradeButton());
    EXPECT_EQ(archive_->getSoldierLevel(eSoldierType_Infantry), 4);
    EXPECT_EQ(requests.count(), 2);
}

TEST_F(SoldierUpgItemTest, ADiamondChangeJudgesTheLevelUpByTheCoins) {
    AssetsCoin::getInstance()->setCurrentCoinNumber(0);
    SoldierUpgItem* item = row(eSoldierType_Cavalry);
    // The diamonds change after the row is built, so the row has to refresh itself. With 0 coins
    // the level-up must stay barred however many diamonds there are, while the class advance opens
    // up.
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(1000000);
    EXPECT_FALSE(item->isLevelUpAllowed());
    EXPECT_TRUE(item->isAdvanceAllowed());
}

TEST_F(SoldierUpgItemTest, TheArcherRowSpotlightsItsButtonEachTimeItEntersAtStep10) {
    archive_->setTutorialCount(10);
    SoldierUpgItem* item = row(eSoldierType_Archer);
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 1u);
    // Leaving the scene drops the scene's hold on the row, so it is kept alive by hand until it
    // has been added again. Only then may the extra reference be released.
    item->retain();
    item->removeFromParent();
    show(item);
    item->release();
    // The first spotlight is still there, so a second one proves that entering again asked for
    // another.
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 2u);
    archive_->setTutorialCount(11);
    // At step 11 a new row puts up no spotlight, so the number stays at 2.
    row(eSoldierType_Archer);
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 2u);
}

}  // namespace
