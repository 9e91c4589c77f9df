/*
 * Exercises one row of the general list: its marks and red dot, recruiting from it, and buying
 * weapons for its three slots. A row is created from a general's id and takes its look from the
 * archive, so tests store fragments, purchases and weapons before creating it, then call the
 * button handlers directly. Depending on that state, the main button recruits, opens a shortage
 * popup or opens the fragment popup. Building a row can also write to the archive, since some gift
 * bags are marked as bought once their set of weapons or generals is complete.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/GeneralUpgradeItem.h"
#include "Generals/GeneralsFixture.h"

namespace {

constexpr float kWidth = 512.0f;

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class GeneralUpgradeItemTest : public GeneralsTest {
protected:
    // Builds a new row on each call, so it reflects the archive at that moment; calling twice for
    // one id gives two separate objects.
    GeneralUpgradeItem* row(int id) {
        GeneralUpgradeItem* item = GeneralUpgradeItem::create(id, kWidth);
        show(item);
        return item;
    }
    const MyGeneralOverviewData& overview(int id) {
        return GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(id));
    }
    // The stage follows from state, city and level index together. If the assertion fails it
    // leaves this helper, not the test that called it.
    void putOnStage14() {
        archive_->setCurrentUnlockedStateID(1);
        archive_->setCurrentUnlcokedCityID(1, 3);
        archive_->setCurrentUnlockedLevelIndex(3, 1);
        ASSERT_EQ(archive_->getCurrentStageID(), 14);
    }
};

TEST_F(GeneralUpgradeItemTest, AptitudeMarkByGeneralAndNoneOutsideTheTable) {
    // The cases sit on both ends of each band: 0 to 2, 3 to 5, 6 to 11, 12 to 17 and 18 to 20. The
    // ids -1 and 21 lie just outside, so an off-by-one in any limit shows up.
    const struct {
        int general;
        const char* mark;
    } cases[] = {{0, "ui_zhu_zz1.png"}, {2, "ui_zhu_zz1.png"},  {3, "ui_zhu_zz2.png"},  {5, "ui_zhu_zz2.png"},
                 {6, "ui_zhu_zz3.png"}, {11, "ui_zhu_zz3.png"}, {12, "ui_zhu_zz4.png"}, {17, "ui_zhu_zz4.png"},
                 {18, "ui_zhu_zz5.png"}, {20, "ui_zhu_zz5.png"}, {-1, ""},              {21, ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(GeneralUpgradeItem::getZiZhiImageName(general(c.general)), c.mark) << c.general;
    }
}

TEST_F(GeneralUpgradeItemTest, RedDotOnEveryRowNotRecruitedLockedOrReady) {
    archive_->setGeneralHasDebrisNumber(general(4), 1);
    archive_->setGeneralHasDebrisNumber(general(5), overview(5).debrisNeeded);
    // One general for each state: 0 is recruited, 3 has no fragments, 4 has some and 5 has all he
    // needs. The dot depends only on not being recruited, while the combine picture and the price
    // appear only for the complete set.
    const struct {
        int general;
        bool dot;
        bool ready;
        const char* button;
    } cases[] = {{0, false, false, "ui_zhu_shengji.png"},
                 {3, true, false, "ui_zhu_suo.png"},
                 {4, true, false, "ui_zhu_suo.png"},
                 {5, true, true, "ui_suipian_hecheng.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.general);
        GeneralUpgradeItem* item = row(c.general);
        EXPECT_EQ(item->getRedDot()->isVisible(), c.dot);
        EXPECT_EQ(item->isFragmentsComplete(), c.ready);
        EXPECT_EQ(item->getPriceLabel()->isVisible(), c.ready);
        EXPECT_NE(s2d::testkit::Harness::describe(item->getMainButton()).find(c.button), std::string::npos);
    }
    EXPECT_EQ(row(4)->getFragmentsLabel()->getString(),
              "拥有碎片：1/" + std::to_string(overview(4).debrisNeeded));
}

TEST_F(GeneralUpgradeItemTest, ThreeWeaponsMakeGeneral16AGodAndMarkBag202AndReturningOneUndoesTheName) {
    archive_->setGeneralBuy(general(16), 1);
    for (int slot = 0; slot < 3; ++slot) archive_->setGeneralWeaponHave(general(16), slot, 1);
    // Creating the row is enough to mark bag 202; no button is pressed between storing the third
    // weapon and the check.
    GeneralUpgradeItem* item = row(16);
    EXPECT_TRUE(item->getGodBadge()->isVisible());
    EXPECT_EQ(item->getNameLabel()->getString(), "神" + overview(16).name);
    EXPECT_NE(archive_->hasBoughtPackage(static_cast<GiftBagType>(202)), 0);

    archive_->setGeneralWeaponHave(general(16), 2, 0);
    // Adding zero leaves the balance alone but still goes through the diamond update, so the row
    // already on show picks up the returned weapon. The checks below use that same row, not a new
    // one.
    AssetsDiamond::getInstance()->addTotalDiamondNumber(0);
    EXPECT_FALSE(item->getGodBadge()->isVisible());
    EXPECT_EQ(item->getNameLabel()->getString(), overview(16).name);
}

TEST_F(GeneralUpgradeItemTest, RecruitingGenerals20_17And15MarksBag204) {
    const auto bag204 = static_cast<GiftBagType>(204);
    archive_->setGeneralBuy(general(20), 1);
    archive_->setGeneralBuy(general(17), 1);
    // The row of a general outside the set is enough to run the check. Two of the three recruited
    // must not mark the bag; the third does, seen when the next row is built.
    row(0);
    EXPECT_EQ(archive_->hasBoughtPackage(bag204), 0);
    archive_->setGeneralBuy(general(15), 1);
    row(1);
    EXPECT_NE(archive_->hasBoughtPackage(bag204), 0);
}

TEST_F(GeneralUpgradeItemTest, ABalanceEqualToThePriceRecruitsAtTheStageLevel) {
    putOnStage14();
    for (int id : {5, 4}) {
        SCOPED_TRACE(id);
        const MyGeneralOverviewData& data = overview(id);
        // Without the full set of fragments the main button would open the fragment popup and
        // never reach the price.
        archive_->setGeneralHasDebrisNumber(general(id), data.debrisNeeded);
        if (data.buyCurrency == 0) {
            AssetsCoin::getInstance()->setCurrentCoinNumber(data.buyPrice);
        } else {
            AssetsDiamond::getInstance()->setCurrentDiamondNumber(data.buyPrice);
        }
        GeneralUpgradeItem* item = row(id);
        clearRequested();
        item->toggleUpgButton(item->getMainButton());
        // Both the purchase record and the level take the current stage, so a general recruited
        // late does not start at level 1.
        EXPECT_EQ(archive_->isGeneralBuy(general(id)), 14);
        EXPECT_EQ(archive_->getGeneralLevel(general(id)), 14);
        EXPECT_TRUE(item->isRecruited());
        EXPECT_FALSE(item->getRedDot()->isVisible());
        EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralBought});
        const std::string kept = data.buyCurrency == 0 ? stored("kCurrentCoins") : stored("kCurrentDiamond");
        EXPECT_EQ(kept, "0");
    }
    // Checks the balances in memory after both passes, next to the stored ones checked inside the
    // loop.
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), 0);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 0);
}

TEST_F(GeneralUpgradeItemTest, OneShortOfThePriceOpensTheCurrencysShortagePopupAndChangesNothing) {
    for (int id : {5, 4}) {
        SCOPED_TRACE(id);
        const MyGeneralOverviewData& data = overview(id);
        archive_->setGeneralHasDebrisNumber(general(id), data.debrisNeeded);
        // The other currency is set to 0, so the expected popup has to follow from the general's
        // own currency and not from which balance happens to be lower.
        AssetsCoin::getInstance()->setCurrentCoinNumber(data.buyCurrency == 0 ? data.buyPrice - 1 : BigInteger(0));
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(data.buyCurrency == 0 ? BigInteger(0)
                                                                                    : data.buyPrice - 1);
        GeneralUpgradeItem* item = row(id);
        clearRequested();
        item->toggleUpgButton(item->getMainButton());
        EXPECT_EQ(archive_->isGeneralBuy(general(id)), 0);
        EXPECT_EQ(requested(), std::vector<int>{data.buyCurrency == 0 ? eDisplayLayer_CoinShortage
                                                                      : eDisplayLayer_DiamondShortage});
    }
}

TEST_F(GeneralUpgradeItemTest, TheLockOpensTheFragmentPopupWithTheCitiesOfTheGeneral) {
    GeneralUpgradeItem* item = row(3);
    clearRequested();
    // General 3 has no fragments here, so his button shows the lock and leads to the fragment
    // popup instead of a purchase.
    item->toggleUpgButton(item->getMainButton());
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralFragments});
}

TEST_F(GeneralUpgradeItemTest, OnlyGeneral0sSlot0AtCount24AndSlot1AtCount25AreFree) {
    // A weapon is free only when general, count and slot all match: slot 0 at 24 or slot 1 at 25,
    // for general 0. The other cases each break the match, for example the right count with the
    // wrong slot, or the right slot and count for general 1.
    const struct {
        int general;
        int count;
        int slot;
        bool free;
    } cases[] = {{0, 24, 0, true},  {0, 25, 1, true},  {0, 24, 1, false}, {0, 25, 0, false},
                 {0, 24, 2, false}, {0, 26, 0, false}, {1, 24, 0, false}, {1, 25, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.general << " " << c.count << " " << c.slot);
        archive_->setTutorialCount(c.count);
        // Several cases buy the same slot of general 0, so ownership is taken back before each
        // one; otherwise there would be nothing to buy.
        archive_->setGeneralWeaponHave(general(c.general), c.slot, 0);
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(10000);
        GeneralUpgradeItem* item = row(c.general);
        // Buying acts on the selected slot, and a new row starts on slot 0, so the slot has to be
        // chosen first.
        item->toggleWeaponSelectButton(item->getSlotButton(c.slot));
        clearRequested();
        item->toggleBuyWeaponButton(item->getBuyButton());
        EXPECT_NE(archive_->isGeneralWeaponHave(general(c.general), c.slot), 0);
        const int price = overview(c.general).weaponPrices[static_cast<size_t>(c.slot)];
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), c.free ? 10000 : 10000 - price);
        // The message depends on general and count but not on the slot. General 0 buying slot 1 at
        // count 24 pays the full price and still gets no message, while the same general at count
        // 26 does.
        const bool message = !(c.general == 0 && (c.count == 24 || c.count == 25));
        const std::vector<int> opened = requested();
        // Counts message boxes alone, so other layers requested by the purchase do not matter.
        EXPECT_EQ(std::count(opened.begin(), opened.end(), eDisplayLayer_MessageBox), message ? 1 : 0);
        // Takes the row off the scene so that rows of earlier cases do not pile up and react to
        // later ones.
        item->removeFromParent();
    }
}

TEST_F(GeneralUpgradeItemTest, BuyingBeforeCount24OnlyTellsToBeatTheFirstBoss) {
    // One below the first count at which weapons can be bought. The 10000 diamonds rule out a
    // shortage as the reason for the refusal.
    archive_->setTutorialCount(23);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(10000);
    GeneralUpgradeItem* item = row(1);
    clearRequested();
    item->toggleBuyWeaponButton(item->getBuyButton());
    EXPECT_EQ(archive_->isGeneralWeaponHave(general(1), 0), 0);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 10000);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
}

TEST_F(GeneralUpgradeItemTest, TooFewDiamondsForAWeaponOpenTheShortagePopup) {
    // Count 26 is past both tutorial purchases, so neither the early refusal nor a free weapon can
    // hide the shortage.
    archive_->setTutorialCount(26);
    const int price = overview(1).weaponPrices[0];
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(price - 1);
    GeneralUpgradeItem* item = row(1);
    clearRequested();
    item->toggleBuyWeaponButton(item->getBuyButton());
    EXPECT_EQ(archive_->isGeneralWeaponHave(general(1), 0), 0);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_DiamondShortage});
}

TEST_F(GeneralUpgradeItemTest, SelectingASlotShowsItsWeaponAndTheButtonForItsOwnership) {
    archive_->setGeneralWeaponHave(general(1), 0, 1);
    GeneralUpgradeItem* item = row(1);
    // Slot 0 is selected without any press, and since its weapon is owned the row opens with the
    // refund button. Buy and refund are never shown together.
    EXPECT_EQ(item->getSelectedSlot(), 0);
    EXPECT_FALSE(item->getBuyButton()->isVisible());
    EXPECT_TRUE(item->getRefundButton()->isVisible());
    item->toggleWeaponSelectButton(item->getSlotButton(2));
    EXPECT_EQ(item->getSelectedSlot(), 2);
    EXPECT_TRUE(item->getBuyButton()->isVisible());
    EXPECT_FALSE(item->getRefundButton()->isVisible());
    EXPECT_EQ(item->getWeaponNameLabel()->getString(), overview(1).weaponNames[2]);
    EXPECT_EQ(item->getWeaponPriceLabel()->getString(), std::to_string(overview(1).weaponPrices[2]));
}

TEST_F(GeneralUpgradeItemTest, ASlotNotOwnedShowsItsPictureGreyOnceAndAnOwnedOneAsItIs) {
    archive_->setGeneralWeaponHave(general(1), 0, 1);
    GeneralUpgradeItem* item = row(1);
    // The exact value matters: a tint of 166 multiplied in twice would come out near 108 (166 *
    // 166 / 255), so this also catches a picture greyed both by itself and by its button.
    const s2d::Color3B grey(166, 166, 166);
    EXPECT_EQ(item->getSlotButton(0)->getNormalImage()->getDisplayedColor(), s2d::Color3B::WHITE);
    EXPECT_EQ(item->getSlotButton(1)->getNormalImage()->getDisplayedColor(), grey);
    EXPECT_EQ(item->getSlotButton(2)->getNormalImage()->getDisplayedColor(), grey);
}

}  // namespace
