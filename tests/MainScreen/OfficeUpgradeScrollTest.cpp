/*
 * Exercises the court list, its minister and runner rows and the ruler's skills, from what is
 * shown to what is stored. Tests prepare levels and balances in the archive and the asset
 * singletons, build the list alone or inside the main screen, then press buttons directly or send
 * touches through the harness. A press is judged by the popups requested, the balance, the level
 * and, where it matters, the stored keys. Balances are often placed one below a price and then
 * exactly on it, to pin the boundary. The last test makes the commit fail to show that level and
 * price are stored together or not at all.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Data/GameDatabase.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Common/ScreenToolkit.h"
#include "Generals/GeneralsFixture.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MinisterUpgItem.h"
#include "MainScreen/OfficeUpgradeScroll.h"
#include "MainScreen/RunnersUpgItem.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

// The court list and its rows on the packaged game data: minister 1 joins for nothing, 2 for
// 200 coins (its skill sets the ten-fold skill's cooldown to 28 minutes), paid minister 24 for
// 100 diamonds.
class CourtListTest : public GeneralsTest {
protected:
    // Levels are written before the list is built, so its first rows already reflect them. Ids
    // that are not named keep the level they had.
    OfficeUpgradeScroll* list(const std::vector<int>& summoned) {
        for (int id : summoned) archive_->setMinisterLevel(id, 1);
        OfficeUpgradeScroll* made = OfficeUpgradeScroll::createWithContentSize(s2d::Size(512, 300));
        show(made);
        return made;
    }
    // The main screen on its court tab, past the tutorial.
    MainGameLayer* courtTab() {
        archive_->setTutorialCount(26);
        MainGameLayer* layer = MainGameLayer::create();
        show(layer);
        layer->changeMenuButton(eMenuButton_Court);
        return layer;
    }
    // Counts how often one popup was asked for in the recorded requests. Tests that need a fresh
    // count call clearRequested first.
    int count(int popup) const {
        const std::vector<int> asked = requested();
        return static_cast<int>(std::count(asked.begin(), asked.end(), popup));
    }
};

// Both ends are included: range(1, 23) gives 23 ids.
std::vector<int> range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
}

// Paid ministers appear once the minister before their slot is summoned: 24 after 3, 25 after 7,
// 26 after 11 and 27 after 16. The lowest unsummoned ordinary minister closes the list, so with 1
// and 3 summoned the order is 0, 1, 3, 24, 2. With 1 to 23 summoned there is no candidate left to
// add.
TEST_F(CourtListTest, ShowsTheRulerTheSummonedThePaidInTheirSlotsAndTheNextCandidate) {
    const struct {
        const char* name;
        std::vector<int> summoned;
        std::vector<int> shown;
    } cases[] = {
        {"fresh", {}, {0, 1}},
        {"three", {1, 2, 3}, {0, 1, 2, 3, 24, 4}},
        {"gap", {1, 3}, {0, 1, 3, 24, 2}},
        {"all", range(1, 23),
         {0, 1, 2, 3, 24, 4, 5, 6, 7, 25, 8, 9, 10, 11, 26, 12, 13, 14, 15, 16, 27, 17, 18, 19, 20, 21, 22, 23}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one archive, and list only raises levels, so without this reset a summon
        // from an earlier case would carry over.
        for (int id = 1; id <= 27; ++id) archive_->setMinisterLevel(id, 0);
        OfficeUpgradeScroll* made = list(c.summoned);
        EXPECT_EQ(made->getShownMinisterIds(), c.shown);
        made->removeFromParent();
    }
}

TEST_F(CourtListTest, ASummonShowsTheEndOfTheListAndACourtChangeItsTop) {
    OfficeUpgradeScroll* made = list({});
    s2d::ScrollView* view = made->getScrollView();
    // The offset is measured from the bottom: 0 shows the end of the list, and view height minus
    // content height shows the top. A view of 300 over content of 500 would have its top at -200.
    const float top = view->getViewSize().height - view->getContentSize().height;
    EXPECT_FLOAT_EQ(view->getContentOffset().y, top);

    made->getRow(1)->toggleUpgButton(nullptr);  // free
    EXPECT_EQ(archive_->getMinisterLevel(1), 1);
    EXPECT_EQ(made->getShownMinisterIds(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0.0f);

    CourtManager::getInstance()->addTotalCourtLevel(1);
    // Computed again instead of reusing the earlier value, because the summon added a row and the
    // content height may differ.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - view->getContentSize().height);
}

// Minister 2 costs 200, so 199 must be refused with a grey button and a shortage popup, while
// exactly 200 is enough and leaves 0.
TEST_F(CourtListTest, AnEqualBalanceSummonsAndTheSkillSetsTheRulersCooldown) {
    OfficeUpgradeScroll* made = list({1});
    MinisterUpgItem* row = made->getRow(2);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(199));
    EXPECT_FALSE(row->canAct());
    EXPECT_EQ(row->getUpgradeButton()->getColor(), s2d::Color3B(120, 120, 120));
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(count(eDisplayLayer_CoinShortage), 1);
    EXPECT_EQ(archive_->getMinisterLevel(2), 0);

    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(200));
    EXPECT_TRUE(row->canAct());
    EXPECT_EQ(row->getYieldTitle()->getString(), "召见后产出：");
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(archive_->getMinisterLevel(2), 1);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), BigInteger(0));
    // The skill's 28 minutes are held in seconds: 28 * 60 = 1680.
    EXPECT_EQ(archive_->getSodrunSkillCDTimes(SODRUNSKILL_TYPES(0)), 1680);
    EXPECT_EQ(row->getYieldTitle()->getString(), "当前产出：");
    EXPECT_FALSE(row->getCoinIcon()->isVisible());
    MinisterDataHelper* helper = MinisterDataHelper::getInstance();
    // After the summon the row is at level 1: the price shown is the one for leaving level 1, and
    // the next yield is that of level 2.
    EXPECT_EQ(row->getCostLabel()->getString(), ConvertStringByUnit(helper->getMinisterConsume(2, 1)));
    EXPECT_EQ(row->getNextYieldValue()->getString(), ConvertStringByUnit(helper->getMinisterYield(2, 2)) + "/秒");
    // Stored with its price, all at once.
    EXPECT_EQ(stored("kMinister_2_Level"), "1");
}

TEST_F(CourtListTest, AnUnsummonedPaidMinisterStaysWhiteAndAsksForDiamondsThenForCoins) {
    // Minister 3 has to be summoned here, since the row of paid minister 24 follows his.
    OfficeUpgradeScroll* made = list({1, 2, 3});
    MinisterUpgItem* row = made->getRow(24);
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(99));
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(0));
    EXPECT_FALSE(row->canAct());
    // A paid minister's button keeps its colour even when canAct is false, unlike the grey button
    // of a coin minister who cannot be afforded.
    EXPECT_EQ(row->getUpgradeButton()->getColor(), s2d::Color3B::WHITE);
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(count(eDisplayLayer_DiamondShortage), 1);

    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(100));
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(archive_->getMinisterLevel(24), 1);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(0));
    clearRequested();
    // Now that he is summoned, the same button asks for a level-up, which is paid in coins. With 0
    // coins the press ends in the coin popup and the level stays 1.
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(count(eDisplayLayer_CoinShortage), 1);
    EXPECT_EQ(archive_->getMinisterLevel(24), 1);
}

TEST_F(CourtListTest, AtTheLastLevelTheButtonOnlyShowsTheMessage) {
    // Levels count from 0, so the highest one is the ladder size minus 1.
    const int last = MinisterDataHelper::getInstance()->getLadderSize(2) - 1;
    archive_->setMinisterLevel(2, last);
    OfficeUpgradeScroll* made = list({1});
    AssetsCoin::getInstance()->setCurrentCoinNumber(stringToBigInteger("1000000000000000000000000000000000000000"));
    const BigInteger before = AssetsCoin::getInstance()->getCurrentCoinNumber();
    // The row still reports that it can act at the top level, so it is the press itself that must
    // stop the purchase. The huge balance rules out a coin shortage as the reason.
    ASSERT_TRUE(made->getRow(2)->canAct());
    made->getRow(2)->toggleUpgButton(nullptr);
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
    EXPECT_EQ(archive_->getMinisterLevel(2), last);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), before);
}

TEST_F(CourtListTest, ATapOnARowOpensItsDetailsButALongDragDoesNot) {
    MainGameLayer* layer = courtTab();
    MinisterUpgItem* row = layer->getCourtList()->getRow(1);
    // A point a fifth of the way across the row at half its height, turned into world coordinates
    // for the harness.
    const s2d::Vec2 at = row->convertToWorldSpace(s2d::Vec2(0.2f * row->getContentSize().width, 0.5f * row->getContentSize().height));
    const float third = row->getContentSize().height / 3;
    // Moving by 0.8 of a third of the row's height still counts as a tap.
    harness_->drag({at, at + s2d::Vec2(0, 0.8f * third)});
    EXPECT_EQ(count(eDisplayLayer_MinisterDetails), 1);
    clearRequested();
    // The last move is again 0.8 of a third (1.5 - 0.7), yet the touch must not open anything:
    // what counts is the distance from the start, not the size of one step.
    harness_->drag({at, at + s2d::Vec2(0, 0.7f * third), at + s2d::Vec2(0, 1.5f * third)});
    EXPECT_EQ(count(eDisplayLayer_MinisterDetails), 0);
    // Another tab chosen: the row claims nothing.
    layer->changeMenuButton(eMenuButton_Map);
    harness_->tap(at);
    EXPECT_EQ(count(eDisplayLayer_MinisterDetails), 0);
}

// The coin icon and the price sit on the summon button: a tap on the price a player reads
// summons the minister instead of opening his details.
TEST_F(CourtListTest, ATapOnTheSummonPriceSummonsTheMinister) {
    MainGameLayer* layer = courtTab();
    MinisterUpgItem* row = layer->getCourtList()->getRow(1);
    s2d::MenuItemSprite* button = row->getUpgradeButton();
    const s2d::Size size = ScreenToolkit::worldSize(button);
    const s2d::Vec2 centre = ScreenToolkit::worldCentre(button);
    // The rectangle needs its lower left corner, hence the centre minus half the size on each
    // axis.
    const s2d::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    EXPECT_TRUE(box.containsPoint(ScreenToolkit::worldCentre(row->getCostLabel())));
    EXPECT_TRUE(box.containsPoint(ScreenToolkit::worldCentre(row->getCoinIcon())));
    EXPECT_EQ(row->getCostLabel()->getString(), "0");
    // A touch through the harness, not a direct call, so the test also covers which of the button
    // and the row receives it.
    harness_->tap(ScreenToolkit::worldCentre(row->getCostLabel()));
    harness_->advanceFrames(1);
    EXPECT_EQ(archive_->getMinisterLevel(1), 1);
    EXPECT_EQ(count(eDisplayLayer_MinisterDetails), 0);
}

TEST_F(CourtListTest, MinisterOnesRowAnswersTheTutorialOnlyAtStep22) {
    MainGameLayer* layer = courtTab();
    // Step 21 comes first on purpose: the shield opened at step 22 stays up, and would spoil a
    // later check for none.
    for (int step : {21, 22}) {
        archive_->setTutorialCount(step);
        s2d::NotificationCenter::getInstance()->postNotification(MinisterUpgItem::kTutorialNotification);
        EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), step == 22 ? 1u : 0u) << step;
    }
    // The summon ends this tutorial step: after two frames the shield is gone and one conversation
    // has been requested.
    layer->getCourtList()->getRow(1)->toggleUpgButton(nullptr);
    harness_->advanceFrames(2);
    EXPECT_TRUE(harness_->findAll<ShieldLayer>().empty());
    EXPECT_EQ(count(eDisplayLayer_TutorialConversation), 1);
}

TEST_F(CourtListTest, TheButtonPictureFollowsTheRowAndClockTicksLeaveItsImagesInPlace) {
    OfficeUpgradeScroll* made = list({});
    MinisterUpgItem* row = made->getRow(1);
    MinisterUpgItem* ruler = made->getRow(0);
    // Gives the frame name of a button image, or an empty string when the node is not a sprite, so
    // a wrong type fails the comparison and not the cast.
    const auto frameOf = [](s2d::Node* image) {
        auto* sprite = dynamic_cast<s2d::Sprite*>(image);
        return sprite != nullptr ? sprite->getSpriteFrameName() : std::string();
    };
    EXPECT_EQ(frameOf(row->getUpgradeButton()->getNormalImage()), "ui_zhu_zhaojian.png");
    EXPECT_EQ(frameOf(row->getUpgradeButton()->getSelectedImage()), "ui_zhu_zhaojian.png");
    EXPECT_EQ(frameOf(ruler->getUpgradeButton()->getNormalImage()), "ui_wanfatuijian_10.png");
    // The node pointers are kept to compare identity: a tick that rebuilt an equal picture would
    // pass a check by name but fail this one.
    s2d::Node* const summonImage = row->getUpgradeButton()->getNormalImage();
    s2d::Node* const manualImage = ruler->getUpgradeButton()->getNormalImage();
    AssetsTimer::getInstance()->start();
    for (int second = 0; second < 3; ++second) AssetsTimer::getInstance()->tick(1.0f);
    EXPECT_EQ(row->getUpgradeButton()->getNormalImage(), summonImage);
    EXPECT_EQ(ruler->getUpgradeButton()->getNormalImage(), manualImage);

    row->toggleUpgButton(nullptr);  // minister 1 joins for nothing
    ASSERT_EQ(archive_->getMinisterLevel(1), 1);
    // The row is fetched again because the summon changes the list.
    row = made->getRow(1);
    EXPECT_EQ(frameOf(row->getUpgradeButton()->getNormalImage()), "ui_juesexinxi_shengji.png");
    EXPECT_EQ(frameOf(row->getUpgradeButton()->getSelectedImage()), "ui_juesexinxi_shengji.png");
    // Written straight to the archive, so the tick that follows is what gives the row its chance
    // to pick up the new picture.
    archive_->setAddQuindarLevel(1);
    AssetsTimer::getInstance()->tick(1.0f);
    EXPECT_EQ(frameOf(ruler->getUpgradeButton()->getNormalImage()), "ui_wanfatuijian_11.png");
}

// ---------------------------------------------------------------------------------------------
// The ruler's row

TEST_F(CourtListTest, TheCourtStepOpensTheRulerSkillsOneByOne) {
    OfficeUpgradeScroll* made = list({});
    MinisterUpgItem* ruler = made->getRow(0);
    for (int step = 1; step <= 5; ++step) {
        SCOPED_TRACE(step);
        CourtManager::getInstance()->setCurrentCourtStep(step);
        for (int type = 0; type < MinisterUpgItem::kSkillCount; ++type) {
            // Step 1 leaves the skills closed, step 2 opens skill 0, step 3 adds skill 1 and step
            // 4 adds skill 2. Step 5 opens nothing further.
            EXPECT_EQ(ruler->getSkillButton(type)->isEnabled(), type < step - 1) << type;
        }
    }
}

TEST_F(CourtListTest, TheInstantSkillPaysTenMinutesOfYieldAndTheTenFoldSkillsRingEmpties) {
    OfficeUpgradeScroll* made = list({});
    MinisterUpgItem* ruler = made->getRow(0);
    // Step 4 is the first at which skills 0, 1 and 2 are open, and this test looks at each of
    // them.
    CourtManager::getInstance()->setCurrentCourtStep(4);
    AssetsTimer::getInstance()->start();
    AssetsCoin* coins = AssetsCoin::getInstance();
    coins->setCurrentCoinNumber(BigInteger(0));
    const BigInteger yield = coins->getCoinYieldSpeed();
    ruler->toggleSkillButton(ruler->getSkillButton(1));
    // Ten minutes of yield are 600 seconds, paid at once onto a balance of 0.
    EXPECT_EQ(coins->getCurrentCoinNumber(), yield * BigInteger(600));
    EXPECT_EQ(count(eDisplayLayer_MessageBox), 1);
    EXPECT_TRUE(ruler->getSkillButton(0)->isEnabled());
    // While cooling, a second cast only says so.
    ruler->toggleSkillButton(ruler->getSkillButton(1));
    EXPECT_EQ(count(eDisplayLayer_MessageBox), 2);
    EXPECT_EQ(coins->getCurrentCoinNumber(), yield * BigInteger(600));

    ruler->toggleSkillButton(ruler->getSkillButton(0));
    // While the ten-fold skill runs, its own button and that of skill 1 are disabled; both skill 0
    // and skill 2 are checked as enabled again once the ring is empty.
    EXPECT_FALSE(ruler->getSkillButton(0)->isEnabled());
    EXPECT_FALSE(ruler->getSkillButton(1)->isEnabled());
    std::vector<int> rings;
    for (int second = 0; second < 8; ++second) {
        AssetsTimer::getInstance()->tick(1.0f);
        // The skill lasts 8 seconds, so each tick takes off 12.5 percent and the cast cuts the
        // fraction: 87.5 becomes 87, then 75, then 62.5 becomes 62, down to 0.
        rings.push_back(static_cast<int>(ruler->getActiveRing(0)->getPercentage()));
    }
    EXPECT_EQ(rings, (std::vector<int>{87, 75, 62, 50, 37, 25, 12, 0}));
    EXPECT_TRUE(ruler->getSkillButton(0)->isEnabled());
    EXPECT_TRUE(ruler->getSkillButton(2)->isEnabled());
}

TEST_F(CourtListTest, TheManualButtonOpensTheManualsUntilTheLastManual) {
    archive_->setAddQuindarLevel(2);
    OfficeUpgradeScroll* made = list({});
    MinisterUpgItem* ruler = made->getRow(0);
    ASSERT_TRUE(ruler->getUpgradeButton()->isVisible());
    ruler->toggleUpgButton(nullptr);
    EXPECT_EQ(count(eDisplayLayer_KowtowManuals), 1);
    archive_->setAddQuindarLevel(3);
    // The level was changed directly in the archive, so the row is told to refresh before its
    // button is checked.
    ruler->upgradeUpgInfo();
    EXPECT_FALSE(ruler->getUpgradeButton()->isVisible());
    clearRequested();
    // The handler is called although the button is hidden; it must ask for nothing by itself.
    ruler->toggleUpgButton(nullptr);
    EXPECT_TRUE(requested().empty());
}

// ---------------------------------------------------------------------------------------------
// Runner rows

TEST_F(CourtListTest, ARunnerIsLockedBelowCourtLevel13AndSoldForExactlyFortyDiamonds) {
    CourtManager* court = CourtManager::getInstance();
    // addTotalCourtLevel takes an increase, so the difference to the current level is passed to
    // land on exactly 12.
    court->addTotalCourtLevel(12 - court->getCurrentCourtLevel());
    // The row is not put into a scene, so the RefPtr is what keeps it alive for the checks.
    s2d::RefPtr<RunnersUpgItem> locked(RunnersUpgItem::createWithContentWidth(0, 512));
    EXPECT_FALSE(locked->getBuyButton()->isEnabled());
    EXPECT_TRUE(locked->getLockLabel()->isVisible());
    EXPECT_EQ(locked->getBuyButton()->getColor(), s2d::Color3B(120, 120, 120));

    court->addTotalCourtLevel(1);
    archive_->setMinisterLevel(2, 10);
    // The level was set in the archive directly, so the yield speed is recalculated before it is
    // read as the starting value.
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
    const BigInteger before = AssetsCoin::getInstance()->getCoinYieldSpeed();
    // A second row is built at level 13 to check the unlocked state from its creation.
    s2d::RefPtr<RunnersUpgItem> row(RunnersUpgItem::createWithContentWidth(0, 512));
    EXPECT_TRUE(row->getBuyButton()->isEnabled());
    EXPECT_FALSE(row->getLockLabel()->isVisible());
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(39));
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(count(eDisplayLayer_DiamondShortage), 1);
    EXPECT_EQ(archive_->getRunnersLevel(0), 0);

    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(40));
    row->toggleUpgButton(nullptr);
    EXPECT_EQ(archive_->getRunnersLevel(0), 1);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(0));
    EXPECT_FALSE(row->getBuyButton()->isVisible());
    EXPECT_TRUE(row->getOwnedMark()->isVisible());
    // The runner raises the yield to 1.4 times. Multiplying both sides keeps the comparison in
    // whole numbers: from 50 to 70, both sides are 700.
    EXPECT_EQ(AssetsCoin::getInstance()->getCoinYieldSpeed() * BigInteger(10), before * BigInteger(14));
}

// ---------------------------------------------------------------------------------------------
// Steps the archive refuses

// A summon, a level-up and a runner whose commit fails store none of their step: neither the
// level nor the price; the balance stays as it was and the row can try again.
TEST_F(CourtListTest, ASummonALevelUpOrARunnerWhoseCommitFailsStoresNoneOfItsStep) {
    OfficeUpgradeScroll* made = list({1});
    CourtManager* court = CourtManager::getInstance();
    // Runners are locked below court level 13, so the level is raised before the runner row is
    // created.
    court->addTotalCourtLevel(13 - court->getCurrentCourtLevel());
    s2d::RefPtr<RunnersUpgItem> runner(RunnersUpgItem::createWithContentWidth(0, 512));
    MinisterDataHelper* helper = MinisterDataHelper::getInstance();
    // Each case names the press, the two archive keys it changes and its price. The lambdas look
    // up list rows when they run, so they get the row that is current at that moment.
    const struct {
        const char* name;
        std::function<void()> tap;
        std::string levelKey;
        const char* balanceKey;
        BigInteger price;
    } cases[] = {
        {"summon", [&] { made->getRow(2)->toggleUpgButton(nullptr); }, "kMinister_2_Level", "kCurrentCoins", BigInteger(200)},
        {"level-up", [&] { made->getRow(1)->toggleUpgButton(nullptr); }, "kMinister_1_Level", "kCurrentCoins",
         helper->getMinisterConsume(1, 1)},
        {"runner", [&] { runner->toggleUpgButton(nullptr); }, "kRunners_0_Level", "kCurrentDiamond", BigInteger(40)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool diamonds = std::string(c.balanceKey) == "kCurrentDiamond";
        if (diamonds) {
            // The balance equals the price exactly, so a purchase that goes through must leave 0.
            AssetsDiamond::getInstance()->setCurrentDiamondNumber(c.price);
        } else {
            AssetsCoin::getInstance()->setCurrentCoinNumber(c.price);
        }
        // Saving first puts the new balance into the archive, so the two snapshots below describe
        // the state just before the press.
        archive_->save();
        const std::string level = stored(c.levelKey);
        const std::string balance = stored(c.balanceKey);
        // rfind with position 0 only matches at the start, so the hook picks out statements
        // beginning with COMMIT. The writes before the commit go ahead, which means the step fails
        // at its very end.
        GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
        c.tap();
        // The hook is removed at once, so the retry below can commit.
        GameDatabase::setArchiveFaultHook(nullptr);
        EXPECT_EQ(stored(c.levelKey), level);
        EXPECT_EQ(stored(c.balanceKey), balance);
        // The balance in memory must be back at the full price as well, otherwise the second press
        // could not pay.
        EXPECT_EQ(diamonds ? AssetsDiamond::getInstance()->getCurrentDiamondNumber()
                           : AssetsCoin::getInstance()->getCurrentCoinNumber(),
                  c.price);
        c.tap();  // stored this time, level and price together
        EXPECT_NE(stored(c.levelKey), level);
        EXPECT_EQ(stored(c.balanceKey), "0");
    }
}

}  // namespace
