/*
 * Checks the defence screen of a city and the popup that upgrades one of its buildings: which
 * steps are offered, what they cost, and what is stored after a purchase succeeds or fails. The
 * fixture gives the player one city and ample balances, and openAt() stores a level before it
 * opens the screen through the scene manager. The screen raises the city by 1, 10 or 100 levels
 * and reads the moat's stored level for what it displays, while the popup works on the level of
 * its own building. Tests tap buttons or call the handlers directly, then compare the archive, the
 * stored text, both balances and the labels.
 */
#include <gtest/gtest.h>

#include "Battle/BattlePrepareLayer.h"
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "Common/GameScale.h"
#include "Common/MessageLayer.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/DefenceLayer.h"
#include "Map/DefenceUpgLayer.h"
#include "Map/MapScreenFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

// The stored keys are spelled out in the tests, as in KDef5_3, so another city number would need
// those strings changed too.
constexpr int kCity = 5;

class DefenceLayerTest : public MapScreenTest {
protected:
    // The window's scale on a 512 x 768 screen, and the atlas sizes, so the panel fits as in play.
    void SetUp() override {
        MapScreenTest::SetUp();
        // Set after the base fixture's own setup. The scale is a global, so TearDown puts it back
        // to 1; otherwise later tests would measure at 0.8.
        g_IMAGE_SCALE = kWindowScale;
        const std::pair<const char*, s2d::Size> sizes[] = {
            {"ui_czc_bj.png", {600, 400}},           {"ui_czc_tupian.png", {540, 300}},
            {"ui_czc_shengji.png", {150, 60}},       {"ui_czc_shengshiji.png", {150, 60}},
            {"ui_czc_shengbaiji.png", {150, 60}},    {"ui_czc_sgu.png", {30, 30}},
            {"ui_czc_jinbi.png", {30, 30}},          {"ui_czc_guanbi.png", {120, 50}},
            {"ui_czc_jy.png", {120, 50}},            {"ui_czc_cfxx.png", {540, 100}},
            {"ui_shengjipop_bj.png", {550, 580}},    {"ui_chengshi_shengji.png", {150, 60}},
            {"ui_chengshi_sjxh.png", {320, 50}},     {"ui_czc_kuang.png", {160, 40}},
        };
        for (const auto& [name, size] : sizes) frames_.setSize(name, size);
        hold(eTeamType_Player, {kCity});
        // Enough of both for most tests, so a shortage arises only where a test lowers a balance
        // itself.
        setBalances(1000000, 1000000);
    }
    void TearDown() override {
        g_IMAGE_SCALE = 1.0f;
        MapScreenTest::TearDown();
    }
    static constexpr float kWindowScale = 0.8f;
    // Opens the screen with the given level already stored, because the screen shows what it finds
    // on opening. The half second lets the panel finish popping in, so buttons are at their final
    // place for taps. The result is null if no defence screen is on top, hence the check in the
    // callers.
    DefenceLayer* openAt(int level, int city = kCity) {
        GameArchiveManager::getInstance()->setDefLevelByType(city, eDefType_Moat, level);
        CityInfo record = GamePlayData::getInstance()->getCityInfo(city);
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_CityDefence, &record, false);
        harness_.advance(0.5);
        return top<DefenceLayer>();
    }
    static void setBalances(int coins, int morale) {
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(coins));
        AssetsPeople::getInstance()->setCurrentPeopleNumber(BigInteger(morale));
    }
    static BigInteger coins() { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }
    static BigInteger morale() { return AssetsPeople::getInstance()->getCurrentPeopleNumber(); }
    // Counts the children bearing the text's name instead of looking for one, so that a text added
    // twice by repeated refreshes is noticed.
    static int topLevelTexts(const DefenceLayer* screen) {
        int count = 0;
        for (const s2d::Node* child : screen->getPanel()->getChildren()) count += child->getName() == DefenceLayer::kTopLevelTextName;
        return count;
    }
    // Four times the sum of the camp rows' costs from level + 1 to level + steps (level n costs n).
    static int priceOf(int level, int steps) {
        // The rows summed are those of the levels reached, not the current one. From 50, one step
        // costs 4 x 51 = 204, ten cost 4 x (51 + ... + 60) = 2220, and a hundred cost 4 x 10050 =
        // 40200.
        int sum = 0;
        for (int n = level + 1; n <= level + steps; ++n) sum += 4 * n;
        return sum;
    }
};

// A stored level and which of the steps of 1, 10 and 100 levels should be offered there.
struct ButtonsCase {
    int level;
    bool one;
    bool ten;
    bool hundred;
};

TEST_F(DefenceLayerTest, TheButtonsShownAreThoseTheLevelsLeftAllow) {
    // A step is offered only if it fits completely. With 10 levels left, +10 just fits; with 99
    // left, +100 is still hidden, and with 100 left it appears.
    const ButtonsCase cases[] = {
        {kTopDefenceLevel - 5, true, false, false},  {kTopDefenceLevel - 10, true, true, false},
        {kTopDefenceLevel - 99, true, true, false},  {kTopDefenceLevel - 100, true, true, true},
        {kTopDefenceLevel, false, false, false},
    };
    for (const ButtonsCase& c : cases) {
        DefenceLayer* screen = openAt(c.level);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getLevelUpButton(0)->isVisible(), c.one) << c.level;
        EXPECT_EQ(screen->getLevelUpButton(1)->isVisible(), c.ten) << c.level;
        EXPECT_EQ(screen->getLevelUpButton(2)->isVisible(), c.hundred) << c.level;
        // Only the moat's level was stored, yet all building displays show it, since the screen
        // treats the city as having one level.
        for (int b = 0; b < DefenceLayer::kBuildingCount; ++b) {
            EXPECT_EQ(screen->getLevelDisplay(b)->getNumber(), std::to_string(c.level)) << c.level;
        }
        EXPECT_EQ(topLevelTexts(screen), c.level == kTopDefenceLevel ? 1 : 0) << c.level;
        // The handler is called directly because a hidden button cannot be tapped.
        screen->toggleLvUpBtn(nullptr, 100);  // a hidden step buys nothing
        // With 100 levels left the same call is a permitted step and may change the level, so
        // there is nothing to compare in that case.
        if (!c.hundred) {
            EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), c.level);
        }
        closePopups();
    }
}

TEST_F(DefenceLayerTest, StepPricesAreFourTimesTheSumOfTheRowsReached) {
    DefenceLayer* screen = openAt(50);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getCoinPrice(0), BigInteger(priceOf(50, 1)));
    EXPECT_EQ(screen->getCoinPrice(1), BigInteger(priceOf(50, 10)));
    EXPECT_EQ(screen->getCoinPrice(2), BigInteger(priceOf(50, 100)));
    EXPECT_EQ(screen->getMoralePrice(1), BigInteger(priceOf(50, 10)));
    // The labels show the price shortened by unit, so the expected text goes through the same
    // conversion instead of being written out.
    EXPECT_EQ(screen->getCoinPriceLabel(1)->getString(), ConvertStringByUnit(BigInteger(priceOf(50, 10)), 2));
    EXPECT_EQ(screen->getMoralePriceLabel(2)->getString(), ConvertStringByUnit(BigInteger(priceOf(50, 100)), 2));
    EXPECT_EQ(screen->getBlockLabel(0)->getString(), "流星弩：抵挡Lv50武将进攻");
    EXPECT_EQ(screen->getBlockLabel(1)->getString(), "淤泥池：抵挡50步兵进攻");
    EXPECT_EQ(screen->getBlockLabel(2)->getString(), "弓箭塔：抵挡50弓兵进攻");
    EXPECT_EQ(screen->getBlockLabel(3)->getString(), "地刺台：抵挡50骑兵进攻");
}

TEST_F(DefenceLayerTest, TheCapitalAndALevelAboveTheTopShowTheTopOnceWithNoButton) {
    // The stored level 3 is ignored for the capital, which counts as being at the top.
    DefenceLayer* capital = openAt(3, 1);
    ASSERT_NE(capital, nullptr);
    EXPECT_EQ(capital->getLevelDisplay(0)->getNumber(), std::to_string(kTopDefenceLevel));
    for (int i = 0; i < DefenceLayer::kStepCount; ++i) EXPECT_FALSE(capital->getLevelUpButton(i)->isVisible());
    capital->updateDefInfo();
    // Leaving and entering are called by hand on the open screen. Together with the opening and
    // the direct update, they give several chances to add the text again.
    capital->onExit();
    capital->onEnter();  // re-entering refreshes without a second text
    EXPECT_EQ(topLevelTexts(capital), 1);
    closePopups();

    // A stored level ten above the top is displayed as the top itself, and the text still appears
    // once.
    DefenceLayer* above = openAt(kTopDefenceLevel + 10);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->getLevelDisplay(3)->getNumber(), std::to_string(kTopDefenceLevel));
    EXPECT_EQ(topLevelTexts(above), 1);
}

// Expected look for one defence rate. Warning icon and label appear together; the digits are green
// only where there is no warning.
struct RateCase {
    int rate;
    bool warned;
    const char* frame;
    s2d::Color3B digits;
};

TEST_F(DefenceLayerTest, TheRateShowsRedToFiftyYellowToEightyAndGreenDigitsAbove) {
    DefenceLayer* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    // The rates sit on both sides of each bound. The last row goes back from 81 to 51, so the
    // warning has to return and the green digits have to turn white again.
    const RateCase cases[] = {
        {50, true, "ui_panel_tishihong_icon.png", s2d::Color3B(255, 255, 255)},
        {80, true, "ui_panel_tishihuang_icon.png", s2d::Color3B(255, 255, 255)},
        {81, false, nullptr, s2d::Color3B(0, 255, 0)},
        {51, true, "ui_panel_tishihuang_icon.png", s2d::Color3B(255, 255, 255)},
    };
    for (const RateCase& c : cases) {
        screen->onGameDefUpg(kCity, c.rate);
        EXPECT_EQ(screen->getRateDisplay()->getNumber(), std::to_string(c.rate) + "x");
        EXPECT_EQ(screen->getWarningIcon()->isVisible(), c.warned) << c.rate;
        EXPECT_EQ(screen->getWarningLabel()->isVisible(), c.warned) << c.rate;
        if (c.frame != nullptr) {
            EXPECT_EQ(screen->getWarningIcon()->getSpriteFrameName(), c.frame) << c.rate;
        }
        EXPECT_EQ(screen->getRateDisplay()->getColor(), c.digits) << c.rate;
    }
}

TEST_F(DefenceLayerTest, PlusTenIsOneWriteAndOneBroadcastStoredWithBothBalances) {
    DefenceLayer* screen = openAt(50);
    ASSERT_NE(screen, nullptr);
    // The recorder is a local object, so it has to be unregistered before the test ends. That
    // happens before the first ASSERT after the tap, because a failing ASSERT returns at once and
    // would leave the archive with a dangling pointer.
    DefenceRecorder recorder;
    GameArchiveManager::getInstance()->addGameDefUpgObserver(&recorder);
    setBalances(priceOf(50, 10), priceOf(50, 10));  // exactly enough
    tapOn(screen->getLevelUpButton(1));
    GameArchiveManager::getInstance()->removeGameDefUpgObserver(&recorder);
    // Ten levels bought as ten single writes would give ten calls here.
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].first, kCity);
    EXPECT_EQ(stored("KDef5_3"), "60");
    // Both balances held exactly 2220, so an equal balance is enough and zero remains. The stored
    // text is checked as well as the live numbers, since the purchase has to save all three
    // values.
    EXPECT_EQ(coins(), BigInteger(0));
    EXPECT_EQ(morale(), BigInteger(0));
    EXPECT_EQ(stored("kCurrentCoins"), "0");
    EXPECT_EQ(stored("kCurrentPeople"), "0");
    EXPECT_EQ(screen->getLevelDisplay(0)->getNumber(), "60");
    // The next price follows the new level: 4 x 61 = 244.
    EXPECT_EQ(screen->getCoinPrice(0), BigInteger(priceOf(60, 1)));
    EXPECT_EQ(tapSounds(), 1);
}

TEST_F(DefenceLayerTest, AShortfallOpensItsPopupAndSpendsNothing) {
    DefenceLayer* screen = openAt(50);
    ASSERT_NE(screen, nullptr);
    // One step costs 204 and only 203 coins are there, while morale is plentiful, so only the
    // coins can fail.
    setBalances(priceOf(50, 1) - 1, 1000000);
    tapOn(screen->getLevelUpButton(0));
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers().back(), eDisplayLayer_CoinShortage);
    EXPECT_EQ(coins(), BigInteger(priceOf(50, 1) - 1));
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), 50);
    // Only the shortage popup is closed. The defence screen stays open for the second half.
    SceneManager::getInstance()->popLayer(SceneManager::getInstance()->getCurrentDisplayLayer());

    // Now the coins would suffice. They must remain untouched all the same, so both balances have
    // to be checked before either is charged.
    setBalances(1000000, priceOf(50, 1) - 1);
    tapOn(screen->getLevelUpButton(0));
    ASSERT_NE(top<MessageLayer>(), nullptr);
    EXPECT_EQ(top<MessageLayer>()->getTitle(), "士气不足");
    EXPECT_EQ(top<MessageLayer>()->getContent(), "请到后宫点击美女获得亲密度，亲密度越高产出士气越多");
    EXPECT_EQ(coins(), BigInteger(1000000));
    EXPECT_EQ(morale(), BigInteger(priceOf(50, 1) - 1));
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), 50);
}

TEST_F(DefenceLayerTest, ALevelUpThatCannotBeStoredKeepsNeitherTheLevelNorThePrice) {
    DefenceLayer* screen = openAt(50);
    ASSERT_NE(screen, nullptr);
    // Makes only the final COMMIT fail, when level and prices have already been worked out. The
    // hook is static and stays set until it is cleared, which is done right after the tap.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql == "COMMIT"; });
    tapOn(screen->getLevelUpButton(0));
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(coins(), BigInteger(1000000));
    EXPECT_EQ(morale(), BigInteger(1000000));
    // The level must be the old one in the archive's memory, in the stored text and on the screen;
    // a mismatch would show a level that is lost at the next start.
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), 50);
    EXPECT_EQ(stored("KDef5_3"), "50");
    EXPECT_EQ(screen->getLevelDisplay(0)->getNumber(), "50");
}

TEST_F(DefenceLayerTest, TheCloseButtonClosesThroughTheDispatcher) {
    DefenceLayer* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->getPanel()->getScale(), kWindowScale);  // popped in
    tapOn(screen->getCloseButton());
    // The screen is looked for one frame after the tap, and the dialog count must have fallen back
    // too, not just the node be gone.
    harness_.advanceFrames(1);
    EXPECT_EQ(onScene<DefenceLayer>(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
}

TEST_F(DefenceLayerTest, TheEliteDoorOpensTheCitysPreparationAfterStep22) {
    GameArchiveManager::getInstance()->setTutorialCount(22);
    DefenceLayer* early = openAt(2);
    ASSERT_NE(early, nullptr);
    EXPECT_FALSE(early->getEliteButton()->isVisible());
    closePopups();
    // The door is hidden at step 22 and shown from 23. The screen is opened anew for the second
    // step instead of being expected to change while open.
    GameArchiveManager::getInstance()->setTutorialCount(23);
    DefenceLayer* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->getEliteButton()->isVisible());
    tapOn(screen->getEliteButton());
    ASSERT_NE(top<BattlePrepareLayer>(), nullptr);
    EXPECT_EQ(top<BattlePrepareLayer>()->getCity().cityId, kCity);
    // The defence screen closes first: left open it would keep the elite fight paused.
    harness_.advanceFrames(1);
    EXPECT_EQ(harness_.findFirst<DefenceLayer>(), nullptr);
    // One dialog remains, the preparation screen; the defence screen has given up its place in the
    // count.
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 1);
}

class DefenceUpgLayerTest : public DefenceLayerTest {
protected:
    DefenceUpgLayer* openBuilding(DefenceLayer* screen, DefType building) {
        // Opens the popup through the screen's handler, without a tap, and gives it time to
        // appear. The search is limited to the screen's subtree, as the popup is its child and not
        // a layer of the scene manager.
        screen->toggleDefBtn(nullptr, building);
        harness_.advance(0.3);
        return harness_.findFirst<DefenceUpgLayer>(screen);
    }
};

TEST_F(DefenceUpgLayerTest, AtItsTopTheBuildingShowsOnlyItsCurrentAbility) {
    DefenceLayer* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    // Only the wall is at its top while the moat stays at 2, so the popup has to read its own
    // building's level and not the one the screen displays.
    GameArchiveManager::getInstance()->setDefLevelByType(kCity, eDefType_Wall, kTopDefenceLevel);
    DefenceUpgLayer* popup = openBuilding(screen, eDefType_Wall);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), screen);
    EXPECT_EQ(popup->getLocalZOrder(), DefenceLayer::kUpgradePopupZOrder);
    EXPECT_EQ(popup->getLevelDisplay()->getNumber(), std::to_string(kTopDefenceLevel));
    EXPECT_EQ(popup->getCurrentAbility()->getString(), "当前能力：抵挡150步兵进攻");
    EXPECT_FALSE(popup->getNextAbility()->isVisible());
    EXPECT_FALSE(popup->getPricePanel()->isVisible());
    EXPECT_FALSE(popup->getUpgradeButton()->isVisible());
    // The button is hidden, so the handler is called directly; it must refuse to go beyond the
    // top.
    popup->toggleUpgBtn(nullptr);
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Wall), kTopDefenceLevel);
}

TEST_F(DefenceUpgLayerTest, AnUpgradePaysTheCurrentRowAndRefreshesThePopupAndTheScreen) {
    DefenceLayer* screen = openAt(2);
    ASSERT_NE(screen, nullptr);
    DefenceUpgLayer* popup = openBuilding(screen, eDefType_Camp);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getCurrentAbility()->getString(), "当前能力：抵挡Lv0以下等级武将进攻");
    EXPECT_EQ(popup->getNextAbility()->getString(), "下级能力：抵挡Lv5以下等级武将进攻");
    EXPECT_EQ(popup->getRateLabel()->getString().rfind("防守成功率：", 0), 0u);
    // The popup charges the row of the present level, once. The screen's steps charge the rows of
    // the levels reached, times four.
    EXPECT_EQ(popup->getCoinPrice(), BigInteger(1));  // the row of level 1

    // Written behind the open screen's back, to tell afterwards whether the popup's upgrade makes
    // the screen read its levels again.
    GameArchiveManager::getInstance()->setDefLevelByType(kCity, eDefType_Moat, 40);  // the screen has not looked
    setBalances(1, 1);
    tapOn(popup->getUpgradeButton());
    EXPECT_EQ(stored("KDef5_0"), "2");
    EXPECT_EQ(coins(), BigInteger(0));
    EXPECT_EQ(morale(), BigInteger(0));
    EXPECT_EQ(popup->getLevelDisplay()->getNumber(), "2");
    EXPECT_EQ(popup->getCoinPrice(), BigInteger(2));
    // Display 0 belongs to the camp, which is now at level 2, but it shows 40 because the screen
    // follows the moat.
    EXPECT_EQ(screen->getLevelDisplay(0)->getNumber(), "40");

    // The first upgrade left 0 coins against a price of 2, so the level stays at 2.
    tapOn(popup->getUpgradeButton());  // short of coins now
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers().back(), eDisplayLayer_CoinShortage);
    EXPECT_EQ(stored("KDef5_0"), "2");
}

TEST_F(DefenceUpgLayerTest, ThePopupSwallowsTouchesAndItsCloseButtonRemovesIt) {
    DefenceLayer* screen = openAt(50);
    ASSERT_NE(screen, nullptr);
    DefenceUpgLayer* popup = openBuilding(screen, eDefType_Moat);
    ASSERT_NE(popup, nullptr);
    // The same tap is made twice, with the popup open and after it has closed. The second raises
    // the level to 51, so the first failed because of the popup and not for lack of money or a
    // wrong position.
    tapOn(screen->getLevelUpButton(0));  // under the popup's veil
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), 50);
    tapOn(popup->getCloseButton());
    harness_.advanceFrames(1);
    EXPECT_EQ(harness_.findFirst<DefenceUpgLayer>(), nullptr);
    tapOn(screen->getLevelUpButton(0));
    EXPECT_EQ(GameArchiveManager::getInstance()->getDefLevelByType(kCity, eDefType_Moat), 51);
}

}  // namespace
