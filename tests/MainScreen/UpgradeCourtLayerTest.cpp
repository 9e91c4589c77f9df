/*
 * Checks the court advancement dialog: what its button charges, how it changes step, level and
 * coins, which notices follow, and how the tutorial alters all this. Tests put the court and the
 * balance in place, open the dialog through openDialog, press the up button, then read the results
 * from the singletons, the archive and the open layers. The dialog is retained while a test runs,
 * because a successful advance can close it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Common/MessageLayer.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GameStatics.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/UpgradeCourtLayer.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

// The packaged steps: step 2 needs level 5 and 200 coins, step 3 level 20, step 5 level 70 and
// 1,000,000,000,000 coins.
class UpgradeCourtLayerTest : public CourtDialogTest {
protected:
    void placeCourt(int step, int level) {
        CourtManager* court = CourtManager::getInstance();
        court->setCurrentCourtStep(step);
        // The manager takes a difference and not a target, so the current level is subtracted:
        // going from level 10 to 4 adds -6.
        court->addTotalCourtLevel(level - court->getCurrentCourtLevel());
    }
    UpgradeCourtLayer* openDialog() {
        dialog_ = open<UpgradeCourtLayer>(eDisplayLayer_CourtAdvancement);
        // Keeps the dialog valid after it closes itself, so isOpen and its getters can still be
        // used. TearDown gives the reference back.
        if (dialog_ != nullptr) dialog_->retain();
        return dialog_;
    }
    void TearDown() override {
        if (dialog_ != nullptr) dialog_->release();
        CourtDialogTest::TearDown();
    }
    std::string topMessage() const {
        auto* message = dynamic_cast<MessageLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
        return message != nullptr ? message->getContent() : "<none>";
    }
    bool spotlightShown() const {
        // The spotlight is recognised by its type among the dialog's direct children, whatever its
        // position or order.
        for (s2d::Node* child : dialog_->getChildren()) {
            if (dynamic_cast<ShieldLayer*>(child) != nullptr) return true;
        }
        return false;
    }
    static int courtStep() { return CourtManager::getInstance()->getCurrentCourtStep(); }
    static int courtLevel() { return CourtManager::getInstance()->getCurrentCourtLevel(); }
    static BigInteger coins() { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }

    UpgradeCourtLayer* dialog_ = nullptr;
};

// Starting from step 1, level 4 and 1000 coins, one press costs 200 and leaves step 2, level 5 and
// 800 coins. The prestige of 60 is there to be recognised later as the recorded court experience.
TEST_F(UpgradeCourtLayerTest, AdvancingPaysRaisesStepAndLevelThenClosesBeforeTheNotices) {
    GameArchiveManager::getInstance()->setTutorialCount(26);
    placeCourt(1, 4);
    setCoins(1000);
    AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(60));
    // The main screen's court-level observer lets the notice show.
    GameStatics::getInstance()->setCanShowCourtUpg(true);
    ASSERT_NE(openDialog(), nullptr);
    // The expected text goes through the same unit formatting as the label, so the check is about
    // the amount and not the format.
    EXPECT_EQ(dialog_->getCostLabel()->getString(), ConvertStringByUnit(BigInteger(200)));
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(courtStep(), 2);
    EXPECT_EQ(courtLevel(), 5);
    EXPECT_EQ(coins(), BigInteger(800));
    EXPECT_EQ(GameArchiveManager::getInstance()->getLastCourtExperienceData(), BigInteger(60));
    // The archive holds the step, the level and the price together.
    EXPECT_EQ(stored("CurrentCourtStep"), "2");
    EXPECT_EQ(stored("CurrentCourtLevel"), "5");
    EXPECT_EQ(stored("kCurrentCoins"), "800");
    EXPECT_FALSE(isOpen(dialog_));
    // Compares the whole list in order: the dialog must be gone, with the message and the court
    // prompt as the only popups left.
    EXPECT_EQ(openPopups(), (std::vector<std::string>{"MessageLayer", "CourtUpgPromptLayer"}));
}

TEST_F(UpgradeCourtLayerTest, TooFewCoinsOpensTheCoinShortageAndChangesNothing) {
    GameArchiveManager::getInstance()->setTutorialCount(26);
    placeCourt(1, 4);
    // 50 coins short of the 200 that step 2 costs.
    setCoins(150);
    ASSERT_NE(openDialog(), nullptr);
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(requested().back(), eDisplayLayer_CoinShortage);
    EXPECT_EQ(courtStep(), 1);
    EXPECT_EQ(courtLevel(), 4);
    EXPECT_EQ(coins(), BigInteger(150));
    // A refused advance must not record court experience either, since that value belongs to a
    // completed step.
    EXPECT_EQ(GameArchiveManager::getInstance()->getLastCourtExperienceData(), BigInteger(0));
    EXPECT_TRUE(isOpen(dialog_));
}

// The balance equals the price of step 5 exactly, so having just enough must be accepted and
// leaves 0 coins. Unlike the earlier steps, this one leaves the dialog open behind its message.
TEST_F(UpgradeCourtLayerTest, ReachingTheLastStepKeepsTheDialogOpenAndThenAnswersFull) {
    GameArchiveManager::getInstance()->setTutorialCount(26);
    placeCourt(4, 69);
    setCoins(1000000000000LL);
    ASSERT_NE(openDialog(), nullptr);
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(courtStep(), 5);
    EXPECT_EQ(courtLevel(), 70);
    EXPECT_EQ(coins(), BigInteger(0));
    EXPECT_TRUE(isOpen(dialog_));
    EXPECT_EQ(topMessage(), "进阶成功");
    // The success message is removed first, so the next press reaches the button and topMessage
    // can only report the new answer.
    SceneManager::getInstance()->popLayer(SceneManager::getInstance()->getCurrentDisplayLayer());
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(topMessage(), "朝廷已满阶");
    EXPECT_EQ(courtStep(), 5);
}

// There is no sixth step to price, so the cost shows 0 and a press takes nothing from the 5000
// coins.
TEST_F(UpgradeCourtLayerTest, OpenedAtTheLastStepTheCostReadsZeroAndTheButtonAnswersFull) {
    placeCourt(5, 70);
    setCoins(5000);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(dialog_->getCostLabel()->getString(), "0");
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(topMessage(), "朝廷已满阶");
    EXPECT_EQ(coins(), BigInteger(5000));
}

// What the dialog should show at one step. nextPicture belongs to the step after it, so step 1
// expects picture 2; where no ruler skill is unlocked, the icon is hidden and the label reads 无.
struct OfferCase {
    int step;
    bool rulerIcon;
    const char* rulerSkill;
    const char* nextPicture;
};

class UpgradeCourtOffer : public UpgradeCourtLayerTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(UpgradeCourtOffer, ShowsWhatTheNextStepUnlocks) {
    const OfferCase c = GetParam();
    // Level 10 is enough for step 2 but below the 20 that step 3 needs and the 70 that step 5
    // needs. The offer has to appear whether or not the level requirement is met.
    placeCourt(c.step, 10);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(dialog_->getRulerSkillIcon()->isVisible(), c.rulerIcon);
    EXPECT_EQ(dialog_->getRulerSkillLabel()->getString(), c.rulerSkill);
    EXPECT_EQ(dialog_->getNextStepPicture()->getSpriteFrameName(), c.nextPicture);
    // The current picture is compared with the table entry for the same step, while the next
    // picture is compared with a fixed name.
    EXPECT_EQ(dialog_->getCurrentStepPicture()->getSpriteFrameName(), UpgradeCourtLayer::getCourtInfo(c.step).stepPicture);
}

INSTANTIATE_TEST_SUITE_P(Steps, UpgradeCourtOffer,
                         ::testing::Values(OfferCase{1, true, "预知未来", "ui_chaotingjinjie_ditu2.png"},
                                           OfferCase{2, true, "众卿助我", "ui_chaotingjinjie_ditu3.png"},
                                           OfferCase{3, false, "无", "ui_chaotingjinjie_ditu4.png"},
                                           OfferCase{4, false, "无", "ui_chaotingjinjie_ditu5.png"}));

TEST_F(UpgradeCourtLayerTest, TheStepTableAnswersEmptyOutsideItsSteps) {
    EXPECT_EQ(UpgradeCourtLayer::getCourtInfo(2).generalSkillName, "无坚不摧");
    // 0 and 6 lie just outside steps 1 to 5, and -1 covers a negative step. Each must give empty
    // texts, and the step is printed if a check fails.
    for (int step : {0, 6, -1}) {
        const CourtInfo info = UpgradeCourtLayer::getCourtInfo(step);
        EXPECT_TRUE(info.stepPicture.empty() && info.generalSkillName.empty() && info.rulerSkillIcon.empty()) << step;
    }
}

// With 0 coins the 200 for step 2 cannot be paid, yet in the tutorial the step and level still
// rise and the balance stays at 0 instead of going negative.
TEST_F(UpgradeCourtLayerTest, TutorialStepAdvancesUnpaidSilentlyAndClosingStartsTheConversation) {
    GameArchiveManager::getInstance()->setTutorialCount(UpgradeCourtLayer::kTutorialStep);
    placeCourt(1, 4);
    setCoins(0);
    // The prompt is allowed here, so its absence below comes from the tutorial path and not from
    // this switch.
    GameStatics::getInstance()->setCanShowCourtUpg(true);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_TRUE(spotlightShown());
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(courtStep(), 2);
    EXPECT_EQ(courtLevel(), 5);
    EXPECT_EQ(coins(), BigInteger(0));
    EXPECT_FALSE(isOpen(dialog_));
    const std::vector<int> asked = requested();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), eDisplayLayer_MessageBox), 0);
    EXPECT_EQ(std::count(asked.begin(), asked.end(), eDisplayLayer_CourtUpgradePrompt), 0);
    // The conversation must be the last request, so nothing else is asked for after the dialog
    // closes.
    EXPECT_EQ(asked.back(), eDisplayLayer_TutorialConversation);
}

// The tutorial waives the price only when it cannot be met: with 1000 coins the usual 200 is
// taken, leaving 800.
TEST_F(UpgradeCourtLayerTest, TutorialStepWithEnoughCoinsPays) {
    GameArchiveManager::getInstance()->setTutorialCount(UpgradeCourtLayer::kTutorialStep);
    placeCourt(1, 4);
    setCoins(1000);
    ASSERT_NE(openDialog(), nullptr);
    tapNode(dialog_->getUpButton());
    EXPECT_EQ(coins(), BigInteger(800));
    EXPECT_EQ(courtStep(), 2);
}

// Uses the same counter value as the ordinary paying tests, so their presses are made without a
// spotlight layer over the dialog.
TEST_F(UpgradeCourtLayerTest, OutsideTheTutorialNoSpotlight) {
    GameArchiveManager::getInstance()->setTutorialCount(26);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_FALSE(spotlightShown());
}

}  // namespace
