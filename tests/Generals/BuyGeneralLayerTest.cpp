/*
 * Exercises the popup that sells a general and the card that follows a purchase, checking what
 * reaches the archive, which layers are requested and which notifications go out. A test opens the
 * layer through the scene manager, sets a balance around the price and calls the button's handler
 * directly in place of a touch. The popup, the archive and the two currency singletons share
 * state, so the balance has to be in place before the press, and the request list is cleared just
 * ahead of it. Several tests repeat their steps for generals 4 and 5 without resetting the archive
 * between passes.
 */
#include <gtest/gtest.h>

#include "Common/LoadingScene.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Generals/BuyGeneralInfoLayer.h"
#include "Generals/BuyGeneralLayer.h"
#include "Generals/GeneralCard.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/GeneralsFixture.h"
#include "SoldierData/SoldierDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

GENERAL_TYPES general(int id) { return static_cast<GENERAL_TYPES>(id); }

class BuyGeneralLayerTest : public GeneralsTest {
protected:
    // Runs one frame between the push and the lookup. The cast gives null when the layer on top is
    // of another type, so callers assert the result before using it.
    template <typename T>
    T* open(SMDisplayLayerType type, int id) {
        SceneManager::getInstance()->pushSceneWithDispalyGeneralLayer(type, general(id));
        harness_->advanceFrames(1);
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    const MyGeneralOverviewData& overview(int id) {
        return GeneralDataHelper::getInstance()->getMyGeneralOverviewData(general(id));
    }
    // State 1, city 3 and level index 1 together resolve to stage 14, which the assertion confirms
    // against the game data. A failed ASSERT returns from this helper only; the calling test
    // carries on.
    void putOnStage14() {
        archive_->setCurrentUnlockedStateID(1);
        archive_->setCurrentUnlcokedCityID(1, 3);
        archive_->setCurrentUnlockedLevelIndex(3, 1);
        ASSERT_EQ(archive_->getCurrentStageID(), 14);
    }
    // Replaces the balance instead of adding to it, and leaves the other currency as it was. A
    // buyCurrency of 0 means coins, any other value diamonds.
    void fund(int id, const BigInteger& amount) {
        if (overview(id).buyCurrency != 0) {
            AssetsDiamond::getInstance()->setCurrentDiamondNumber(amount);
        } else {
            AssetsCoin::getInstance()->setCurrentCoinNumber(amount);
        }
    }
};

TEST_F(BuyGeneralLayerTest, AnAmountEqualToThePriceBuysAtTheStageCapturedWhenBuilt) {
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        // Read before the popup exists, because the first pass moves the archive to stage 14 while
        // the popup is open. The purchase must still record this earlier number. The second pass
        // starts at the stage the first one left behind.
        const int stage = archive_->getCurrentStageID();
        auto* popup = open<BuyGeneralLayer>(eDisplayLayer_BuyGeneral, id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getCard()->getLevelLabel()->getString(), std::to_string(stage) + "级");
        if (id == 4) putOnStage14();  // the stage moves on while the popup is open
        fund(id, overview(id).buyPrice);
        // The recorders start after the popup is open and the balance is set, so that they count
        // only what the press posts.
        TagRecorder refresh("NC_REFRESH_GENERALINFO");
        TagRecorder dot(GeneralUpgradeScroll::kRedDotNotification);
        clearRequested();
        popup->toggleUnlockButton(nullptr);
        // The archive keeps the stage of the purchase here, not a plain flag; 0 stands for a
        // general not yet bought.
        EXPECT_EQ(archive_->isGeneralBuy(general(id)), stage);
        EXPECT_EQ(archive_->getGeneralLevel(general(id)), stage);
        EXPECT_EQ(refresh.count(), 1);
        EXPECT_EQ(dot.count(), 1);
        EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_GeneralBought});
        // The card opened above before the buy popup closed.
        EXPECT_NE(dynamic_cast<BuyGeneralInfoLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer()), nullptr);
        // The one dialog left is the card, so the buy popup must have gone by now.
        EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 1);
        // The balance equalled the price, so the stored text has to be exactly zero. Looking at
        // the stored value also shows that the purchase was written and not just applied in
        // memory.
        EXPECT_EQ(overview(id).buyCurrency != 0 ? stored("kCurrentDiamond") : stored("kCurrentCoins"), "0");
        // Takes the card away so that the next general starts with no dialog open.
        SceneManager::getInstance()->popLayer(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
}

// A recruitment whose commit fails stores neither the general nor his price, in either currency,
// keeps the balance and opens no card.
TEST_F(BuyGeneralLayerTest, ARecruitmentWhoseCommitFailsStoresNoneOfItsStep) {
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        auto* popup = open<BuyGeneralLayer>(eDisplayLayer_BuyGeneral, id);
        ASSERT_NE(popup, nullptr);
        fund(id, overview(id).buyPrice);
        // Writes the funded balance out first. The value read next is then the one that must
        // survive the failed purchase.
        archive_->save();
        const char* balanceKey = overview(id).buyCurrency != 0 ? "kCurrentDiamond" : "kCurrentCoins";
        const std::string balance = stored(balanceKey);
        clearRequested();
        // The rfind call with position 0 is a prefix test: it matches statements that begin with
        // COMMIT, so the writes before it still run and only the end of the transaction fails.
        GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
        popup->toggleUnlockButton(nullptr);
        // The hook is static and would go on failing commits in the next pass and in later tests,
        // so it is removed before anything is checked.
        GameDatabase::setArchiveFaultHook(nullptr);
        EXPECT_EQ(archive_->isGeneralBuy(general(id)), 0);
        EXPECT_EQ(stored(balanceKey), balance);
        EXPECT_TRUE(requested().empty());
        // No card has replaced the popup, so the popup itself is what has to be closed.
        SceneManager::getInstance()->popLayer(popup);
    }
}

TEST_F(BuyGeneralLayerTest, OneShortOpensTheCurrencysShortagePopupAndTheBuyPopupStays) {
    for (int id : {4, 5}) {
        SCOPED_TRACE(id);
        auto* popup = open<BuyGeneralLayer>(eDisplayLayer_BuyGeneral, id);
        ASSERT_NE(popup, nullptr);
        // From here to the end of the pass this local hides the helper of the same name. The count
        // is taken afresh because dialogs are not closed between passes: the first pass ends with
        // two open, so the second cannot assume one.
        const int open = SceneManager::getInstance()->getOpenDialogCount();
        const bool diamonds = overview(id).buyCurrency != 0;
        EXPECT_NE(s2d::testkit::Harness::describe(popup->getCurrencyIcon())
                      .find(diamonds ? "ui_panel_upgrade_yuanbao.png" : "ui_panel_upgrade_coin1.png"),
                  std::string::npos);
        EXPECT_EQ(popup->getPriceLabel()->getString(), ConvertStringByUnit(overview(id).buyPrice, 2));
        fund(id, overview(id).buyPrice - 1);
        clearRequested();
        popup->toggleUnlockButton(nullptr);
        EXPECT_EQ(archive_->isGeneralBuy(general(id)), 0);
        EXPECT_EQ(requested(), std::vector<int>{diamonds ? eDisplayLayer_DiamondShortage : eDisplayLayer_CoinShortage});
        EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), open + 1);
    }
}

TEST_F(BuyGeneralLayerTest, BuyingTheLastUnlockedUnboughtGeneralHidesTheRedDot) {
    // Clears the level of every general among 0 to 20 that has one without having been bought, so
    // that none of them can keep the red dot alive.
    for (int id = 0; id < 21; ++id) {
        if (archive_->isGeneralBuy(general(id)) == 0 && archive_->getGeneralLevel(general(id)) > 0) {
            archive_->setGeneralLevel(general(id), 0);
        }
    }
    // A positive level without a purchase makes general 4 the only candidate left; buying him
    // leaves nothing to point at.
    archive_->setGeneralLevel(general(4), 3);
    auto* popup = open<BuyGeneralLayer>(eDisplayLayer_BuyGeneral, 4);
    ASSERT_NE(popup, nullptr);
    fund(4, overview(4).buyPrice);
    TagRecorder dot(GeneralUpgradeScroll::kRedDotNotification);
    popup->toggleUnlockButton(nullptr);
    // Comparing the whole list demands exactly one post, with tag 0, which tells the receiver to
    // hide the dot.
    EXPECT_EQ(dot.tags(), std::vector<int>{0});
}

TEST_F(BuyGeneralLayerTest, TheHintNamesTheUnlockCity) {
    auto* popup = open<BuyGeneralLayer>(eDisplayLayer_BuyGeneral, 4);
    ASSERT_NE(popup, nullptr);
    // The unlock city is held as text and has to be converted for the lookup; stoi throws if it
    // does not start with a number.
    const std::string city = GamePlayData::getInstance()->getCityInfo(std::stoi(overview(4).unlockCity)).name;
    EXPECT_EQ(popup->getHintLabel()->getString(), "在占领《" + city + "》后解锁该武将！及时购买闯关更轻松！");
}

TEST_F(BuyGeneralLayerTest, TheBoughtCardShowsTheStageLevelAndItsFigures) {
    putOnStage14();
    // Opens the card directly, with no purchase before it, so its level has to come from the
    // current stage.
    auto* card = open<BuyGeneralInfoLayer>(eDisplayLayer_GeneralBought, 4);
    ASSERT_NE(card, nullptr);
    const GeneralCombatFigures figures = SoldierDataHelper::getInstance()->getMyGeneralCombatFigures(general(4), 14);
    EXPECT_EQ(card->getCard()->getLevelLabel()->getString(), "14级");
    EXPECT_EQ(card->getCard()->getAttackLabel()->getString(), ConvertStringByUnit(figures.attack, 2));
    EXPECT_EQ(card->getCard()->getHpLabel()->getString(), ConvertStringByUnit(figures.hp, 2));
    EXPECT_EQ(card->getCard()->getPowerLabel()->getString(), ConvertStringByUnit(figures.power, 2));
    // It pops in and closes with nothing changed.
    EXPECT_LT(card->getPanel()->getScale(), g_IMAGE_SCALE);
    // The panel starts below its final scale; 0.4 seconds is enough for the pop-in to finish.
    harness_->advance(0.4);
    EXPECT_FLOAT_EQ(card->getPanel()->getScale(), g_IMAGE_SCALE);
    card->toggleCloseButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    // Showing the card is not a purchase: the general is still unbought after it closes.
    EXPECT_EQ(archive_->isGeneralBuy(general(4)), 0);
}

}  // namespace
