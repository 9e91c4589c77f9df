/*
 * Drives the offline-earnings dialog with touches and checks what gets credited, what is spent and
 * whether the dialog stays open. A test fills the stored coin total and the diamond balance
 * through openWith, taps an item picture by its index, then reads the balances back.
 * CollectionReader listens for the collect notification and copies the dialog's figures while the
 * post is still running. The fixture holds its own reference to the dialog, so a test can still
 * ask about it after it has closed.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/OnHookLayer.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

// Records the collection figures while the post runs, as the main screen reads them.
class CollectionReader : public s2d::Ref {
public:
    CollectionReader() {
        s2d::NotificationCenter::getInstance()->addObserver(this, &CollectionReader::onCollect,
                                                            OnHookLayer::kCollectNotification);
    }
    // Ends the registration made in the constructor, so no later post can reach a destroyed
    // reader.
    ~CollectionReader() override { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }
    void onCollect(s2d::Ref* object) {
        // Counted before the cast, so a post carrying some other object still shows up in posts
        // while the captured figures keep their previous values.
        ++posts;
        auto* dialog = dynamic_cast<OnHookLayer*>(object);
        if (dialog == nullptr) return;
        // The credit is rebuilt from its parts as waves times coins per wave times the amount of
        // one coin, so it shows what the flying coins add up to and not the stored total.
        credited = BigInteger(dialog->getWaveCount() * dialog->getCoinsPerWave()) * dialog->getAmountPerCoin();
        amountPerCoin = dialog->getAmountPerCoin();
    }
    int posts = 0;
    BigInteger credited;
    BigInteger amountPerCoin;
};

class OnHookLayerTest : public CourtDialogTest {
protected:
    // Both balances are in place before the dialog opens. The result is null when the dialog could
    // not be opened, which is why each test asserts on it before touching anything.
    OnHookLayer* openWith(long long total, long long diamonds) {
        GameArchiveManager::getInstance()->setOnHookCoinTotal(BigInteger(total));
        setDiamonds(diamonds);
        dialog_ = open<OnHookLayer>(eDisplayLayer_OfflineEarnings);
        // Closing may drop the scene's reference; this one keeps dialog_ valid for the checks that
        // follow a tap.
        if (dialog_ != nullptr) dialog_->retain();
        return dialog_;
    }
    void TearDown() override {
        // Balances the retain in openWith, and is skipped when no dialog was opened.
        if (dialog_ != nullptr) dialog_->release();
        CourtDialogTest::TearDown();
    }
    s2d::Vec2 worldOfItem(int item) const { return worldOf(dialog_->getItem(item)); }
    // A point of the panel beside every picture.
    s2d::Vec2 besidePictures() const {
        // Taken at 5% of the panel's width and 45% of its height in the panel's own space, so the
        // point follows the panel wherever it is placed.
        const s2d::Size panel = dialog_->getPanel()->getContentSize();
        return dialog_->getPanel()->convertToWorldSpace(s2d::Vec2(panel.width * 0.05f, panel.height * 0.45f));
    }
    BigInteger diamonds() const { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }

    // As a member it is registered when the fixture is constructed, before any dialog opens, and
    // unregistered only after TearDown.
    CollectionReader reader_;
    OnHookLayer* dialog_ = nullptr;
};

// One purchase: the choice tapped, the balances before it, and the credit and diamonds expected
// after it.
struct CollectCase {
    int choice;
    long long total;
    long long diamondsBefore;
    long long credited;
    long long diamondsAfter;
};

class OnHookCollect : public OnHookLayerTest, public ::testing::WithParamInterface<CollectCase> {};

// With 1000010 coins, one twenty-fifth is 40000 and the credit is 25 * 40000 = 1000000, so 10
// coins are dropped. Choice 1 is free, choice 2 doubles the total for 20 diamonds, and choice 3
// gives ten times the total for 80, leaving 5 of 85.
TEST_P(OnHookCollect, ChoiceCreditsItsMultipleOfTheTotalInWholeTwentyFifths) {
    const CollectCase c = GetParam();
    ASSERT_NE(openWith(c.total, c.diamondsBefore), nullptr);
    harness_->tap(worldOfItem(c.choice));
    EXPECT_EQ(reader_.posts, 1);
    EXPECT_EQ(reader_.credited, BigInteger(c.credited));
    EXPECT_EQ(diamonds(), BigInteger(c.diamondsAfter));
    EXPECT_FALSE(isOpen(dialog_));
}

// The remainder of the division by 25 is lost; below 25 the coins fly and credit nothing.
INSTANTIATE_TEST_SUITE_P(Choices, OnHookCollect,
                         ::testing::Values(CollectCase{1, 1000010, 0, 1000000, 0},
                                           CollectCase{2, 1000000, 20, 2000000, 0},
                                           CollectCase{3, 1000000, 85, 10000000, 5},
                                           CollectCase{1, 24, 3, 0, 3}));

TEST_F(OnHookLayerTest, TooFewDiamondsOpensTheShortageClosesAndKeepsTheTotal) {
    // 79 is one diamond short of the 80 that choice 3 costs, so this sits right at the edge of the
    // price check.
    ASSERT_NE(openWith(5000, 79), nullptr);
    harness_->tap(worldOfItem(3));
    EXPECT_EQ(reader_.posts, 0);
    EXPECT_EQ(diamonds(), BigInteger(79));
    EXPECT_EQ(GameArchiveManager::getInstance()->getOnHookCoinTotal(), BigInteger(5000));
    EXPECT_EQ(requested().back(), eDisplayLayer_DiamondShortage);
    EXPECT_FALSE(isOpen(dialog_));
}

TEST_F(OnHookLayerTest, ReleasingOffThePictureItWentDownOnDoesNothing) {
    ASSERT_NE(openWith(5000, 100), nullptr);
    // The three ways to miss: release on no picture, on another choice, and on the close picture.
    // The second would cost 80 diamonds and the third would close the dialog if the release point
    // alone decided.
    const std::vector<std::pair<int, s2d::Vec2>> releases = {
        {1, besidePictures()}, {2, worldOfItem(3)}, {3, worldOfItem(OnHookLayer::kCloseItem)}};
    for (const auto& [down, upAt] : releases) {
        harness_->touchDown(worldOfItem(down));
        harness_->advance(0.2);
        harness_->touchMove(upAt);
        harness_->touchUp(upAt);
        harness_->advanceFrames(1);
        // Whatever the press did to the picture during the 0.2 s hold, it has to be back at full
        // size one frame after the release.
        EXPECT_FLOAT_EQ(dialog_->getItem(down)->getScale(), 1.0f) << down;
    }
    EXPECT_EQ(reader_.posts, 0);
    EXPECT_EQ(diamonds(), BigInteger(100));
    EXPECT_TRUE(isOpen(dialog_));
}

TEST_F(OnHookLayerTest, ATouchBegunBesideThePicturesSpendsNothingWhenReleasedOnAChoice) {
    ASSERT_NE(openWith(5000, 100), nullptr);
    // The first gesture presses choice 3 and leaves it. If that press were remembered, the second
    // gesture, which only ends on choice 3, would buy it and leave 20 diamonds.
    harness_->touchDown(worldOfItem(3));
    harness_->touchMove(besidePictures());
    harness_->touchUp(besidePictures());
    harness_->touchDown(besidePictures());
    harness_->touchMove(worldOfItem(3));
    harness_->touchUp(worldOfItem(3));
    harness_->advanceFrames(1);
    EXPECT_EQ(dialog_->getTouchedItem(), OnHookLayer::kNoItem);
    EXPECT_EQ(reader_.posts, 0);
    EXPECT_EQ(diamonds(), BigInteger(100));
}

TEST_F(OnHookLayerTest, TouchesOutsideThePanelDoNothing) {
    ASSERT_NE(openWith(5000, 100), nullptr);
    harness_->tap(s2d::Vec2(5, 5));
    harness_->tap(s2d::Vec2(507, 763));
    EXPECT_TRUE(isOpen(dialog_));
    EXPECT_EQ(reader_.posts, 0);
}

TEST_F(OnHookLayerTest, TheClosePictureClosesWithoutCollecting) {
    ASSERT_NE(openWith(5000, 100), nullptr);
    harness_->tap(worldOfItem(OnHookLayer::kCloseItem));
    EXPECT_FALSE(isOpen(dialog_));
    EXPECT_EQ(reader_.posts, 0);
    // Closing leaves the total in the archive, so the earnings are not forfeited.
    EXPECT_EQ(GameArchiveManager::getInstance()->getOnHookCoinTotal(), BigInteger(5000));
}

TEST_F(OnHookLayerTest, ASecondCollectionIsIgnored) {
    ASSERT_NE(openWith(5000, 100), nullptr);
    // Calls the handler directly, so the second call arrives even though the first may have closed
    // the dialog. One purchase takes 100 diamonds to 80; a second would leave 60.
    dialog_->toggleCollectBtn(dialog_->getItem(2));
    dialog_->toggleCollectBtn(dialog_->getItem(2));
    EXPECT_EQ(reader_.posts, 1);
    EXPECT_EQ(diamonds(), BigInteger(80));
}

}  // namespace
