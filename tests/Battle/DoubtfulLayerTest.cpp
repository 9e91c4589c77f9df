/*
 * Drives the line-up screen shown before a battle, where generals are put into three lanes and the
 * fight is started or left. Tests set the lanes, open the screen on a level, tap cards, icons or
 * buttons, and read the result from SquadFormationManager, the archive, the token balance and the
 * screen itself. An edit takes two steps: a card tap makes its lane pending, then an icon or
 * another lane's exchange button completes the change. Later tests cover the arm restraint
 * markers, the retreat and the tutorial hints.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Common/AtlasFrameSizes.h"
#include "Common/WorldBoxes.h"
#include "Battle/DoubtfulLayer.h"
#include "Battle/MyGeneralItem.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/FingerSprite.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "phone/SdkJournal.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"
#include "testkit/Visuals.h"

namespace {

class DoubtfulLayerTest : public BattleFlowTest {
protected:
    // The level becomes the battle's, prepared as a normal or elite one, and the line-up opens.
    DoubtfulLayer* open(const LevelInfo& level, bool normal = true) {
        // The level is made current and prepared before the layer is pushed, so the screen opens
        // on a finished setup.
        makeCurrent(level);
        AssetsBattle::getInstance()->prepareAttackLevel(level.levelId, normal);
        SceneManager::getInstance()->pushSceneDoubtfulLayer(eDisplayLayer_LineUp, s2d::Size(512, 768));
        harness_->advanceFrames(2);
        return top<DoubtfulLayer>();
    }
    // Level 13 leaves the lanes as the test set them, unlike level 1, which replaces them on
    // opening.
    DoubtfulLayer* openPlain() { return open(GamePlayData::getInstance()->getLevelInfo(13)); }
    // Reads the formation from the manager and not from the cards; -1 stands for an empty lane.
    static std::vector<int> lanes() {
        std::vector<int> out;
        for (int lane = 0; lane < 3; ++lane) out.push_back(SquadFormationManager::getInstance()->getSquadGeneral(static_cast<SquadType>(lane)));
        return out;
    }
    // An enemy general of the given soldier arm from the game data.
    static int enemyOfArm(int arm) {
        for (const auto& row : GeneralDataHelper::getInstance()->getAllEnemyGeneralOverviewData()) {
            // The bound is strict, so id 1000 does not count as an enemy general. A result of 0
            // means that no row has this arm.
            if (row.generalId > 1000 && row.soldierArm == arm) return row.generalId;
        }
        return 0;
    }
};

// An icon index is the general's id. With {0, 1, -1}, card 0 and icon 1 swap the two lanes into
// {1, 0, -1}. With {0, -1, -1}, card 2 and icon 0 move general 0 and hand lane 2's emptiness back
// to lane 0, giving {-1, -1, 0}. Picking the general already in the pending lane removes him.
TEST_F(DoubtfulLayerTest, LaneEditsKeepEachGeneralInOneLane) {
    // Action: tap card `card` (-1: none), then icon `icon` or the exchange button of lane `exchange`.
    const struct {
        const char* name;
        std::vector<int> before;
        int card;
        int icon;
        int exchange;
        std::vector<int> after;
    } cases[] = {
        {"OwnGeneralEmptiesTheLane", {0, 1, -1}, 0, 0, -1, {-1, 1, -1}},
        {"AnotherLanesGeneralSwaps", {0, 1, -1}, 0, 1, -1, {1, 0, -1}},
        {"AMovedGeneralLeavesHisLaneEmpty", {0, -1, -1}, 2, 0, -1, {-1, -1, 0}},
        {"AFreeGeneralFillsTheLane", {0, -1, 1}, 1, 2, -1, {0, 2, 1}},
        {"ExchangeSwapsTwoLanes", {0, 1, 2}, 0, -1, 2, {2, 1, 0}},
        {"ExchangeWithAnEmptyLane", {0, -1, 2}, 1, -1, 0, {-1, 0, 2}},
        {"AnIconWithNothingPendingDoesNothing", {0, 1, -1}, -1, 2, -1, {0, 1, -1}},
        {"AnExchangeWithNothingPendingDoesNothing", {0, 1, -1}, -1, -1, 1, {0, 1, -1}},
    };
    for (const auto& c : cases) {
        // Every case rewrites the lanes, because the formation outlives the popped screen.
        setLanes(c.before[0], c.before[1], c.before[2]);
        DoubtfulLayer* screen = openPlain();
        ASSERT_NE(screen, nullptr) << c.name;
        if (c.card >= 0) tapOn(screen->getLaneCard(c.card));
        if (c.icon >= 0) tapOn(screen->getGeneralIcon(c.icon));
        if (c.exchange >= 0) {
            if (c.card >= 0) {
                EXPECT_TRUE(screen->getExchangeButton(c.exchange)->isVisible()) << c.name;
                harness_->advance(0.3);  // the cards have settled from their focus
                tapOn(screen->getExchangeButton(c.exchange));
            } else {
                // Exchange buttons are hidden while no card is pending, so the handler is called
                // directly to show that it ignores the call by itself.
                screen->toggleExchangeGeneralButton(screen->getExchangeButton(c.exchange));
            }
        }
        EXPECT_EQ(lanes(), c.after) << c.name;
        for (int lane = 0; lane < 3; ++lane) {
            // Lanes are saved under one key each, and an empty lane is stored as "-1", so the
            // archive has to match the formation even where nothing changed.
            EXPECT_EQ(stored("HistorySquad_" + std::to_string(lane) + "_Data"), std::to_string(c.after[static_cast<size_t>(lane)]))
                << c.name;
            // With the edit finished, the screen is back at rest: no exchange button, cards at
            // normal size and no pending lane.
            EXPECT_FALSE(screen->getExchangeButton(lane)->isVisible()) << c.name;
            EXPECT_FLOAT_EQ(screen->getLaneCard(lane)->getScale(), 1.0f) << c.name;
        }
        EXPECT_FALSE(screen->isChangePending()) << c.name;
        SceneManager::getInstance()->popLayer(screen);
        harness_->advanceFrames(1);
    }
}

TEST_F(DoubtfulLayerTest, ACardTapFocusesItsCardAndMarksTheGeneralsThatMayTakeTheLane) {
    setLanes(1, -1, -1);
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    tapOn(screen->getLaneCard(0));
    // Gives the cards time to reach their focus sizes, 1.1 for the tapped one and 0.9 for another.
    harness_->advance(0.3);
    EXPECT_FLOAT_EQ(screen->getLaneCard(0)->getScale(), 1.1f);
    EXPECT_FLOAT_EQ(screen->getLaneCard(1)->getScale(), 0.9f);
    EXPECT_FALSE(screen->getExchangeButton(0)->isVisible());
    EXPECT_TRUE(screen->getExchangeButton(1)->isVisible());
    EXPECT_TRUE(screen->getGeneralIcon(1)->getChildByTag(DoubtfulLayer::kInLaneTag)->isVisible());
    EXPECT_TRUE(screen->getGeneralIcon(0)->getChildByTag(DoubtfulLayer::kMayTakeLaneTag)->isVisible());
    // General 5 is not bought: grey, disabled, never marked.
    s2d::MenuItemSprite* locked = screen->getGeneralIcon(5);
    EXPECT_FALSE(locked->isEnabled());
    EXPECT_EQ(locked->getNormalImage()->getColor(), s2d::Color3B(166, 166, 166));
    EXPECT_FALSE(locked->getChildByTag(DoubtfulLayer::kMayTakeLaneTag)->isVisible());
    EXPECT_FALSE(locked->getChildByTag(DoubtfulLayer::kInLaneTag)->isVisible());
    // A tap on a disabled icon must neither fill the lane nor cancel the pending change.
    tapOn(locked);
    EXPECT_TRUE(screen->isChangePending());
    EXPECT_EQ(lanes(), (std::vector<int>{1, -1, -1}));
    EXPECT_EQ(taps(), 1);  // the card's own tap
}

// Full rows hold six icons, 102.4 apart from x 64, with rows 96 apart going down from y 912.
// General 17 is therefore in column 5 of row 2, at (576, 720). The last row has just 18 to 20 and
// is centred on x 320, which puts 18 at 217.6 and 20 at 422.4.
TEST_F(DoubtfulLayerTest, TheGridShowsTwentyOneGeneralsWithAShortCentredLastRow) {
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    const struct {
        int general;
        float x;
        float y;
    } spots[] = {{0, 64, 912}, {5, 64 + 5 * 102.4f, 912}, {17, 64 + 5 * 102.4f, 912 - 2 * 96},
                 {18, 320 - 102.4f, 912 - 3 * 96}, {20, 320 + 102.4f, 912 - 3 * 96}};
    for (const auto& spot : spots) {
        EXPECT_NEAR(screen->getGeneralIcon(spot.general)->getPositionX(), spot.x, 0.01f) << spot.general;
        EXPECT_NEAR(screen->getGeneralIcon(spot.general)->getPositionY(), spot.y, 0.01f) << spot.general;
    }
    // The tag carries the general's id, not his place in the row.
    EXPECT_EQ(screen->getGeneralIcon(20)->getTag(), 20);
}

TEST_F(DoubtfulLayerTest, AnEmptyLineUpAsksForAGeneralAndStartsNothing) {
    setLanes(-1, -1, -1);
    TagRecorder started("NC_START_FIGHTING");
    const BigInteger tokens = AssetsToken::getInstance()->getCurrentAvailableToken();
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    // Forgets the request for the line-up itself, so the message box must be the sole entry.
    clearRequested();
    tapOn(screen->getFightButton());
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_MessageBox});
    harness_->advanceFrames(1);
    const auto shown = s2d::testkit::textsOnScreen();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "请派武将迎敌！"), shown.end());
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(AssetsBattle::getInstance()->getIsAnyFighting());
    EXPECT_EQ(AssetsToken::getInstance()->getCurrentAvailableToken(), tokens);
    // The message box covers the screen, so the search goes through the whole scene and not just
    // the top layer.
    EXPECT_NE(harness_->findFirst<DoubtfulLayer>(), nullptr);
}

TEST_F(DoubtfulLayerTest, OneLaneIsEnoughAndAPlainLevelReportsItsStartWithoutAToken) {
    // The one general stands in the last lane, which shows that the check for an empty line-up
    // looks beyond lane 0.
    setLanes(-1, -1, 2);
    TagRecorder started("NC_START_FIGHTING");
    const BigInteger tokens = AssetsToken::getInstance()->getCurrentAvailableToken();
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    // Cleared after opening, so the single levelBegin entry must come from the fight button.
    phone::SdkJournal::getInstance()->clear();
    tapOn(screen->getFightButton());
    EXPECT_EQ(started.count(), 1);
    EXPECT_TRUE(AssetsBattle::getInstance()->getIsAnyFighting());
    EXPECT_EQ(top<DoubtfulLayer>(), nullptr);
    EXPECT_EQ(AssetsToken::getInstance()->getCurrentAvailableToken(), tokens);
    const auto begun = phone::SdkJournal::getInstance()->entriesOf("DataEye", "levelBegin");
    ASSERT_EQ(begun.size(), 1u);
    EXPECT_EQ(begun[0].args, std::vector<std::string>{"Level" + std::to_string(archive_->getCurrentStageID())});
}

TEST_F(DoubtfulLayerTest, AnEliteLevelSpendsOneTokenAndReportsNoStartEvenWithNoTokenLeft) {
    for (const BigInteger& held : {BigInteger(3), BigInteger(0)}) {
        AssetsToken* tokens = AssetsToken::getInstance();
        // addTokenCurrent takes a difference, which may be negative: holding 5 and wanting 3 adds
        // -2. The assertion below confirms the balance before the fight.
        tokens->addTokenCurrent(held - tokens->getCurrentAvailableToken());
        ASSERT_EQ(tokens->getCurrentAvailableToken(), held);
        setLanes(0, -1, -1);
        TagRecorder started("NC_START_FIGHTING");
        DoubtfulLayer* screen = open(GamePlayData::getInstance()->getEliteLevelInfo(2), false);
        ASSERT_NE(screen, nullptr);
        phone::SdkJournal::getInstance()->clear();
        tapOn(screen->getFightButton());
        EXPECT_EQ(started.count(), 1);
        // Three tokens become two, while zero stays zero and the fight starts all the same.
        EXPECT_EQ(tokens->getCurrentAvailableToken(), held == BigInteger(0) ? BigInteger(0) : held - BigInteger(1));
        EXPECT_TRUE(phone::SdkJournal::getInstance()->entriesOf("DataEye", "levelBegin").empty());
        // The flag is reset so that the next round opens its line-up outside a fight.
        AssetsBattle::getInstance()->setIsAnyFighting(false);
    }
}

TEST_F(DoubtfulLayerTest, TheFirstNormalBattleOfCityOnePresetsTheRulerGuanYuAndZhangFei) {
    setLanes(0, 1, 2);
    const LevelInfo first = GamePlayData::getInstance()->getLevelInfo(1);
    // The preset belongs to city 1, so the test stops here if the game data puts level 1
    // elsewhere.
    ASSERT_EQ(first.cityId, 1);
    DoubtfulLayer* screen = open(first);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(lanes(), (std::vector<int>{20, 17, 15}));
    // The card has to show the preset general's name, not that of general 1, who held the lane
    // before opening.
    EXPECT_EQ(screen->getLaneCard(1)->getNameLabel()->getString(),
              GeneralDataHelper::getInstance()->getMyGeneralOverviewData(static_cast<GENERAL_TYPES>(17)).name);
    SceneManager::getInstance()->popLayer(screen);
    harness_->advanceFrames(1);
    // The same lanes are set again for level 2, which must leave them untouched; otherwise the
    // preset from level 1 would still be in place.
    setLanes(0, 1, 2);
    open(GamePlayData::getInstance()->getLevelInfo(2));
    EXPECT_EQ(lanes(), (std::vector<int>{0, 1, 2}));
}

// Cavalry counters infantry, infantry counters archers and archers counter cavalry. The marker
// appears on the side that has the advantage, and equal arms show none. The markers are read again
// after each edit, since a swap changes two lanes at once.
TEST_F(DoubtfulLayerTest, RestraintMarkersFollowEveryFormationChange) {
    LevelInfo level = GamePlayData::getInstance()->getLevelInfo(13);
    level.enemyGeneralIds = {enemyOfArm(3), enemyOfArm(2), 1000};  // cavalry, archers, below 1001
    // General 1 also fills lane 2, so the lane is not empty and its hidden markers are due to the
    // enemy id 1000 alone.
    setLanes(0, 1, 1);
    // General 0 leads infantry, general 1 cavalry.
    DoubtfulLayer* screen = open(level);
    ASSERT_NE(screen, nullptr);
    const auto markers = [screen](int lane) {
        return std::make_pair(screen->getOurMarker(lane)->isVisible(), screen->getEnemyMarker(lane)->isVisible());
    };
    EXPECT_EQ(markers(0), std::make_pair(false, true));   // cavalry counters our infantry
    EXPECT_EQ(markers(1), std::make_pair(false, true));   // archers counter our cavalry
    EXPECT_EQ(markers(2), std::make_pair(false, false));  // no real enemy general
    tapOn(screen->getLaneCard(0));
    tapOn(screen->getGeneralIcon(1));  // lane 0 now cavalry against cavalry, lane 1 infantry
    EXPECT_EQ(markers(0), std::make_pair(false, false));
    EXPECT_EQ(markers(1), std::make_pair(true, false));  // infantry counters archers
    tapOn(screen->getLaneCard(1));
    tapOn(screen->getGeneralIcon(0));  // lane 1 emptied
    // An empty lane shows no marker even though an enemy general still faces it.
    EXPECT_EQ(markers(1), std::make_pair(false, false));
}

TEST_F(DoubtfulLayerTest, TheRetreatClosesTheScreenThenTellsTheHost) {
    TagRecorder retreated("NC_BACK_DOUBTFUL");
    setLanes(0, -1, -1);
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    tapOn(screen->getExitButton());
    EXPECT_EQ(retreated.count(), 1);
    EXPECT_EQ(top<DoubtfulLayer>(), nullptr);
    // Retreating keeps the formation, so the next line-up can start from it.
    EXPECT_EQ(lanes(), (std::vector<int>{0, -1, -1}));
    EXPECT_EQ(taps(), 0);
}

// The tutorial count starts at 3 and grows by one with every completed pick, reaching 4, 5 and 6.
// Within a pick the hint moves from the card to the icon. The screen's handlers are called
// directly, so touches passing through the shield are not part of this test.
TEST_F(DoubtfulLayerTest, TheTutorialLeadsThroughTheThreePicksToTheFightButton) {
    setLanes(-1, -1, -1);
    archive_->setTutorialCount(3);
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    const auto hints = [this] {
        std::vector<std::string> out;
        for (ShieldLayer* shield : harness_->findAll<ShieldLayer>()) out.push_back(shield->getFinger()->getHintLabel()->getString());
        return out;
    };
    // Comparing the whole list also proves that exactly one shield is present.
    EXPECT_EQ(hints(), std::vector<std::string>{"点击派遣武将"});
    for (int pick = 0; pick < 3; ++pick) {
        screen->onMyGeneralItemPrepareChangeGeneral(static_cast<SquadType>(pick));
        harness_->advanceFrames(1);
        EXPECT_EQ(hints(), std::vector<std::string>{"点击上阵"}) << pick;
        screen->toggleGeneralIcon(screen->getGeneralIcon(pick));
        harness_->advanceFrames(1);
        EXPECT_EQ(archive_->getTutorialCount(), 4 + pick);
    }
    EXPECT_EQ(lanes(), (std::vector<int>{0, 1, 2}));
    const auto last = hints();
    // The closing hint is searched for, so other hints may be on screen beside it.
    EXPECT_NE(std::find(last.begin(), last.end(), "点击开战"), last.end());
}

// The first pick's hint points at the top row of the grid, near the window's top edge: with the
// pictures the game ships and the game's scale, its box and text stay inside the window.
TEST_F(DoubtfulLayerTest, TheFirstPickHintStaysInsideTheWindowWithTheShippedPictures) {
    // Picture sizes and scale are set before the screen opens, so its sprites are laid out with
    // them. The scale object has to live until the last check.
    for (const auto& [name, size] : atlasFrameSizes()) frames_->setSize(name, size);
    const ScopedGameImageScale scale;
    setLanes(-1, -1, -1);
    archive_->setTutorialCount(3);
    DoubtfulLayer* screen = openPlain();
    ASSERT_NE(screen, nullptr);
    screen->onMyGeneralItemPrepareChangeGeneral(eSquadType_0);
    harness_->advanceFrames(1);
    const std::vector<ShieldLayer*> shields = harness_->findAll<ShieldLayer>();
    ASSERT_EQ(shields.size(), 1u);
    FingerSprite* finger = shields[0]->getFinger();
    ASSERT_EQ(finger->getHintLabel()->getString(), "点击上阵");
    const s2d::Node* box = nullptr;
    for (const s2d::Node* child : finger->getFingerImage()->getChildren()) {
        const auto* sprite = dynamic_cast<const s2d::Sprite*>(child);
        // The box is recognised by its frame name among the finger image's children; the assertion
        // below stops the test if none matches.
        if (sprite != nullptr && sprite->getSpriteFrameName() == "ui_dialog_shouzhi_kuang.png") box = sprite;
    }
    ASSERT_NE(box, nullptr);
    const s2d::Rect window(s2d::Vec2::ZERO, s2d::Director::getInstance()->getWinSize());
    // Box, text and finger are tested separately, because a child node may reach beyond its
    // parent.
    for (const s2d::Node* node : {box, static_cast<const s2d::Node*>(finger->getHintLabel()), static_cast<const s2d::Node*>(finger->getFingerImage())}) {
        EXPECT_TRUE(holds(window, worldBox(node))) << testing::PrintToString(worldBox(node));
    }
    // Lying inside the window is not enough: the text could still spill over the edge of its box.
    EXPECT_TRUE(holds(worldBox(box), worldBox(finger->getHintLabel())));
}

}  // namespace
