/*
 * Runs the main screen on the game's data and checks it from three sides: the widgets it shows,
 * the singletons that hold coins, prestige, court and timers, and the values the archive has
 * stored. A test first puts the singletons and the tutorial counter in place, then builds the
 * layer, then drives it with window taps, direct calls, notifications or advanced time. The
 * singletons outlive a layer, so loops that build a layer per case remove the old one and run a
 * frame before the next build. Stored values are compared apart from the live ones, because much
 * of the offline-coin behaviour is about what a killed process would find.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Battle/BattleStage/BattleStage.h"
#include "Common/FingerSprite.h"
#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "Common/ShieldLayer.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GameStatics.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Generals/GeneralUpgradeScroll.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/SoldierUpgradeScroll.h"
#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/MapScroll.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/HaremStageDown.h"
#include "MainScreen/HaremStageUp.h"
#include "MainScreen/KowtowStage.h"
#include "Common/WorldBoxes.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/OfficeUpgradeScroll.h"
#include "MainScreen/OnHookCoinFlight.h"
#include "MainScreen/OnHookLayer.h"
#include "phone/DataEye.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/NotificationCenter.h"

namespace {

// The main screen on the packaged game data.
class MainGameLayerScreenTest : public GeneralsTest {
protected:
    // The base sets up first, then the in-process bridge takes the place of the Java side, so
    // calls to the phone are recorded here. The interstitial counter is static and outlives a
    // layer, so it starts from 3 in each test; otherwise touches made by an earlier test would
    // shift the cycle.
    void SetUp() override {
        GeneralsTest::SetUp();
        bridge_ = std::make_shared<phone::InProcessJavaBridge>();
        phone::setJavaBridge(bridge_);
        MainGameLayer::setShowInterstitialCount(3);
    }
    // The bridge is taken away last, so that it is still installed while the base tears the screen
    // down. The online values are static as well and would leak into the next test if they stayed.
    void TearDown() override {
        phone::OnlineConfigStandIn::clearValues();
        GeneralsTest::TearDown();
        phone::setJavaBridge(nullptr);
    }
    // The counter must be set before create(), because the layer reads it while it is being built
    // and may store another one back. A second call only overwrites layer_; the earlier layer
    // stays in the scene until the caller removes it.
    MainGameLayer* build(int tutorialCount) {
        archive_->setTutorialCount(tutorialCount);
        layer_ = MainGameLayer::create();
        show(layer_);
        return layer_;
    }
    // The window point of a node's local point.
    static s2d::Vec2 onWindow(const s2d::Node* node, s2d::Vec2 local) { return node->convertToWorldSpace(local); }
    static s2d::Vec2 middleOnWindow(const s2d::Node* node) {
        return onWindow(node, s2d::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // A node's position is given in its parent's space, so the parent does the conversion.
    // Converting it through the item itself would add the item's offset twice.
    static s2d::Vec2 itemOnWindow(const s2d::Node* item) { return item->getParent()->convertToWorldSpace(item->getPosition()); }
    // Counts over all calls the current bridge has recorded, so a caller either clears them first
    // or compares the counts before and after a step.
    int interstitials() const {
        const auto calls = bridge_->calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const auto& call) { return call.method == "showInterstitial"; }));
    }
    // Counts the requests for one kind of popup since the last clearRequested(), so a test clears
    // them right before the touch it wants to judge.
    int requestsOf(int popup) const {
        const std::vector<int> asked = requested();
        return static_cast<int>(std::count(asked.begin(), asked.end(), popup));
    }

    static s2d::Vec2 worldOf(const s2d::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }
    // Finds every CoinSprite in the scene, whatever made it: a kowtow's coin counts here as well
    // as an offline coin.
    int flyingCoins() const { return static_cast<int>(harness_->findAll<CoinSprite>().size()); }
    BigInteger coins() const { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }
    // Banks `total` offline coins (the clock's post makes the icon), opens the dialog from the
    // icon and collects them as they are: 25 coins of total / 25 each start flying.
    // Item 1 collects the total once; item 2 twice for 20 diamonds.
    void collectOffline(long long total, int item = 1) {
        archive_->setOnHookCoinTotal(BigInteger(total));
        s2d::NotificationCenter::getInstance()->postNotification("NC_TIME_BACKSTAGE");
        // A failed ASSERT leaves only this helper. The calling test runs on, so its own later
        // checks fail too and this first message is the one to read.
        ASSERT_NE(layer_->getOnHookButton(), nullptr);
        // The point is kept before the tap because the icon is gone after the collection, while
        // the flight test still needs the place where the coins start.
        iconPoint_ = worldOf(layer_->getOnHookButton());
        harness_->tap(iconPoint_);
        harness_->advance(0.5);  // the dialog's pop-in
        auto* dialog = dynamic_cast<OnHookLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
        ASSERT_NE(dialog, nullptr);
        // The item decides the price and the payout, so the caller's expected sums depend on it:
        // 2500000 with item 1 pays 2500000, with item 2 it pays 5000000.
        harness_->tap(worldOf(dialog->getItem(item)));
        ASSERT_EQ(layer_->getOnHookButton(), nullptr);
    }

    std::shared_ptr<phone::InProcessJavaBridge> bridge_;
    MainGameLayer* layer_ = nullptr;
    s2d::Vec2 iconPoint_;
};

// Counts the posts of one notification for as long as the object lives. It registers itself in the
// constructor and must leave the centre in the destructor, since the tests keep it on the stack
// and a later post would otherwise call a destroyed object.
class NotificationCount : public s2d::Ref {
public:
    explicit NotificationCount(std::string name) : name_(std::move(name)) {
        s2d::NotificationCenter::getInstance()->addObserver(this, &NotificationCount::onPost, name_);
    }
    ~NotificationCount() override { s2d::NotificationCenter::getInstance()->removeAllObservers(this); }
    void onPost(s2d::Ref*) { ++posts; }
    int posts = 0;

private:
    std::string name_;
};

// The counter saved within a tutorial stretch is moved back to that stretch's start: 4 and 7
// become 3, 9 and 10 become 8, 24 and 25 become 23. A finished tutorial, 26, is kept as it is.
TEST_F(MainGameLayerScreenTest, TutorialFixUpsStoreTheCounterBackBeforeTheStageIsBuilt) {
    const struct {
        int saved;
        int stored;
    } cases[] = {{1, 0}, {4, 3}, {7, 3}, {9, 8}, {10, 8}, {24, 23}, {25, 23}, {26, 26}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Coins and squad get values that differ from the expected ones before the build. Without
        // the 500 coins and general 2, a reset to 0 and -1 could not be told from values that had
        // been there from the start.
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(500));
        archive_->setHistorySquadData(SquadType(1), GENERAL_TYPES(2));
        build(c.saved);
        EXPECT_EQ(archive_->getTutorialCount(), c.stored);
        // Going back to 3 or 8 also empties the purse, so the 500 coins from above must read 0.
        if (c.stored == 3 || c.stored == 8) {
            EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), BigInteger(0));
        }
        // At 3 the remembered general of squad 1 is dropped as well: 2 becomes -1.
        if (c.stored == 3) {
            EXPECT_EQ(archive_->getHistorySquadData(SquadType(1)), GENERAL_TYPES(-1));
        }
        // At 8 the player lands in the barracks, with the list open, its tab lit and soldier type
        // 2 at level 1.
        if (c.stored == 8) {
            EXPECT_TRUE(layer_->getArmyList()->isVisible());
            EXPECT_TRUE(layer_->isTabBright(eMenuButton_Barracks));
            EXPECT_EQ(archive_->getSoldierLevel(SOLDIER_TYPES(2)), 1);
        }
        // The shield is removed separately from the layer, and the frame after it lets both
        // removals finish before the next case builds its own screen.
        ShieldLayer::removeShield();
        layer_->removeFromParent();
        harness_->advanceFrames(1);
    }
}

TEST_F(MainGameLayerScreenTest, StepTwentysCourtIsStoredAndShowsTheUpgradeButtonAtAFullBar) {
    build(20);
    // The build alone puts the court at level 4 of step 1 with 60 prestige; the test sets none of
    // these itself.
    EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), 4);
    EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtStep(), 1);
    // Written at once: a kill before the next full save keeps them.
    EXPECT_EQ(stored("CurrentCourtLevel"), "4");
    EXPECT_EQ(stored("CurrentCourtStep"), "1");
    EXPECT_EQ(AssetsPrestige::getInstance()->getCurrentPrestigeNumber(), BigInteger(60));
    // The label below reads 30 of 20, which would be 150 percent; the bar stops at 100.
    EXPECT_FLOAT_EQ(layer_->getCourtProgressBar()->getPercentage(), 100.0f);
    EXPECT_TRUE(layer_->getCourtUpgradeButton()->isVisible());
    EXPECT_EQ(layer_->getCourtProgressLabel()->getString(), "30/20");
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 1u);
}

TEST_F(MainGameLayerScreenTest, PrestigeRaisesTheCourtOneLevelAndStartsTheBarAgain) {
    build(26);
    ASSERT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), 1);
    // The ledger and the callback get the same 40, since the screen may read either. The whole 40
    // becomes the new baseline, so nothing is carried over and the bar begins again at 0.
    AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(40));
    layer_->onAssetsPrestigeNumberUpdated(BigInteger(40));
    EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), 2);
    EXPECT_EQ(archive_->getLastCourtExperienceData(), BigInteger(40));
    EXPECT_FLOAT_EQ(layer_->getCourtProgressBar()->getPercentage(), 0.0f);
    EXPECT_FALSE(layer_->getCourtUpgradeButton()->isVisible());

    // Below the baseline: nothing shown, the baseline follows the prestige down.
    AssetsPrestige::getInstance()->setCurrentPrestigeNumber(BigInteger(25));
    layer_->onAssetsPrestigeNumberUpdated(BigInteger(25));
    // Prestige 25 against the old baseline of 40 would be -15. The label shows 0 instead, and with
    // the baseline at 25 the next point of prestige counts again.
    EXPECT_EQ(layer_->getCourtProgressLabel()->getString(), "0/10");
    EXPECT_EQ(archive_->getLastCourtExperienceData(), BigInteger(25));
    EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), 2);
}

TEST_F(MainGameLayerScreenTest, AFullCourtLevelShowsAFullBarAndTheButtonOpensNothing) {
    build(26);
    CourtManager* court = CourtManager::getInstance();
    // The call takes a difference, not a target: from level 1 it adds 199. Computing it from the
    // current level lands on 200 whatever the build started with.
    court->addTotalCourtLevel(200 - court->getCurrentCourtLevel());
    ASSERT_TRUE(MinisterDataHelper::getInstance()->isCourtLevelFull());
    EXPECT_FLOAT_EQ(layer_->getCourtProgressBar()->getPercentage(), 100.0f);
    EXPECT_FALSE(layer_->getCourtProgressLabel()->isVisible());
    EXPECT_TRUE(layer_->getCourtUpgradeButton()->isVisible());
    clearRequested();
    // Both ways onward are tried at the top level, the button's touch and a large gain of
    // prestige. Neither may request a popup or lift the level past 200.
    layer_->toggleUpgradeButton(layer_->getCourtUpgradeButton());
    layer_->onAssetsPrestigeNumberUpdated(BigInteger(1000000));
    EXPECT_TRUE(requested().empty());
    EXPECT_EQ(court->getCurrentCourtLevel(), 200);
}

TEST_F(MainGameLayerScreenTest, TabsOpenByTheTutorialCounter) {
    build(26);
    const struct {
        // Each row sits at the count where one more tab opens: barracks at 6, generals at 16,
        // court at 21, shop at 26. The row with 5 shows the state just before the first of them.
        int count;
        bool barracks, generals, court, shop;
    } cases[] = {{5, false, false, false, false}, {6, true, false, false, false}, {16, true, true, false, false},
                 {21, true, true, true, false},   {26, true, true, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        archive_->setTutorialCount(c.count);
        // The layer was built with 26, so the changed counter takes effect only through a new
        // entry, which sets the tabs again.
        layer_->onEnter();
        EXPECT_EQ(layer_->getTab(eMenuButton_Barracks)->isEnabled(), c.barracks);
        EXPECT_EQ(layer_->getTab(eMenuButton_Generals)->isEnabled(), c.generals);
        EXPECT_EQ(layer_->getTab(eMenuButton_Court)->isEnabled(), c.court);
        EXPECT_EQ(layer_->getTab(eMenuButton_Shop)->isEnabled(), c.shop);
        // A closed tab is greyed as well as disabled, so the tint must change together with
        // isEnabled().
        EXPECT_EQ(layer_->getTab(eMenuButton_Barracks)->getColor(), c.barracks ? s2d::Color3B::WHITE : s2d::Color3B(166, 166, 166));
        EXPECT_TRUE(layer_->getTab(eMenuButton_Map)->isEnabled());
        EXPECT_TRUE(layer_->getMoreTab()->isEnabled());
        // At 6 the newly opened barracks tab also gets its spotlight; exactly one shield means the
        // entry did not stack a second one.
        if (c.count == 6) {
            EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 1u);
        }
        // A shield left from this case would be counted in the next one.
        ShieldLayer::removeShield();
        harness_->advanceFrames(1);
    }
}

// A spotlight never lies beneath a popup: the hint of an entry waits for the last popup to close,
// and for a battle that starts with that close to end.
TEST_F(MainGameLayerScreenTest, TheTutorialHintWaitsForTheLastPopupAndForTheBattle) {
    build(26);
    SceneManager* dispatcher = SceneManager::getInstance();
    // The counter is lowered after the build and the popup is opened before onEnter(), so the
    // entry that wants to show a hint happens while the popup already covers the screen.
    archive_->setTutorialCount(6);
    dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    s2d::Layer* settings = dispatcher->getCurrentDisplayLayer();
    layer_->onEnter();
    harness_->advanceFrames(2);
    EXPECT_TRUE(harness_->findAll<ShieldLayer>().empty());

    // The flag is raised before the popup closes. In the other order the close would find no
    // battle and the hint would come at once.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    dispatcher->popLayer(settings);
    harness_->advanceFrames(2);
    EXPECT_TRUE(harness_->findAll<ShieldLayer>().empty()) << "not over a battle";

    AssetsBattle::getInstance()->setIsAnyFighting(false);
    // Another popup is opened and closed after the battle flag has fallen, which gives the waiting
    // hint a new close to appear on.
    dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    dispatcher->popLayer(dispatcher->getCurrentDisplayLayer());
    harness_->advanceFrames(2);
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 1u) << "the barracks tab lit once nothing covers it";

    // Once shown, a popup's close does not show it again.
    dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    dispatcher->popLayer(dispatcher->getCurrentDisplayLayer());
    harness_->advanceFrames(2);
    EXPECT_EQ(harness_->findAll<ShieldLayer>().size(), 1u);
}

// Touching the map tab posts both notifications at each of these steps, but moves the counter only
// at 11, which becomes 12; 12, 17 and 18 stay.
TEST_F(MainGameLayerScreenTest, TheMapTabLightsTheCityAndMovesStepElevenOn) {
    build(26);
    for (int step : {11, 12, 17, 18}) {
        SCOPED_TRACE(step);
        archive_->setTutorialCount(step);
        // The counters are made anew in each pass, so every step is judged on its own posts, and
        // they stop listening when the pass ends.
        NotificationCount city(MainGameLayer::kCityTutorialNotification);
        NotificationCount fighting(MainGameLayer::kFightingStageNotification);
        layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Map));
        EXPECT_EQ(city.posts, 1);
        EXPECT_EQ(fighting.posts, 1);
        EXPECT_EQ(archive_->getTutorialCount(), step == 11 ? 12 : step);
    }
}

// "此时不强制引导": after every return a finger alone (no spotlight) leads to the map tab and,
// on the map, to the city; during a battle the city waits.
TEST_F(MainGameLayerScreenTest, AtTheUnforcedStepAFingerAloneLeadsThroughTheMapTabToTheCityAfterEveryReturn) {
    build(26);
    archive_->setTutorialCount(14);
    SceneManager* dispatcher = SceneManager::getInstance();
    s2d::MenuItemSprite* mapTab = layer_->getTab(eMenuButton_Map);
    // The finger is looked up by its tag at each call instead of being kept, because it comes and
    // goes with the tabs and a stored pointer could outlive it. No finger, or another type of node
    // under that tag, gives null.
    const auto mapTabFinger = [mapTab] { return dynamic_cast<FingerSprite*>(mapTab->getChildByTag(FingerSprite::kGuideFingerTag)); };
    NotificationCount city(MainGameLayer::kCityTutorialNotification);

    // Going to another tab counts as a return: the finger appears on the map tab, while the city
    // is not announced until the map itself is open.
    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Barracks));
    ASSERT_NE(mapTabFinger(), nullptr);
    EXPECT_EQ(mapTabFinger()->getHintLabel()->getString(), "进入大地图");
    // The finger's local origin is its tip, and it must touch the upper edge of the tab. Only the
    // height is compared, with a small tolerance for the conversion through several nodes.
    const s2d::Vec2 tip = mapTabFinger()->convertToWorldSpace(s2d::Vec2::ZERO);
    EXPECT_NEAR(tip.y, onWindow(mapTab, s2d::Vec2(0, mapTab->getContentSize().height)).y, 0.01f);
    EXPECT_EQ(city.posts, 0);

    layer_->toggleMianMenuItem(mapTab);
    EXPECT_EQ(mapTabFinger(), nullptr);
    EXPECT_EQ(city.posts, 1);

    // The opened map has posted once. The pass without a battle adds one post and the pass with a
    // battle adds none, so the count ends at 2.
    for (bool fighting : {false, true}) {
        SCOPED_TRACE(fighting);
        AssetsBattle::getInstance()->setIsAnyFighting(fighting);
        dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
        dispatcher->popLayer(dispatcher->getCurrentDisplayLayer());
        harness_->advanceFrames(2);
    }
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    EXPECT_EQ(city.posts, 2) << "once after the popup, not over the battle";
    // The whole walk must have worked without a shield, as this step leaves the player free to
    // touch anything.
    EXPECT_TRUE(harness_->findAll<ShieldLayer>().empty());
}

TEST_F(MainGameLayerScreenTest, TheBattleHostTellsTheScreenOfFightsAndTheTabsShowItsMapOnlyWithoutAFight) {
    build(26);
    BattleStage* host = layer_->getBattleStage();
    ASSERT_NE(host, nullptr);
    // The cast selects the layer's protocol part, whose address can differ from the layer's own
    // when a class has several bases; the host keeps that pointer.
    EXPECT_EQ(host->getDelegate(), static_cast<FightingStageProtocol*>(layer_));
    MapScroll* map = host->getMapScroll();
    ASSERT_NE(map, nullptr);

    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Court));
    EXPECT_FALSE(host->isVisible());
    EXPECT_FALSE(map->isVisible());
    // The back key turns the map's own flag on while the host stays hidden. The two flags are
    // switched separately, so both are checked after every change of tab.
    layer_->onKeyReleased(s2d::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_FALSE(host->isVisible());
    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Barracks));
    EXPECT_FALSE(map->isVisible());
    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Map));
    EXPECT_TRUE(host->isVisible());
    EXPECT_TRUE(map->isVisible());

    // The enemy for level 1 is chosen before the attack is prepared, because the fight that this
    // starts needs its opponent.
    LevelInfo level = GamePlayData::getInstance()->getLevelInfo(1);
    SquadBattleManager::getInstance()->chooseEnemyGeneral(level);
    AssetsBattle::getInstance()->prepareAttackLevel(1, true);
    ASSERT_NE(host->getFightingStage(), nullptr);
    EXPECT_FALSE(map->isVisible());
    // Leaving for the court and coming back would normally show the map, as it did above. With a
    // fight on the host the same two touches must leave it hidden.
    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Court));
    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Map));
    EXPECT_FALSE(map->isVisible());  // the fight keeps it hidden
    // This post ends the fight: the fighting stage is gone and the map returns without another
    // touch of a tab.
    s2d::NotificationCenter::getInstance()->postNotification("NC_BACK_DOUBTFUL");
    EXPECT_EQ(host->getFightingStage(), nullptr);
    EXPECT_TRUE(map->isVisible());
}

// A hidden list's looping row animations (the weapon pulse, the marquee) wait where they are and
// go on once its tab shows, also after the list is rebuilt and after the screen is covered.
TEST_F(MainGameLayerScreenTest, AHiddenListsAnimationsWaitUntilItsTabShows) {
    // Three generals are bought before the build, so that the list is created with their rows and
    // has something to animate.
    for (int general = 0; general < 3; ++general) archive_->setGeneralBuy(static_cast<GENERAL_TYPES>(general), 1);
    build(26);
    GeneralUpgradeScroll* list = layer_->getGeneralList();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->isVisible());
    // The list's own scroll back to the top (not an action of a row) settles first.
    const auto heldForASecond = [&] {
        // The wait lets the scroll finish, then two text dumps of the list are taken one second
        // apart. Equal dumps mean that nothing in the tree moved or changed during that second.
        harness_->advance(GeneralUpgradeScroll::kScrollBackDuration);
        const std::string before = harness_->dumpTree(list);
        harness_->advance(1.0);
        return harness_->dumpTree(list) == before;
    };
    // Without a looping action in the list, every comparison for stillness would succeed for the
    // wrong reason, so its presence is required first.
    ASSERT_NE(harness_->dumpTree(list).find("actions=[RepeatForever]"), std::string::npos);
    EXPECT_TRUE(heldForASecond());

    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Generals));
    EXPECT_FALSE(heldForASecond());

    layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Map));
    EXPECT_TRUE(heldForASecond());
    // The refresh makes new rows, whose animations begin on their own. They have to be held too,
    // although the tab was hidden before they existed.
    s2d::NotificationCenter::getInstance()->postNotification(GeneralUpgradeScroll::kRefreshGeneralInfoNotification);
    harness_->advanceFrames(1);
    EXPECT_TRUE(heldForASecond());
    // Leaving and entering again stands for the screen being covered. An entry may start paused
    // actions again, so the hold has to be renewed by it.
    layer_->onExit();
    layer_->onEnter();
    EXPECT_TRUE(heldForASecond());

    // This opens the tab without going through the touch handler, so the animations must be
    // released by the change of tab itself and not only by a touch.
    layer_->changeMenuButton(eMenuButton_Generals);
    EXPECT_FALSE(heldForASecond());
}

// The counter runs 3, 4, 5, 6, 7 over the five touches. With a base of 3 an advertisement comes
// where it divides evenly, at 3 and 6, which are touches 1 and 4. With a base of 0 none comes, yet
// the touches are still counted and the counter ends at 8.
TEST_F(MainGameLayerScreenTest, TabTouchesShowAnInterstitialEveryNthTimeAfterTheTutorial) {
    for (const char* base : {"3", "0"}) {
        SCOPED_TRACE(base);
        phone::OnlineConfigStandIn::setValue("EnableInterstitial", base);
        MainGameLayer::setShowInterstitialCount(3);
        build(20);
        // Whatever the build itself sent over the bridge is dropped, so only the touches below are
        // counted.
        bridge_->clearCalls();
        layer_->toggleMianMenuItem(layer_->getTab(eMenuButton_Map));  // during the tutorial: not counted
        EXPECT_EQ(MainGameLayer::getShowInterstitialCount(), 3);
        archive_->setTutorialCount(26);
        std::vector<int> shownAfter;
        for (int touch = 1; touch <= 5; ++touch) {
            const int before = interstitials();
            // The touches alternate between two tabs, so each one really changes the tab and none
            // repeats the tab that is already open.
            layer_->toggleMianMenuItem(layer_->getTab(touch % 2 == 0 ? eMenuButton_Court : eMenuButton_Map));
            if (interstitials() > before) shownAfter.push_back(touch);
        }
        EXPECT_EQ(shownAfter, std::string(base) == "3" ? (std::vector<int>{1, 4}) : std::vector<int>{});
        EXPECT_EQ(MainGameLayer::getShowInterstitialCount(), 8);
        ShieldLayer::removeShield();
        layer_->removeFromParent();
        harness_->advanceFrames(1);
    }
}

// The gift counter starts at 1 and grows by one with each touch, so the surprise comes at 1, 5 and
// 9. The touches between them ask for the recommended gift instead.
TEST_F(MainGameLayerScreenTest, GiftTouchesOfferTheSurpriseGiftOnEveryFourthAndNothingInBattle) {
    build(26);
    GameStatics::getInstance()->setGiftCount(1);
    archive_->setSurpriseGiftLevel(4);
    std::vector<int> surprise;
    for (int touch = 1; touch <= 9; ++touch) {
        clearRequested();
        layer_->toggleGiftButton(layer_->getGiftButton());
        // The surprise gift is recognised by the message box it asks for. In the other branch
        // exactly one recommended gift must have been requested, so no touch passes without an
        // answer.
        if (requestsOf(eDisplayLayer_MessageBox) == 1) surprise.push_back(touch);
        else EXPECT_EQ(requestsOf(eDisplayLayer_RecommendedGift), 1) << touch;
    }
    EXPECT_EQ(surprise, (std::vector<int>{1, 5, 9}));

    // The counter goes back to 1, the value that gave a surprise above. With the gift level at 5
    // the same touch brings the ordinary offer.
    archive_->setSurpriseGiftLevel(5);
    GameStatics::getInstance()->setGiftCount(1);
    clearRequested();
    layer_->toggleGiftButton(layer_->getGiftButton());
    EXPECT_EQ(requestsOf(eDisplayLayer_RecommendedGift), 1);

    AssetsBattle::getInstance()->setIsAnyFighting(true);
    clearRequested();
    layer_->toggleGiftButton(layer_->getGiftButton());
    EXPECT_TRUE(requested().empty());
    // The touch before the battle moved the counter from 1 to 2. The touch during the battle must
    // leave it there, so it does not use up a place in the cycle of four.
    EXPECT_EQ(GameStatics::getInstance()->getGiftCount(), 2);
    AssetsBattle::getInstance()->setIsAnyFighting(false);
}

// Four completed videos of type 1 give 4 times 3, so 12 diamonds, while the offer comes after the
// first and the third.
TEST_F(MainGameLayerScreenTest, RewardedVideosGiveThreeDiamondsAndTheOfferEveryOtherTime) {
    build(26);
    const BigInteger start = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    std::vector<int> offers;
    for (int video = 1; video <= 4; ++video) {
        clearRequested();
        layer_->onVideoCompleted(true, AdVideoType(1));
        if (requestsOf(eDisplayLayer_VideoOffer) == 1) offers.push_back(video);
    }
    EXPECT_EQ(offers, (std::vector<int>{1, 3}));
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), start + BigInteger(12));
    // An aborted video and a type-3 video give nothing.
    layer_->onVideoCompleted(false, AdVideoType(1));
    layer_->onVideoCompleted(true, AdVideoType(3));
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), start + BigInteger(12));
}

TEST_F(MainGameLayerScreenTest, FloatingButtonsFollowTheTutorialAndHideDuringAFight) {
    // At step 20 the tutorial still runs, so both buttons are hidden. The first layer is then
    // removed, as the next build would otherwise stand beside it.
    build(20);
    EXPECT_FALSE(layer_->getGiftButton()->isVisible());
    EXPECT_FALSE(layer_->getKingStyleButton()->isVisible());
    ShieldLayer::removeShield();
    layer_->removeFromParent();
    harness_->advanceFrames(1);

    build(26);
    EXPECT_TRUE(layer_->getGiftButton()->isVisible());
    EXPECT_TRUE(layer_->getKingStyleButton()->isVisible());
    // The battle callbacks are called directly and without a stage, so only the screen's own
    // reaction is judged and no real fight has to run.
    layer_->onFightStart(nullptr);
    EXPECT_FALSE(layer_->getGiftButton()->isVisible());
    EXPECT_FALSE(layer_->getTab(eMenuButton_Map)->isVisible());
    layer_->onFightOver(nullptr);
    EXPECT_TRUE(layer_->getGiftButton()->isVisible());
    EXPECT_TRUE(layer_->getTab(eMenuButton_Map)->isVisible());
}

// The upper row's line is taller than the room above its centre: it is moved down into the frame,
// the columns and the lower row stay where the layout puts them.
TEST_F(MainGameLayerScreenTest, TheTopBarCountersStandInsideTheFrameInTheirColumns) {
    build(26);
    // All boxes are taken in world coordinates, since the counters, their captions and the frame
    // need not share a parent.
    const s2d::Rect frame = worldBox(layer_->getTopFrame());
    const struct {
        s2d::Label* counter;
        float x;
        const char* words;
    } cases[] = {{layer_->getCoinCounter(), 55, "铜钱"},
                 {layer_->getOutputCounter(), 330, "产出"},
                 {layer_->getMoraleCounter(), 55, "士气"},
                 {layer_->getPillCounter(), 260, "觉醒丹"},
                 {layer_->getDiamondCounter(), 434, "元宝"}};
    // Each says what it counts just left of it, and no word lies over a counter or a word.
    std::vector<s2d::Rect> boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        // The column is checked exactly, while the height is only required to lie inside the frame
        // here, because the upper row is shifted to fit.
        EXPECT_FLOAT_EQ(c.counter->getPositionX(), c.x);
        EXPECT_TRUE(holds(frame, worldBox(c.counter))) << testing::PrintToString(worldBox(c.counter));
        const s2d::Label* caption = captionOf(c.counter);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getString(), c.words);
        EXPECT_TRUE(standsBefore(worldBox(caption), worldBox(c.counter))) << worldBox(caption) << " " << worldBox(c.counter);
        boxes.push_back(worldBox(caption));
        boxes.push_back(worldBox(c.counter));
    }
    // Five captions and five counters make ten boxes, and every pair is compared once. Starting at
    // i + 1 skips a box against itself, which would always intersect.
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << boxes[i] << " " << boxes[j];
    }
    // Coins and output share the upper row; pills stand below them at the height the layout gives.
    EXPECT_FLOAT_EQ(layer_->getOutputCounter()->getPositionY(), layer_->getCoinCounter()->getPositionY());
    EXPECT_GT(layer_->getCoinCounter()->getPositionY(), layer_->getPillCounter()->getPositionY());
    EXPECT_FLOAT_EQ(layer_->getPillCounter()->getPositionY(), 27);
}

// A relaunch holds the court's output before the clock's first tick tells it.
TEST_F(MainGameLayerScreenTest, TheOutputCounterShowsTheCourtsYieldFromItsFirstFrame) {
    // The yield is raised and worked out before the screen exists. No update reaches the screen
    // afterwards, so it has to read the value itself while it is being built.
    archive_->setMinisterLevel(1, 10);
    AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
    const BigInteger yield = AssetsCoin::getInstance()->getCoinYieldSpeed();
    // With a yield of 0 an untouched counter might show the right text by chance.
    ASSERT_GT(yield, BigInteger(0));
    build(26);
    EXPECT_EQ(layer_->getOutputCounter()->getString(), ConvertStringByUnit(yield) + "/秒");
}

TEST_F(MainGameLayerScreenTest, CountersShowTheLedgersAndTheOutputAddsTheTaps) {
    build(26);
    // Only the ledger is changed here; the label has to follow through the screen's own listening,
    // without a call to the layer.
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1234));
    EXPECT_EQ(layer_->getCoinCounter()->getString(), ConvertStringByUnit(BigInteger(1234)));
    // The output is the court's yield plus the taps: 7 and 5 show 12. Taps of 0 bring back 7, so
    // the two parts must be kept apart and not summed into one stored value.
    layer_->onAssetsCoinYieldSpeedUpdated(BigInteger(7));
    layer_->updateTouchDps(BigInteger(5));
    EXPECT_EQ(layer_->getOutputCounter()->getString(), ConvertStringByUnit(BigInteger(12)) + "/秒");
    layer_->updateTouchDps(BigInteger(0));
    EXPECT_EQ(layer_->getOutputCounter()->getString(), ConvertStringByUnit(BigInteger(7)) + "/秒");
}

// ---------------------------------------------------------------------------------------------
// Offline coins

TEST_F(MainGameLayerScreenTest, CollectedCoinsFlyInFiveWavesAndTheTotalIsZeroedAfterTheLastCredits) {
    build(26);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1000));
    collectOffline(2500000);
    // Five waves 0.2 s apart, five coins each, from the icon to the coin counter; sampled between
    // waves, every coin out so far either flies or has credited its 100000.
    const s2d::Vec2 start = layer_->convertToNodeSpace(iconPoint_);
    // After one frame only the first wave is out, and its five coins must still be within 20 units
    // of the icon's place.
    harness_->advanceFrames(1);
    ASSERT_EQ(flyingCoins(), 5);
    for (CoinSprite* coin : harness_->findAll<CoinSprite>()) EXPECT_LT(coin->getPosition().distance(start), 20.0f);
    // The samples are taken half a wave after each start. Sampling right at a start would leave it
    // open whether the new five are already there.
    harness_->advance(0.1);
    for (int wave = 1; wave <= 5; ++wave) {
        SCOPED_TRACE(wave);
        // Coins that have landed are no longer in the scene, so they are counted from the money: a
        // purse of 301000 is (301000 - 1000) / 100000 = 3 landed coins.
        const int arrived = static_cast<int>(((coins() - BigInteger(1000)) / BigInteger(100000)).toInt64());
        EXPECT_EQ(flyingCoins() + arrived, 5 * wave);
        for (CoinSprite* coin : harness_->findAll<CoinSprite>()) {
            EXPECT_EQ(coin->getParent(), layer_);
            EXPECT_EQ(coin->getLocalZOrder(), MainGameLayer::kFloatingZOrder);
            EXPECT_EQ(coin->getKind(), CoinSprite::kAmountCoin);
        }
        harness_->advance(0.2);
    }
    // Until the last coin has credited the stored total stays; then it is 0 and saved with the coins.
    const BigInteger all = BigInteger(1000) + BigInteger(2500000);
    int landed = 0;
    // The limit of 300 frames ends the loop if a coin never lands; the check for no flying coins
    // after it then fails instead of the test hanging.
    for (int frame = 0; frame < 300 && flyingCoins() > 0; ++frame) {
        // As long as the purse is below 2501000 at least one coin has not paid, and both the live
        // and the stored total must still be the full 2500000.
        if (coins() < all) {
            EXPECT_EQ(archive_->getOnHookCoinTotal(), BigInteger(2500000));
            EXPECT_EQ(stored("KOnHookCoinTotal"), "2500000");
        }
        landed = std::max(landed, static_cast<int>(((coins() - BigInteger(1000)) / BigInteger(100000)).toInt64()));
        harness_->advanceFrames(1);
    }
    EXPECT_EQ(flyingCoins(), 0);
    EXPECT_EQ(coins(), all);
    EXPECT_EQ(archive_->getOnHookCoinTotal(), BigInteger(0));
    EXPECT_EQ(stored("kCurrentCoins"), "2501000");
    // The loop body runs only while coins fly, so a value above 0 proves that it saw money already
    // credited with others still in the air, which is the state the checks above are about.
    EXPECT_GT(landed, 0);
    // The collection is over: a later save neither pays again nor touches a new bank.
    archive_->setOnHookCoinTotal(BigInteger(77));
    archive_->save();
    EXPECT_EQ(coins(), all);
    EXPECT_EQ(archive_->getOnHookCoinTotal(), BigInteger(77));
}

// A save in the middle of the flight pays all coins still owed at once and zeroes the total with
// them, so the stored purse and the stored total agree. The sprites go on flying afterwards, but
// only for show.
TEST_F(MainGameLayerScreenTest, ASaveMidFlightCreditsTheFlyingCoinsOnceAndLaterArrivalsPayNothing) {
    // Saved right after the first coin has landed: the others fly or are not yet out.
    for (const bool background : {false, true}) {
        SCOPED_TRACE(background);
        build(26);
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1000));
        collectOffline(2500000);
        // Steps frame by frame up to the first credit, so the save falls between the first and the
        // last coin. The next three checks make sure that it really does.
        for (int frame = 0; frame < 200 && coins() == BigInteger(1000); ++frame) harness_->advanceFrames(1);
        ASSERT_GT(coins(), BigInteger(1000));
        ASSERT_LT(coins(), BigInteger(2501000));
        ASSERT_GT(flyingCoins(), 0);
        if (background) {
            // What the application runs on going to the background (GameApplication, once the
            // start-up has finished): the full save with the backup, then the clock's moment.
            archive_->save(true);
            AssetsTimer::getInstance()->onEnterBackground();
        } else {
            archive_->save();
        }
        EXPECT_EQ(coins(), BigInteger(2501000));
        // Nothing may stay owed after the save, otherwise the sprites that arrive later would pay
        // a second time.
        EXPECT_EQ(OnHookCoinFlight::getInstance()->getCoinsOwed(), 0);
        // What a kill now leaves: the whole collection, and no total to collect again.
        EXPECT_EQ(stored("kCurrentCoins"), "2501000");
        EXPECT_EQ(stored("KOnHookCoinTotal"), "0");

        // Back in the foreground the clock banks new offline coins while the old ones still fly.
        archive_->setOnHookCoinTotal(archive_->getOnHookCoinTotal() + BigInteger(4321));
        // Three seconds are enough for the remaining sprites to land. The purse must not grow, and
        // the freshly banked 4321 must not be zeroed by the end of the old flight.
        harness_->advance(3.0);
        EXPECT_EQ(flyingCoins(), 0);
        EXPECT_EQ(coins(), BigInteger(2501000));
        EXPECT_EQ(archive_->getOnHookCoinTotal(), BigInteger(4321));
        // The bank lives in the archive and not in the layer, so it is emptied by hand before the
        // second pass.
        archive_->setOnHookCoinTotal(BigInteger(0));
        layer_->removeFromParent();
        harness_->advanceFrames(1);
    }
}

TEST_F(MainGameLayerScreenTest, AKillMidFlightLeavesTheWholeTotalToCollectAgain) {
    build(26);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1000));
    // This save puts the 1000 coins into the archive, which gives the stored values below a known
    // state to be compared with.
    archive_->save();
    collectOffline(2500000);
    // Waits until at least one coin has paid into the live purse, so that the live and the stored
    // money differ when the archive is read.
    for (int frame = 0; frame < 200 && coins() == BigInteger(1000); ++frame) harness_->advanceFrames(1);
    ASSERT_GT(coins(), BigInteger(1000));
    // No save ran: the archive holds neither a coin of the collection nor a zeroed total.
    EXPECT_EQ(stored("kCurrentCoins"), "1000");
    EXPECT_EQ(stored("KOnHookCoinTotal"), "2500000");
}

// A bought collection is one step: its price is stored by the save that credits its last coin,
// with its coins and its zeroed total; a kill before that, or a failed commit, keeps none of it.
TEST_F(MainGameLayerScreenTest, ABoughtCollectionsPriceIsStoredWithItsCoinsOrNotAtAll) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failed commit" : "stored");
        build(26);
        AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1000));
        AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(25));
        archive_->save();
        // Item 2 costs 20 of the 25 diamonds and doubles the payout, so the purse ends at 1000 + 2
        // * 2500000 = 5001000. The price leaves the live ledger at once, although the archive
        // still shows 25.
        collectOffline(2500000, 2);
        EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(5));
        for (int frame = 0; frame < 200 && coins() == BigInteger(1000); ++frame) harness_->advanceFrames(1);
        ASSERT_GT(flyingCoins(), 0);
        EXPECT_EQ(stored("kCurrentDiamond"), "25");  // what a kill now leaves: none of the step
        EXPECT_EQ(stored("KOnHookCoinTotal"), "2500000");
        // The hook makes statements that begin with COMMIT fail; rfind with position 0 matches at
        // the start only. It is set after the checks in mid-flight, so just the save at the end of
        // the flight meets it.
        if (fails) GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
        for (int frame = 0; frame < 300 && flyingCoins() > 0; ++frame) harness_->advanceFrames(1);
        // The hook is static, so it is taken out right after the flight; otherwise it would break
        // the commits of later saves too.
        GameDatabase::setArchiveFaultHook(nullptr);
        // The live purse is the same in both passes. Only the stored values differ, and they do so
        // together: after the failed commit price, coins and total all keep their old values.
        EXPECT_EQ(coins(), BigInteger(5001000));
        EXPECT_EQ(stored("kCurrentDiamond"), fails ? "25" : "5");
        EXPECT_EQ(stored("kCurrentCoins"), fails ? "1000" : "5001000");
        EXPECT_EQ(stored("KOnHookCoinTotal"), fails ? "2500000" : "0");
        layer_->removeFromParent();
        harness_->advanceFrames(1);
    }
}

TEST_F(MainGameLayerScreenTest, ACollectionOfNothingZeroesTheTotalAtOnce) {
    build(26);
    AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(1000));
    // 24 / 25 is 0 in whole numbers, so the coins carry nothing and no credit can mark the end of
    // the collection. The total has to be zeroed all the same, or the same 24 could be collected
    // again.
    collectOffline(24);  // 25 coins of 0 each
    EXPECT_EQ(stored("KOnHookCoinTotal"), "24");
    harness_->advance(3.0);
    EXPECT_EQ(flyingCoins(), 0);
    EXPECT_EQ(coins(), BigInteger(1000));
    EXPECT_EQ(stored("KOnHookCoinTotal"), "0");
}

TEST_F(MainGameLayerScreenTest, TheOfflineIconComesAfterTheTutorialOnlyAndOnlyOnce) {
    build(26);
    // The screen is built as finished and the counter is then put back to 25, so the first post
    // meets the condition for the icon just short of fulfilled.
    archive_->setTutorialCount(25);
    s2d::NotificationCenter::getInstance()->postNotification("NC_TIME_BACKSTAGE");
    EXPECT_EQ(layer_->getOnHookButton(), nullptr);
    archive_->setTutorialCount(26);
    s2d::NotificationCenter::getInstance()->postNotification("NC_TIME_BACKSTAGE");
    s2d::MenuItemSprite* icon = layer_->getOnHookButton();
    ASSERT_NE(icon, nullptr);
    s2d::NotificationCenter::getInstance()->postNotification("NC_TIME_BACKSTAGE");
    // The same pointer after another post shows that the existing icon is kept, and not replaced
    // or doubled.
    EXPECT_EQ(layer_->getOnHookButton(), icon);
    clearRequested();
    harness_->tap(worldOf(icon));
    EXPECT_EQ(requested(), (std::vector<int>{eDisplayLayer_OfflineEarnings}));
}

// ---------------------------------------------------------------------------------------------
// Harem switch, offer countdown, court cap, 360 login

std::string frameOf(const s2d::Node* image) {
    // The cast gives null both for a null image and for a node that is not a sprite. Either way
    // the result is an empty name, so a comparison with a frame name fails without a crash.
    const auto* sprite = dynamic_cast<const s2d::Sprite*>(image);
    return sprite != nullptr ? sprite->getSpriteFrameName() : "";
}

TEST_F(MainGameLayerScreenTest, TheHaremSwitchSwapsTheStagesAndLeavingReReadsTheButtonsConditions) {
    // What changes while in harem mode; leaving shows the buttons as their conditions say then.
    const struct {
        bool offerStarted;
        int tutorialCount;
        bool keepLady;
        bool gift, kingStyle, offer, haremSwitch;
    } cases[] = {{true, 26, true, true, true, true, true},
                 {false, 26, true, true, true, false, true},
                 {true, 25, false, false, false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offerStarted << " " << c.tutorialCount << " " << c.keepLady);
        // Lady 0 is enabled before the build, because the switch is shown only when there is
        // someone to visit.
        HaremManager::getInstance()->setHaremHaveEnable(HaremType(0), true);
        build(26);
        archive_->setOnHookCoinTotal(BigInteger(100));
        s2d::NotificationCenter::getInstance()->postNotification("NC_TIME_BACKSTAGE");
        ASSERT_TRUE(layer_->getHaremSwitch()->isVisible());
        ASSERT_FALSE(layer_->getPreferentialButton()->isVisible());  // no offer runs yet
        // The place is noted once and used for both taps, so the switch must stay where it is when
        // the stages change.
        const s2d::Vec2 switchPoint = worldOf(layer_->getHaremSwitch());

        harness_->tap(switchPoint);
        EXPECT_TRUE(layer_->isHaremMode());
        EXPECT_TRUE(layer_->getHaremStageUp()->isVisible());
        EXPECT_TRUE(layer_->getHaremStageDown()->isVisible());
        EXPECT_FALSE(layer_->getKowtowStage()->isVisible());
        EXPECT_FALSE(layer_->getGiftButton()->isVisible());
        EXPECT_FALSE(layer_->getKingStyleButton()->isVisible());
        EXPECT_FALSE(layer_->getOnHookButton()->isVisible());
        // The switch shows where a touch leads: one picture while in the harem and the other
        // outside it. The pressed picture is the same one at opacity 125, and the disabled one is
        // greyed.
        EXPECT_EQ(frameOf(layer_->getHaremSwitch()->getNormalImage()), "ui_hougong_chaoting.png");
        EXPECT_EQ(frameOf(layer_->getHaremSwitch()->getSelectedImage()), "ui_hougong_chaoting.png");
        EXPECT_EQ(layer_->getHaremSwitch()->getSelectedImage()->getOpacity(), 125);
        EXPECT_EQ(layer_->getHaremSwitch()->getDisabledImage()->getColor(), s2d::Color3B(166, 166, 166));

        // The conditions change while the buttons are hidden. On leaving, a screen that merely
        // restored the visibility it had before would miss the new offer, the lowered counter and
        // the lost lady.
        if (c.offerStarted) AssetsTimer::getInstance()->doPreferentialCooldown();
        archive_->setTutorialCount(c.tutorialCount);
        if (!c.keepLady) HaremManager::getInstance()->setHaremHaveEnable(HaremType(0), false);

        harness_->tap(switchPoint);
        EXPECT_FALSE(layer_->isHaremMode());
        EXPECT_FALSE(layer_->getHaremStageUp()->isVisible());
        EXPECT_FALSE(layer_->getHaremStageDown()->isVisible());
        EXPECT_TRUE(layer_->getKowtowStage()->isVisible());
        EXPECT_EQ(layer_->getGiftButton()->isVisible(), c.gift);
        EXPECT_EQ(layer_->getKingStyleButton()->isVisible(), c.kingStyle);
        EXPECT_EQ(layer_->getPreferentialButton()->isVisible(), c.offer);
        EXPECT_EQ(layer_->getHaremSwitch()->isVisible(), c.haremSwitch);
        EXPECT_TRUE(layer_->getOnHookButton()->isVisible());
        EXPECT_EQ(frameOf(layer_->getHaremSwitch()->getNormalImage()), "ui_hougong_hougong.png");

        ShieldLayer::removeShield();
        layer_->removeFromParent();
        harness_->advanceFrames(1);
        AssetsTimer::getInstance()->updatePreferentialTimes(7200);  // the next case starts without an offer
    }
}

TEST_F(MainGameLayerScreenTest, TheOfferCountsDownEverySecondAndHidesInHaremModeInBattleAndAtTheEnd) {
    const struct {
        bool harem, battle, bought;
        bool offerShown;
    } cases[] = {{false, false, false, true}, {true, false, false, false}, {false, true, false, false},
                 {false, false, true, false}};
    HaremManager::getInstance()->setHaremHaveEnable(HaremType(0), true);
    build(26);
    AssetsTimer* timer = AssetsTimer::getInstance();
    // The clock has to run before the offer starts, since its ticks bring the countdown and the
    // button up to date.
    timer->start();
    timer->doPreferentialCooldown();
    harness_->advance(1.0);
    EXPECT_TRUE(layer_->getPreferentialButton()->isVisible());
    // The offer lasts 7200 seconds; after one tick 7199 are left, which is 1:59:59.
    EXPECT_EQ(layer_->getPreferentialCountdown()->getString(), "1:59:59");
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.harem << c.battle << c.bought);
        if (c.harem) harness_->tap(worldOf(layer_->getHaremSwitch()));
        AssetsBattle::getInstance()->setIsAnyFighting(c.battle);
        archive_->setIsPreferential(c.bought ? 1 : 0);
        // Set against the rule, so only the tick can put them right.
        layer_->getKingStyleButton()->setVisible(false);
        layer_->getPreferentialButton()->setVisible(!c.offerShown);
        harness_->advance(1.0);
        EXPECT_EQ(layer_->getPreferentialButton()->isVisible(), c.offerShown);
        // The ruler-style button follows its own condition on every tick, also in harem mode and in battle.
        EXPECT_TRUE(layer_->getKingStyleButton()->isVisible());
        // Each condition is taken back at the end of its case, so the next row changes only one
        // thing against the normal state.
        if (c.harem) harness_->tap(worldOf(layer_->getHaremSwitch()));
        AssetsBattle::getInstance()->setIsAnyFighting(false);
        archive_->setIsPreferential(0);
    }
    harness_->advance(1.0);
    // One second passed before the loop, one in each of the four cases and one just now. That
    // makes 6, and 7194 seconds are 1:59:54, so the countdown also ran while the button was
    // hidden.
    EXPECT_EQ(layer_->getPreferentialCountdown()->getString(), "1:59:54");

    // The last seconds, then the end hides the button for good.
    timer->updatePreferentialTimes(7191);
    // The 7191 is added to the 6 seconds already passed, which leaves 3. One more tick leaves 2,
    // shown as two digits without hours and minutes.
    harness_->advance(1.0);
    EXPECT_EQ(layer_->getPreferentialCountdown()->getString(), "02");
    EXPECT_TRUE(layer_->getPreferentialButton()->isVisible());
    harness_->advance(2.0);
    EXPECT_FALSE(layer_->getPreferentialButton()->isVisible());
    // More ticks after the end must not bring the button back.
    harness_->advance(2.0);
    EXPECT_FALSE(layer_->getPreferentialButton()->isVisible());
}

// A level that would reach the cap of its step waits with a full bar and the button. At step 1,
// level 4 would become 5, so it stays; at step 2, level 18 may still become 19, but 19 stays.
TEST_F(MainGameLayerScreenTest, AtTheStepsLevelCapTheCourtWaitsForTheAdvancementExceptAtTheLastStep) {
    // Step 1 caps at level 5 and step 2 at level 20 (the next step's first column); step 5 has no
    // advancement left. Each case: one clock tick with plenty of prestige over a baseline of 0.
    const struct {
        int step, level;
        int levelAfter;
        bool button;
        float bar;
    } cases[] = {{1, 4, 4, true, 100.0f}, {2, 19, 19, true, 100.0f}, {2, 18, 19, false, 0.0f},
                 {5, 69, 70, false, 0.0f}, {5, 70, 71, false, 0.0f}};
    build(26);
    AssetsTimer::getInstance()->start();
    // The product is 10 to the power of 30, too large for a 64-bit number, so it is multiplied as
    // BigInteger from two factors that each fit.
    const BigInteger plenty = BigInteger(1000000000000000000LL) * BigInteger(1000000000000LL);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step << " level " << c.level);
        CourtManager::getInstance()->resetCourt(c.level, c.step);
        // With the baseline at 0 all of the prestige counts towards the level. The baseline moves
        // when a level is gained, so it is put back in every case.
        archive_->setLastCourtExperienceData(BigInteger(0));
        AssetsPrestige::getInstance()->setCurrentPrestigeNumber(plenty);
        harness_->advance(1.0);
        EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), c.levelAfter);
        EXPECT_EQ(layer_->getCourtUpgradeButton()->isVisible(), c.button);
        EXPECT_FLOAT_EQ(layer_->getCourtProgressBar()->getPercentage(), c.bar);
        // More prestige on the next tick: a waiting level stays where it is.
        AssetsPrestige::getInstance()->addTotalPrestigeNumber(BigInteger(1));
        harness_->advance(1.0);
        // Only waiting levels are checked after the second tick; the others are free to rise
        // again.
        if (c.button) {
            EXPECT_EQ(CourtManager::getInstance()->getCurrentCourtLevel(), c.levelAfter);
        }
        if (c.step == 5) {
            EXPECT_FALSE(layer_->getCourtUpgradeButton()->isVisible());
        }
    }
}

TEST_F(MainGameLayerScreenTest, TheScreenLogsInOnThe360ChannelOnlyAndOnlyOnce) {
    const struct {
        bool channel360, methodPresent, activityPresent;
        int logins;
    } cases[] = {{true, true, true, 1}, {false, true, true, 0}, {true, false, true, 0}, {true, true, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channel360 << c.methodPresent << c.activityPresent);
        // Every case gets its own bridge, so a method or class taken away in one case is there
        // again in the next. It is installed before the build, because the login happens while the
        // screen comes up.
        bridge_ = std::make_shared<phone::InProcessJavaBridge>();
        phone::setJavaBridge(bridge_);
        int logins = 0;
        bridge_->setVoidMethodHandler("login360", [&logins](const std::vector<phone::JavaValue>&) { ++logins; });
        bridge_->setBooleanAnswer("isCurrentPlatForm360", c.channel360);
        // The login needs the channel, the method and the class together. Each of the last three
        // rows takes away one of them.
        if (!c.methodPresent) bridge_->removeMethod("org/vasel2dx/cpp/AppActivity", "login360");
        if (!c.activityPresent) bridge_->setObjectAvailable("org/vasel2dx/cpp/AppActivity", false);
        build(26);
        // A method or class that cannot be found must not stop the screen from being built.
        ASSERT_TRUE(layer_->isLayoutBuilt());
        layer_->onEnter();  // a later entry logs in no more
        EXPECT_EQ(logins, c.logins);
        if (c.logins == 1) {
            const auto calls = bridge_->calls();
            const auto login = std::find_if(calls.begin(), calls.end(), [](const auto& call) { return call.method == "login360"; });
            ASSERT_NE(login, calls.end());
            EXPECT_EQ(login->className, "org/vasel2dx/cpp/AppActivity");
            // The signature says that the Java method takes no arguments and returns nothing; a
            // lookup with another signature would not find it.
            EXPECT_EQ(login->signature, "()V");
        }
        ShieldLayer::removeShield();
        layer_->removeFromParent();
        harness_->advanceFrames(1);
    }
}

TEST_F(MainGameLayerScreenTest, InHaremModeTheLowerStageTakesTheTapsOverTheContentAreaAndTheTabs) {
    // Holding city 2 is what enables lady 0 here, so the switch becomes visible without setting
    // her directly.
    archive_->setTeamOccupiedCities(eTeamType_Player, {2});  // lady 0
    build(26);
    ASSERT_TRUE(layer_->getHaremSwitch()->isVisible());
    harness_->tap(itemOnWindow(layer_->getHaremSwitch()));
    HaremStageDown* lower = layer_->getHaremStageDown();
    ASSERT_TRUE(lower->isVisible());
    ASSERT_TRUE(layer_->getHaremStageUp()->isVisible());
    ASSERT_NE(lower->getShownHarem(), nullptr);
    // It hangs from the court strip's bottom edge down to the window's bottom.
    const s2d::Vec2 bottomLeft = onWindow(lower, s2d::Vec2(0, 0));
    const s2d::Vec2 topRight = onWindow(lower, s2d::Vec2(lower->getContentSize().width, lower->getContentSize().height));
    EXPECT_FLOAT_EQ(bottomLeft.y, 0.0f);
    // The upper edge is compared with the battle host's position, because the stage has to cover
    // exactly the area that the host and the tabs take below the court strip.
    EXPECT_FLOAT_EQ(topRight.y, layer_->getBattleStage()->getPositionY());
    EXPECT_FLOAT_EQ(topRight.x, 512.0f);

    // The value is read anew at each call, since the manager's data changes with the taps.
    auto intimacy = [] { return HaremManager::getInstance()->getHaremRunningData(static_cast<HaremType>(0)).intimacy; };
    clearRequested();
    const double start = intimacy();
    const struct {
        const char* what;
        // Every point lies over a control that would act on a tap if the lower stage let it
        // through, so each shows that the tap was taken above it.
        s2d::Vec2 point;
    } covered[] = {{"the stage's middle", middleOnWindow(lower)},
                   {"the battle host's city button", middleOnWindow(layer_->getBattleStage())},
                   {"the battle host's war-report corner",
                    onWindow(layer_->getBattleStage(), s2d::Vec2(layer_->getBattleStage()->getContentSize().width - 36, 36))},
                   {"the court tab", itemOnWindow(layer_->getTab(eMenuButton_Court))}};
    int taps = 0;
    for (const auto& c : covered) {
        SCOPED_TRACE(c.what);
        harness_->tap(c.point);
        harness_->advance(0.1);
        ++taps;
        // Every tap is worth 10, so the third must stand at start + 30. The tolerance of 0.5
        // allows for small changes in between but not for a lost or doubled tap.
        EXPECT_NEAR(intimacy(), start + 10.0 * taps, 0.5);
    }
    // The taps must have had no second effect: no popup from the city or the war report, no court
    // list from the tab, and the battle host still shown.
    EXPECT_TRUE(requested().empty());
    EXPECT_FALSE(layer_->getCourtList()->isVisible());
    EXPECT_TRUE(layer_->getBattleStage()->isVisible());

    // Above the harem strip lies the upper stage, in the tapping stage's place: no tap of the lady's.
    const s2d::Vec2 above(256, 500);
    EXPECT_TRUE(layer_->getHaremStageUp()->getBoundingBox().containsPoint(above));
    EXPECT_FALSE(lower->getBoundingBox().containsPoint(above));
    const double before = intimacy();
    harness_->tap(above);
    harness_->advance(0.1);
    EXPECT_NEAR(intimacy(), before, 0.5);
}

TEST_F(MainGameLayerScreenTest, ATapOnTheCourtUpgradeButtonOpensTheAdvancementWithoutAKowtow) {
    build(20);  // level 4 at a full bar: the button shows
    // The spotlight of step 20 would catch the taps, so it is removed, and the counter is set to
    // the end of the tutorial without building the screen again.
    ShieldLayer::removeShield();
    archive_->setTutorialCount(26);
    harness_->advanceFrames(1);
    ASSERT_TRUE(layer_->getCourtUpgradeButton()->isVisible());
    // A tap on the stage is a kowtow: its coin drops and flies to the counter.
    harness_->tap(middleOnWindow(layer_->getKowtowStage()));
    harness_->advance(0.1);
    EXPECT_FALSE(harness_->findAll<CoinSprite>().empty());
    // The kowtow's coin has to be gone before the next tap; otherwise the last check could not
    // tell it from a new one.
    harness_->advance(5.0);
    ASSERT_TRUE(harness_->findAll<CoinSprite>().empty());

    clearRequested();
    harness_->tap(itemOnWindow(layer_->getCourtUpgradeButton()));
    harness_->advance(0.1);
    EXPECT_EQ(requestsOf(eDisplayLayer_CourtAdvancement), 1);
    // The button lies within the reach of the tapping stage, so a coin here would mean that the
    // touch was handled twice, by the button and as a kowtow.
    EXPECT_TRUE(harness_->findAll<CoinSprite>().empty());
}

}  // namespace
