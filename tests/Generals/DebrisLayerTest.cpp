/*
 * Exercises the fragment popup, whose single button first sells the missing fragments for diamonds
 * and, once there are enough, recruits the general. The fixture collects the cities that grant the
 * fragments of one fixed general and passes them to the popup as its record. Fragment counts,
 * granted cities and balances live in the archive and the currency singletons, and the tests set
 * them before opening the popup, which builds its labels and rows from them. Results are read back
 * from the same places and from the popup's labels, button picture and requested layers.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/BuyGeneralInfoLayer.h"
#include "Generals/DebrisItem.h"
#include "Generals/DebrisLayer.h"
#include "Generals/DebrisScroll.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/GeneralsFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"

namespace {

constexpr int kGeneral = 3;

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class DebrisLayerTest : public GeneralsTest {
protected:
    const MyGeneralOverviewData& overview() {
        return GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(kGeneral));
    }
    // The cities of the catalogue granting the general's fragments, as the general rows list them.
    GENERALDEBRISDATA record() {
        GENERALDEBRISDATA data{general(kGeneral), {}};
        // Keeps the order of the catalogue, which is also the order of the popup's rows. A city
        // that names the general but grants no fragments is left out.
        for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
            if (city.debrisGeneral == kGeneral && city.debrisCount > 0) data.cityIds.push_back(city.cityId);
        }
        return data;
    }
    // The popup receives the address of this function's own copy, which lives until the function
    // returns and so covers the frame run below.
    DebrisLayer* open(GENERALDEBRISDATA data) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GeneralFragments, &data, false);
        harness_->advanceFrames(1);
        return dynamic_cast<DebrisLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    std::string buttonPicture(DebrisLayer* popup) { return s2d::testkit::Harness::describe(popup->getGotButton()); }
};

// The cost is missing fragments times price divided by ten, cut down only at the end. With 7 of 30
// owned at price 5, 23 * 5 = 115 gives 11; rounding each fragment down first would give 0. With
// one missing, 5 / 10 gives 0, so the last fragment can be free.
TEST_F(DebrisLayerTest, MissingFragmentsCostATenthOfTheFragmentPriceEachTruncated) {
    const struct {
        int needed, owned, price, cost;
    } cases[] = {{30, 7, 5, 11}, {30, 29, 5, 0}, {15, 0, 50, 75}, {15, 15, 50, 0}, {10, 0, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(DebrisLayer::missingFragmentsPrice(c.needed, c.owned, c.price), c.cost)
            << c.needed << " " << c.owned << " " << c.price;
    }
}

TEST_F(DebrisLayerTest, BuyingTheFragmentsShowsTheMessageAndTheNextPressRecruits) {
    archive_->setGeneralHasDebrisNumber(general(kGeneral), 0);
    AssetsCoin::getInstance()->setCurrentCoinNumber(overview().buyPrice);
    // Fragments are always paid in diamonds, but the general himself may cost coins or diamonds.
    // If he costs diamonds, both steps draw on one balance, so his price is added on top of what
    // the fragments need.
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(overview().buyCurrency != 0 ? BigInteger(100000) + overview().buyPrice
                                                                                       : BigInteger(100000));
    DebrisLayer* popup = open(record());
    ASSERT_NE(popup, nullptr);
    const int needed = overview().debrisNeeded;
    // Nothing is owned yet, so the popup opens in its buying state and quotes the price of the
    // full set.
    const int price = DebrisLayer::missingFragmentsPrice(needed, 0, overview().debrisPrice);
    EXPECT_EQ(popup->getCostLabel()->getString(), std::to_string(price));
    EXPECT_EQ(popup->getOwnershipLabel()->getString(), "拥有碎片:0/" + std::to_string(needed));

    TagRecorder refresh("NC_REFRESH_GENERAL");
    clearRequested();
    // Taken before the press, so that the later checks can demand a drop of exactly the quoted
    // price, in memory and in storage.
    const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    popup->toggleGotButton(popup->getGotButton());
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(general(kGeneral)), needed);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds - price);
    EXPECT_EQ(stored("kCurrentDiamond"), (diamonds - price).toString());
    EXPECT_EQ(popup->getOwnershipLabel()->getString(), "拥有碎片:" + std::to_string(needed) + "/" + std::to_string(needed));
    // The same button now offers the combine step, and the cost label changes from the price of
    // the fragments to the price of the general.
    EXPECT_NE(buttonPicture(popup).find("ui_suipian_hecheng.png"), std::string::npos);
    EXPECT_EQ(popup->getCostLabel()->getString(), ConvertStringByUnit(overview().buyPrice, 2));
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
    // Closes the message so that the fragment popup is on top again. Completing the set has not
    // recruited the general; that takes a second press.
    SceneManager::getInstance()->popLayer(SceneManager::getInstance()->getCurrentDisplayLayer());
    EXPECT_EQ(archive_->isGeneralBuy(general(kGeneral)), 0);

    // This recorder covers the second press only, while the refresh recorder keeps running from
    // the first. That is why one ends at 1 and the other at 2.
    TagRecorder dot(GeneralUpgradeScroll::kRedDotNotification);
    clearRequested();
    const int stage = archive_->getCurrentStageID();
    popup->toggleGotButton(popup->getGotButton());
    EXPECT_EQ(archive_->isGeneralBuy(general(kGeneral)), stage);
    EXPECT_EQ(archive_->getGeneralLevel(general(kGeneral)), stage);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralBought});
    EXPECT_NE(dynamic_cast<BuyGeneralInfoLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer()), nullptr);
    // With the general recruited there is nothing more to buy here, so the button goes away
    // although the popup stays open.
    EXPECT_FALSE(popup->getGotButton()->isVisible());
    EXPECT_EQ(refresh.count(), 2);
    EXPECT_EQ(dot.count(), 1);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 2);  // the fragment popup stays below
}

TEST_F(DebrisLayerTest, TooFewDiamondsForTheFragmentsOpenTheShortagePopupAndChangeNothing) {
    archive_->setGeneralHasDebrisNumber(general(kGeneral), 0);
    const int price = DebrisLayer::missingFragmentsPrice(overview().debrisNeeded, 0, overview().debrisPrice);
    // A price of 0 would make the balance below negative and leave no shortage to test.
    ASSERT_GT(price, 0);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(price - 1);
    DebrisLayer* popup = open(record());
    ASSERT_NE(popup, nullptr);
    clearRequested();
    popup->toggleGotButton(popup->getGotButton());
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(general(kGeneral)), 0);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), price - 1);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_DiamondShortage});
}

TEST_F(DebrisLayerTest, MoreFragmentsThanNeededOpenInTheCombineState) {
    const int needed = overview().debrisNeeded;
    // Owning more than needed counts as complete too, and the label shows the real number, not one
    // capped at the requirement.
    archive_->setGeneralHasDebrisNumber(general(kGeneral), needed + 2);
    DebrisLayer* popup = open(record());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getOwnershipLabel()->getString(),
              "拥有碎片:" + std::to_string(needed + 2) + "/" + std::to_string(needed));
    EXPECT_NE(buttonPicture(popup).find("ui_suipian_hecheng.png"), std::string::npos);
}

TEST_F(DebrisLayerTest, StampsOnlyTheCitiesWhoseFragmentsWereGranted) {
    GENERALDEBRISDATA data = record();
    // Calling front on an empty list is undefined, so the test stops here if no city grants the
    // fragments.
    ASSERT_GE(data.cityIds.size(), 1u);
    // Marks just the first city as granted, which makes row 0 the only one that may carry a stamp.
    archive_->setGotDebrisCityID(general(kGeneral), {data.cityIds.front()});
    DebrisLayer* popup = open(data);
    ASSERT_NE(popup, nullptr);
    const std::vector<DebrisItem*> rows = popup->getList()->getRows();
    ASSERT_EQ(rows.size(), data.cityIds.size());
    for (DebrisItem* row : rows) {
        SCOPED_TRACE(row->getIndex());
        // Comparing the two conditions checks both directions at once: row 0 must have a stamp and
        // the other rows must not.
        EXPECT_EQ(row->getStamp() != nullptr, row->getIndex() == 0);
    }
}

TEST_F(DebrisLayerTest, ARecordWithoutCitiesShowsAnEmptyListAndStillWorks) {
    // One fragment short, so a single press has to complete the set even though there are no city
    // rows to show.
    archive_->setGeneralHasDebrisNumber(general(kGeneral), overview().debrisNeeded - 1);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(1000);
    DebrisLayer* popup = open(GENERALDEBRISDATA{general(kGeneral), {}});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getList()->getRows().empty());
    popup->toggleGotButton(popup->getGotButton());
    EXPECT_EQ(archive_->getGeneralHasDebrisNumber(general(kGeneral)), overview().debrisNeeded);
    // Closing must work with an empty list as well; there is nothing to compare, the call just has
    // to return.
    popup->toggleBackButton(nullptr);
}

}  // namespace
