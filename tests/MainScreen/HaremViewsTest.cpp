/*
 * Checks the upper stage with its small figures and the lower stage with the large lady, together
 * with the manager and database behind them. build stores keys, loads the game data and only then
 * creates both stages, which show what the manager holds at that time. Taps and frames from the
 * harness then move selection, bubbles, fades and intimacy forward, while some tests change the
 * manager directly and expect the views to follow. Waits are chosen around the views' time limits,
 * so the order of taps and advances is part of each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Common/AtlasFrameSizes.h"
#include "Common/SceneManager.h"
#include "Data/DatabaseFixture.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "MainScreen/HaremManager.h"
#include "MainScreen/HaremStageDown.h"
#include "MainScreen/HaremStageUp.h"
#include "MainScreen/IntimacyStar.h"
#include "MainScreen/JomboHarem.h"
#include "MainScreen/MainGameLayer.h"
#include "MainScreen/MiniHarem.h"
#include "Common/PrintWordSprite.h"
#include "phone/SdkJournal.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/Scene.h"
#include "s2d/Touch.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

namespace fs = std::filesystem;

constexpr HaremType kFirst = static_cast<HaremType>(0);   // packaged: city 2, full at 1500
constexpr HaremType kSecond = static_cast<HaremType>(1);  // packaged: city 9

// Both harem stages on the packaged game data as the main screen holds them: the upper stage
// and the lower one reached through the main screen, in a running scene with 10 ms frames,
// placeholder pictures and scripted draws (0 once the script runs out).
class HaremViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
            fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / name, files_.packageDir() / name);
        }
        forget();
        files_.start();
        // Requested layers and journal entries are kept in shared objects, and tests here compare
        // whole lists and counts.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        phone::SdkJournal::getInstance()->clear();
    }
    void TearDown() override {
        // Views are let go before the managers they work with: the main layer's own reference
        // first, then the harness with its scene, then whatever the autorelease pool still holds.
        // main_ is null if a test never called build.
        if (main_ != nullptr) main_->release();
        harness_.reset();
        s2d::AutoreleasePool::getInstance()->clear();
        forget();
    }
    static void forget() {
        HaremManager::destroyInstance();
        AssetsPeople::destroyInstance();
        AssetsDiamond::destroyInstance();
        GamePlayData::resetInstance();
        GameArchiveManager::destroyInstance();
    }

    // The keys have to be written before loadDataFromGamePlay, and the stages created after it, or
    // they would be built without the owned ladies. Cities are given as text such as "1-2-9".
    void build(const std::string& cities, const std::vector<std::pair<std::string, std::string>>& stored = {}) {
        GameDatabase* database = GameDatabase::getInstance();
        database->setGameAValueForKey("Team_1_OccupiedCities", cities);
        for (const auto& [key, value] : stored) database->setGameAValueForKey(key, value);
        GamePlayData::getInstance()->loadDataFromGamePlay();
        auto* scene = s2d::Scene::create();
        // Kept out of the scene: only its stage accessors are used.
        main_ = MainGameLayer::create();
        // No parent holds the main layer, so without this reference the pool would free it while
        // the stages still use it; TearDown gives it back.
        main_->retain();
        down_ = HaremStageDown::create(s2d::Size(512, 400));
        up_ = HaremStageUp::createWithContentWidth(512);
        main_->setHaremStageDown(down_);
        main_->setHaremStageUp(up_);
        up_->setPosition(0, 450);
        scene->addChild(down_);
        scene->addChild(up_);
        harness_->runScene(scene);
    }
    // The middle of the 512 by 400 lower stage, turned into the world coordinates that the harness
    // taps.
    void tapLower() { harness_->tap(down_->convertToWorldSpace(s2d::Vec2(256, 200))); }
    double intimacy(HaremType lady) const { return HaremManager::getInstance()->getHaremRunningData(lady).intimacy; }

    DatabaseFixture files_;
    // Held by pointer so that TearDown can end it before the singletons go; a plain member would
    // live until after TearDown.
    std::unique_ptr<s2d::testkit::Harness> harness_ =
        std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768), s2d::testkit::Harness::kStep10ms);
    s2d::testkit::ScopedPlaceholderFrames frames_{{{"ui_bg_harem_1.png", s2d::Size(640, 200)},
                                                  {"luolibackground2.jpg", s2d::Size(640, 480)},
                                                  {"harem_jombo_normal_0.png", s2d::Size(300, 420)}}};
    // Shared with random_, so a test can still push draws after the source is installed. It must
    // stay declared above random_, which is built from it.
    std::shared_ptr<s2d::ScriptedRandomSource> draws_ = std::make_shared<s2d::ScriptedRandomSource>();
    s2d::ScopedRandomSource random_{draws_};
    s2d::ScopedLogCapture log_;
    MainGameLayer* main_ = nullptr;
    HaremStageUp* up_ = nullptr;
    HaremStageDown* down_ = nullptr;
};

// The 11 seconds go past the ten-second line, which must cope with a stage that has no figures.
TEST_F(HaremViewsTest, WithoutALadyTheStagesShowOnlyTheirBackgrounds) {
    build("1");
    EXPECT_TRUE(up_->getFigures().empty());
    EXPECT_EQ(up_->getSelected(), nullptr);
    EXPECT_EQ(up_->getBackground()->getChildrenCount(), 0u);
    EXPECT_EQ(down_->getShownHarem(), nullptr);
    tapLower();  // nothing to tap
    harness_->advance(11.0);
    EXPECT_EQ(down_->getShownHarem(), nullptr);
}

TEST_F(HaremViewsTest, EntrySelectsTheFirstOwnedLadyAndShowsHerLarge) {
    build("1-2-9");
    ASSERT_EQ(up_->getFigures().size(), 2u);
    MiniHarem* first = up_->getFigures()[0];
    EXPECT_EQ(first->getHaremType(), kFirst);
    EXPECT_EQ(up_->getSelected(), first);
    // Long enough for the scaling of a newly selected figure to finish; an earlier check could
    // meet a value between 1.0 and 1.2.
    harness_->advance(0.35);
    EXPECT_FLOAT_EQ(first->getScale(), 1.2f);
    ASSERT_NE(down_->getShownHarem(), nullptr);
    EXPECT_EQ(down_->getShownHarem()->getHaremType(), kFirst);
    // Lower figures are drawn in front: z-order 100 / y of the lady's stage position.
    const s2d::Vec2 position = HaremManager::getInstance()->getHaremNormalizePos(kFirst);
    EXPECT_EQ(first->getLocalZOrder(), static_cast<int>(100.0f / position.y));

    // A tap on the other figure selects her: the first scales back, the large view changes.
    MiniHarem* second = up_->getFigures()[1];
    // A figure's position is in its parent's coordinates, so the parent does the conversion to
    // world space.
    harness_->tap(second->getParent()->convertToWorldSpace(second->getPosition()));
    harness_->advance(0.35);
    EXPECT_EQ(up_->getSelected(), second);
    EXPECT_FLOAT_EQ(first->getScale(), 1.0f);
    EXPECT_EQ(down_->getShownHarem()->getHaremType(), kSecond);
}

// With the packaged pictures' sizes: "当前产出：N", then the morale icon and "/秒" on the same
// line, and the buy button inside the window.
TEST_F(HaremViewsTest, HerOutputStandsBesideTheMoraleIconAndTheBuyButtonInsideTheWindow) {
    const std::map<std::string, s2d::Size> sizes = atlasFrameSizes();
    // Sizes are set before build, so that the views are laid out with them and not with the
    // placeholder sizes.
    for (const char* frame : {"ui_intimacy_bar_bg.png", "ui_intimacy_bar.png", "ui_hougong_renkou.png", "ui_intimacy_btn.png"})
        frames_.setSize(frame, sizes.at(frame));
    build("1-2");
    JomboHarem* lady = down_->getShownHarem();
    ASSERT_NE(lady, nullptr);
    const s2d::Label* output = lady->getOutputLabel();
    // Searching backwards from position 0 can only match at the start, so this tests the prefix
    // and leaves the number open.
    EXPECT_EQ(output->getString().rfind("当前产出：", 0), 0u);
    const s2d::Node* icon = nullptr;
    // The icon is found by its frame name among the label's siblings. Having the same parent, both
    // bounding boxes use one coordinate system and can be compared directly.
    for (const s2d::Node* sibling : output->getParent()->getChildren()) {
        const auto* sprite = dynamic_cast<const s2d::Sprite*>(sibling);
        if (sprite != nullptr && sprite->getSpriteFrameName() == "ui_hougong_renkou.png") icon = sprite;
    }
    ASSERT_NE(icon, nullptr);
    const s2d::Rect number = output->getBoundingBox(), picture = icon->getBoundingBox();
    EXPECT_LE(number.getMaxX(), picture.getMinX());
    // The middles may differ by a tenth of the icon's height, which still reads as one line.
    EXPECT_NEAR(number.getMidY(), picture.getMidY(), 0.1f * picture.size.height);
    const s2d::MenuItemSprite* buy = lady->getBuyButton();
    // Only the right edge matters here, so y is simply 0; world x is compared with the window
    // width of 512.
    EXPECT_LE(buy->getParent()->convertToWorldSpace(s2d::Vec2(buy->getBoundingBox().getMaxX(), 0)).x, 512.0f);
}

// With two figures and the first selected, the second is the only one that may talk, so the result
// does not depend on the random draw.
TEST_F(HaremViewsTest, TheTenSecondLineGoesOnlyToAFigureNotSelectedAndSelectingFadesIt) {
    build("1-2-9");
    MiniHarem* first = up_->getFigures()[0];
    MiniHarem* second = up_->getFigures()[1];
    harness_->advance(10.0);
    EXPECT_FALSE(first->getDialogShowEnable());
    EXPECT_TRUE(second->getDialogShowEnable());
    ASSERT_NE(second->getFigure()->getChildByName(MiniHarem::kDialogName), nullptr);
    // The only other figure talks already: the next tick starts no bubble.
    harness_->advance(4.0);
    EXPECT_FALSE(first->getDialogShowEnable());

    up_->onToggleHaremBtn(second);
    // Outlasts the fade, after which both the flag and the bubble node must be gone; a node left
    // behind would still be found by its name.
    harness_->advance(0.55);
    EXPECT_FALSE(second->getDialogShowEnable());
    EXPECT_EQ(second->getFigure()->getChildByName(MiniHarem::kDialogName), nullptr);
}

// Losing the selected lady clears the selection and the lower stage at once, but no other lady
// takes her place until onUpdateStage, which picks the first figure left. The pointer large must
// not be used after the loss, as the lower stage no longer shows that view.
TEST_F(HaremViewsTest, LadiesLostAndWonComeAndGoAtOnce) {
    build("1-2-9");
    JomboHarem* large = down_->getShownHarem();
    ASSERT_NE(large, nullptr);
    HaremManager* harem = HaremManager::getInstance();
    harem->setHaremHaveEnable(kFirst, false);
    EXPECT_EQ(up_->getFigures().size(), 1u);
    EXPECT_EQ(up_->getSelected(), nullptr);
    EXPECT_EQ(down_->getShownHarem(), nullptr);
    up_->onUpdateStage();
    EXPECT_EQ(up_->getSelected(), up_->getFigures()[0]);
    EXPECT_EQ(down_->getShownHarem()->getHaremType(), kSecond);

    harem->setHaremHaveEnable(kFirst, true);
    ASSERT_EQ(up_->getFigures().size(), 2u);
    EXPECT_EQ(up_->getFigures()[1]->getHaremType(), kFirst);  // appended
    harem->setHaremHaveEnable(kFirst, true);                   // already shown: no second figure
    EXPECT_EQ(up_->getFigures().size(), 2u);
}

// A counted tap closes the gate for 50 ms. The second tap comes in the same frame and the third
// about 30 ms later, so both are dropped; the one after about 60 ms counts. A dropped tap does not
// close the gate anew, or the last one would fail too. The waits add up to 0.66 s, short of the
// one-second tick that would lower intimacy.
TEST_F(HaremViewsTest, TheLowerStageCountsOneTapEvery50MillisecondsAndNoneInAClimax) {
    build("1-2");
    harness_->advance(0.6);
    tapLower();
    tapLower();  // same frame: the gate is closed
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 10);
    harness_->advance(0.03);
    tapLower();
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 10);
    harness_->advance(0.03);
    tapLower();
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 20);

    // Fills her to 1500 and starts the climax, so the next tap, though the gate is open again,
    // must add nothing.
    HaremManager::getInstance()->onHaremChargeIntimacyAllStar(kFirst);
    ASSERT_TRUE(down_->getShownHarem()->getClimaxEnable());
    harness_->advance(0.1);
    tapLower();
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 1500);
    EXPECT_TRUE(down_->isTouchEnabled());  // claimed without effect
}

// Selecting the same lady keeps the view object and its dialogue. Opacity falls to 0 at once and
// is back at 255 after 0.6 s, while the number of pending lines stays as it was.
TEST_F(HaremViewsTest, SelectingTheShownLadyOnlyFadesHerInAgain) {
    build("1-2");
    harness_->advance(0.6);
    JomboHarem* large = down_->getShownHarem();
    tapLower();  // starts a dialogue
    const size_t pending = large->getPendingLines().size();
    down_->onToggleHaremBtn(kFirst);
    EXPECT_EQ(down_->getShownHarem(), large);
    EXPECT_EQ(large->getLady()->getOpacity(), 0);
    EXPECT_EQ(large->getPendingLines().size(), pending);
    harness_->advance(0.6);
    EXPECT_EQ(large->getLady()->getOpacity(), 255);
}

// One diamond short requests only the shortage layer and changes neither diamonds nor intimacy.
// With exactly 20 the same button empties the purse and fills the bar from 0 to 1500 in one press.
TEST_F(HaremViewsTest, TheBuyButtonFillsHerForTwentyDiamondsOrOpensTheShortage) {
    build("1-2", {{"kCurrentDiamond", "19"}});
    JomboHarem* large = down_->getShownHarem();
    large->toggleBuyIntimacyBtn(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers(), std::vector<int>{eDisplayLayer_DiamondShortage});
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(19));
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 0);

    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(20));
    large->toggleBuyIntimacyBtn(nullptr);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(0));
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 1500);
    // The bar is full at five stars: the climax starts at once.
    EXPECT_TRUE(HaremManager::getInstance()->getHaremClimaxEnable(kFirst));
    EXPECT_TRUE(large->getClimaxEnable());
    EXPECT_FALSE(large->getBuyButton()->isVisible());
    EXPECT_EQ(large->getStars()->getShownStarNum(), 5);
    EXPECT_EQ(phone::SdkJournal::getInstance()->entriesOf("DataEye", "event").size(), 2u);  // every press
}

// The filled bar and its price are one step: when its commit fails neither is stored, the
// diamonds stay and she is as she was, without a climax.
TEST_F(HaremViewsTest, AFillWhoseCommitFailsStoresNoneOfItsStepAndLeavesHerAsSheWas) {
    build("1-2", {{"kCurrentDiamond", "20"}});
    JomboHarem* large = down_->getShownHarem();
    // Brings the stored intimacy up to date first, so the comparison below is made against a known
    // state.
    GameArchiveManager::getInstance()->save();
    const auto stored = [](const char* key) { return GameDatabase::getInstance()->getValueForKeyFromGameA(key, "<none>"); };
    const std::string intimacyStored = stored("KIntimacy0");
    // The hook picks out statements that begin with COMMIT, so the writes of the step go through
    // and only its end fails. This is the case where memory and database could drift apart.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    large->toggleBuyIntimacyBtn(nullptr);
    // The hook is static and would outlive this test, so it is removed before any check that could
    // fail.
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(stored("kCurrentDiamond"), "20");
    EXPECT_EQ(stored("KIntimacy0"), intimacyStored);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), BigInteger(20));
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 0);
    EXPECT_FALSE(HaremManager::getInstance()->getHaremClimaxEnable(kFirst));
    EXPECT_FALSE(large->getClimaxEnable());
}

// 300 is the upper bound of star 2 and still belongs to it, so the bar is full at two stars and no
// climax follows. The second lady is stored with 600 climax seconds, and her view, created only
// when she is selected, must show the effects without having heard a start message.
TEST_F(HaremViewsTest, ABarFullBelowFiveStarsStartsNoClimaxAndAViewBuiltInAClimaxShowsIt) {
    build("1-2-9", {{"KIntimacy0", "300"}, {"KIntimacy1", "1500"}, {"KFullIntimacy1", "600"}});
    JomboHarem* first = down_->getShownHarem();
    EXPECT_FLOAT_EQ(first->getBar()->getPercentage(), 100.0f);
    EXPECT_EQ(first->getStars()->getShownStarNum(), 2);
    EXPECT_FALSE(HaremManager::getInstance()->getHaremClimaxEnable(kFirst));

    down_->onToggleHaremBtn(kSecond);
    JomboHarem* second = down_->getShownHarem();
    EXPECT_TRUE(second->getClimaxEnable());
    EXPECT_FALSE(second->getBuyButton()->isVisible());
    EXPECT_NE(second->getBar()->getParent()->getChildByName(JomboHarem::kBarEffectName), nullptr);
    // Its end takes the effects away and brings the button back.
    HaremManager::getInstance()->updateFullIntimacySecond(kSecond, 600);
    EXPECT_FALSE(second->getClimaxEnable());
    EXPECT_TRUE(second->getBuyButton()->isVisible());
    EXPECT_EQ(second->getBar()->getParent()->getChildByName(JomboHarem::kBarEffectName), nullptr);
}

// A tap does two things with separate limits: it adds intimacy whenever the 50 ms gate is open,
// but starts a line only when no bounce is running.
TEST_F(HaremViewsTest, TapsDuringTheBounceCountButStartNoLineAndTheLastLineLeadsToANewDialogue) {
    build("1-2");
    harness_->advance(0.6);
    JomboHarem* large = down_->getShownHarem();
    tapLower();
    ASSERT_TRUE(large->getBubble()->isVisible());
    const std::string firstLine = large->getTypewriter()->getCharacters().empty() ? "" : "typing";
    EXPECT_EQ(firstLine, "typing");
    const size_t pending = large->getPendingLines().size();
    // Counts all children of the large view; a counted tap adds one, which is how the second tap
    // is seen even though it starts no line.
    const size_t hearts = large->getChildrenCount();
    // Just past the 50 ms gate and well within the 0.2 s bounce, so the tap counts but may not
    // move the dialogue on.
    harness_->advance(0.06);
    tapLower();  // the bounce (0.2 s) still runs
    EXPECT_DOUBLE_EQ(intimacy(kFirst), 20);
    EXPECT_EQ(large->getPendingLines().size(), pending);
    EXPECT_EQ(large->getChildrenCount(), hearts + 1);

    // Say every pending line; once none is left the next tap draws a new dialogue.
    for (int guard = 0; guard < 20 && (large->getBubble()->isVisible() || !large->getPendingLines().empty()); ++guard) {
        // Gives the line on show time to finish and its bubble to go. A tap then follows only if
        // lines are left, because a tap with none left would already draw the new dialogue. The
        // guard of 20 rounds ends the loop if a bubble never closes, and the assertions after it
        // report that.
        harness_->advance(12.0);
        if (!large->getBubble()->isVisible() && !large->getPendingLines().empty()) {
            harness_->advance(0.06);
            tapLower();
        }
    }
    ASSERT_TRUE(large->getPendingLines().empty());
    ASSERT_FALSE(large->getBubble()->isVisible());
    draws_->push(0.0);       // the dialogue draw
    // Longer than the 0.2 s bounce, since a tap during one would start no dialogue.
    harness_->advance(0.3);  // no bounce running
    tapLower();
    EXPECT_TRUE(large->getBubble()->isVisible());
}

}  // namespace
