/*
 * Checks what each purchase item hands out, by sending item numbers through the purchase manager
 * and reading the results from the archive and the asset singletons. A grant may change balances,
 * set one-time flags, mark a gift bag and recruit or level generals, and it is counted as a
 * purchase by the achievement and event managers. Balances are compared as differences, while
 * flags and levels are compared as exact values. Tests that need a certain stage or earlier
 * recruits store those values and restart before granting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Store/PurchaseManager.h"
#include "Store/StoreFixture.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"

namespace {

class PropsDistributerTest : public StoreTest {
protected:
    // The plain number is cast to the item type, which lets tests send numbers that name no item,
    // such as 99 and -1.
    static void grant(int item) { PurchaseManager::getInstance()->doPurchase(static_cast<PurchaseItem>(item)); }
    static BigInteger diamonds() { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }
    static BigInteger pills() { return AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber(); }
    static BigInteger coins() { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }
    static GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }
};

// The table holds the doubled first payment, and half of it is the regular one. Item 0 pays 80 and
// then 40, item 12 pays 2400 and then 1200. Each pack has its own flag, which goes from 0 to 1 at
// the first grant.
TEST_F(PropsDistributerTest, DiamondPacksPayDoubleOnceEachOnItsOwnFlag) {
    const struct {
        int item;
        int flag;
        int first;
    } packs[] = {{0, 102, 80}, {1, 103, 220}, {2, 104, 400}, {3, 105, 880}, {12, 106, 2400}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.item);
        const auto pack_ = static_cast<StoreDiamondType>(pack.flag);
        ASSERT_EQ(archive_->isBuyDiamond(pack_), 0);
        BigInteger before = diamonds();
        grant(pack.item);
        EXPECT_EQ(diamonds() - before, pack.first);
        EXPECT_EQ(archive_->isBuyDiamond(pack_), 1);
        before = diamonds();
        grant(pack.item);
        EXPECT_EQ(diamonds() - before, pack.first / 2);
    }
}

// A purchase whose commit fails stores none of its goods (a pack's flag, a gift's general and
// bag) and leaves every balance as it was.
TEST_F(PropsDistributerTest, APurchaseWhoseCommitFailsStoresNoneOfItsGoods) {
    const struct {
        int item;
        std::vector<std::string> keys;  // each written by the purchase
    } cases[] = {
        {0, {"isBuyDiamond_102", "kCurrentDiamond"}},
        {5, {"hasBought_201_Package", "isGeneral_16_Buy", "kCurrentDiamond", "kCurrentAwakenDan"}},
        {8, {"kCurrentDiamond", "kCurrentAwakenDan", "kCurrentCoins"}},
    };
    const auto stored = [](const std::string& key) {
        // The fallback text marks a key that is absent, so a key first created by the failed
        // purchase also counts as a change.
        return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The store is brought level with memory before the baseline is read, so that unsaved
        // earlier changes cannot blur the comparison.
        archive_->save();
        std::vector<std::string> before;
        for (const std::string& key : c.keys) before.push_back(stored(key));
        const BigInteger d = diamonds(), p = pills(), co = coins();
        GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
        grant(c.item);
        // The hook is static and would make later commits fail too, so it comes off right after
        // the grant.
        GameDatabase::setArchiveFaultHook(nullptr);
        for (size_t i = 0; i < c.keys.size(); ++i) EXPECT_EQ(stored(c.keys[i]), before[i]) << c.keys[i];
        EXPECT_EQ(diamonds(), d);
        EXPECT_EQ(pills(), p);
        EXPECT_EQ(coins(), co);
    }
}

// Item 3 uses flag 105 and item 12 uses flag 106, so buying the first must leave the second its
// doubled 2400.
TEST_F(PropsDistributerTest, APackLeavesTheOtherPacksDoublingAlone) {
    grant(3);
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(106)), 0);
    const BigInteger before = diamonds();
    grant(12);
    EXPECT_EQ(diamonds() - before, 2400);
}

// Numbers 99 and -1 match no goods, yet each still counts as a purchase, which gives 3 together
// with item 4. All three balances stay put.
TEST_F(PropsDistributerTest, EveryGrantCountsOnePurchaseAndTheCardItemNothingMore) {
    const BigInteger bought = AchievementManager::getInstance()->getCurrentConsumeNum();
    const BigInteger paid = ActiveEventManager::getInstance()->getCurrentPayMoneyNum();
    const BigInteger d = diamonds(), p = pills(), c = coins();
    grant(4);
    grant(99);
    grant(-1);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentConsumeNum() - bought, 3);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentPayMoneyNum() - paid, 3);
    EXPECT_EQ(diamonds(), d);
    EXPECT_EQ(pills(), p);
    EXPECT_EQ(coins(), c);
}

// The notice is sent straight to the listeners, without a purchase. The state has to be the
// granted one before goods, flag or purchase count move.
TEST_F(PropsDistributerTest, ADispatchOtherThanGrantedChangesNothing) {
    const BigInteger bought = AchievementManager::getInstance()->getCurrentConsumeNum();
    const BigInteger d = diamonds();
    PurchaseManager::getInstance()->messageAllDelegatesPurchaseStateChanged(ePurchaseItem_DiamondPack102,
                                                                            static_cast<PurchaseState>(1));
    EXPECT_EQ(diamonds(), d);
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(102)), 0);
    EXPECT_EQ(AchievementManager::getInstance()->getCurrentConsumeNum(), bought);
}

// Each grant gives 10 pills, 500 diamonds and 1000000 coins, and the totals are for two. No bag
// from 201 to 206 is marked and no general changes, so no refresh notice is posted.
TEST_F(PropsDistributerTest, SuperValueGiftCanBeGrantedAgainAndMarksNoBag) {
    const BigInteger d = diamonds(), p = pills(), c = coins();
    NotificationCounter refreshes("NC_REFRESH_GENERALINFO");
    grant(8);
    grant(8);
    EXPECT_EQ(pills() - p, 20);
    EXPECT_EQ(diamonds() - d, 1000);
    EXPECT_EQ(coins() - c, 2000000);
    for (int bag = 201; bag <= 206; ++bag) EXPECT_EQ(archive_->hasBoughtPackage(static_cast<GiftBagType>(bag)), 0);
    EXPECT_EQ(refreshes.count(), 0);
}

// All three weapon slots are filled while the general himself stays unrecruited. The bag mark and
// the single refresh still happen.
TEST_F(PropsDistributerTest, EquipmentGiftArmsGeneral16WithoutRecruitingHim) {
    NotificationCounter refreshes("NC_REFRESH_GENERALINFO");
    grant(6);
    for (int slot = 0; slot < 3; ++slot) EXPECT_NE(archive_->isGeneralWeaponHave(general(16), slot), 0);
    EXPECT_EQ(archive_->isGeneralBuy(general(16)), 0);
    EXPECT_NE(archive_->hasBoughtPackage(static_cast<GiftBagType>(202)), 0);
    EXPECT_EQ(refreshes.count(), 1);
}

TEST_F(PropsDistributerTest, GeneralGiftsRecruitAtTheStageMarkTheirBagAndRefreshOnce) {
    storeAndRestart({{"kCurrentUnlocked_1_CityID", "3"}, {"kCurrentUnlocked_3_LevelIndex", "1"}});
    // The stored city and level place the player at stage 14, and the expected marks below depend
    // on that number.
    ASSERT_EQ(archive_->getCurrentStageID(), 14);
    // The recruit mark and the bag mark hold the stage of the purchase, not a plain 1, and new
    // recruits start at that stage's number as their level.
    const struct {
        int item;
        std::vector<int> generals;
        int bag;
        int diamonds;
        int pills;
    } gifts[] = {
        {10, {18, 7}, 203, 100, 0},
        {7, {20, 17, 15}, 204, 0, 0},
        {9, {9, 8}, 206, 0, 0},
        {5, {16}, 201, 80, 2},
    };
    for (const auto& gift : gifts) {
        SCOPED_TRACE(gift.item);
        const BigInteger d = diamonds(), p = pills();
        // A new counter for each gift checks that one gift posts one refresh, even when it
        // recruits three generals.
        NotificationCounter refreshes("NC_REFRESH_GENERALINFO");
        grant(gift.item);
        for (int id : gift.generals) {
            EXPECT_EQ(archive_->isGeneralBuy(general(id)), 14);
            EXPECT_EQ(archive_->getGeneralLevel(general(id)), 14);
        }
        EXPECT_EQ(archive_->hasBoughtPackage(static_cast<GiftBagType>(gift.bag)), 14);
        EXPECT_EQ(diamonds() - d, gift.diamonds);
        EXPECT_EQ(pills() - p, gift.pills);
        EXPECT_EQ(refreshes.count(), 1);
    }
}

// The level after a gift is the higher of the general's own and the stage's. At stage 14, general
// 18 stays at 80 while general 7 rises from 3 to 14. Both keep their old recruit marks, and the
// count of new generals does not move.
TEST_F(PropsDistributerTest, ARecruitedGeneralKeepsHisMarkAndNeverLosesLevels) {
    storeAndRestart({{"kCurrentUnlocked_1_CityID", "3"},
                     {"kCurrentUnlocked_3_LevelIndex", "1"},
                     {"isGeneral_18_Buy", "2"},
                     {"kGeneral_18_Level", "80"},
                     {"isGeneral_7_Buy", "1"},
                     {"kGeneral_7_Level", "3"}});
    const BigInteger newGenerals = ActiveEventManager::getInstance()->getCurrentGotNewGeneralNum();
    grant(10);
    EXPECT_EQ(archive_->isGeneralBuy(general(18)), 2);
    EXPECT_EQ(archive_->getGeneralLevel(general(18)), 80);
    EXPECT_EQ(archive_->isGeneralBuy(general(7)), 1);
    EXPECT_EQ(archive_->getGeneralLevel(general(7)), 14);
    EXPECT_EQ(ActiveEventManager::getInstance()->getCurrentGotNewGeneralNum(), newGenerals);
}

TEST_F(PropsDistributerTest, OfferAndRulerStyleSetTheirFlags) {
    const BigInteger d = diamonds();
    grant(11);
    EXPECT_EQ(diamonds() - d, 360);
    EXPECT_EQ(archive_->isBuyPreferential(), 1);
    grant(13);
    EXPECT_EQ(archive_->isBuyKingStyle(), 1);
    // Reading the stored value as well shows that the flag reached the archive during the grant,
    // with no save called here.
    EXPECT_EQ(stored("isBuyKingStyle"), "1");
}

// The balance starts at 50, and the doubled first pack adds 80 to make 130.
TEST_F(PropsDistributerTest, TheArchiveHoldsAGrantsFlagAndItsDiamondsWithoutAnotherSave) {
    grant(0);
    EXPECT_EQ(stored("isBuyDiamond_102"), "1");
    EXPECT_EQ(stored("kCurrentDiamond"), "130");
    // A new run (the process killed right after the grant) starts from both.
    restart();
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), 130);
    EXPECT_EQ(archive_->isBuyDiamond(static_cast<StoreDiamondType>(102)), 1);
}

}  // namespace
