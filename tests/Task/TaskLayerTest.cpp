/*
 * Drives the task screen by taps in a 512 x 768 window and compares what it shows with the
 * managers and the archive beneath it. State usually goes in first, through the managers' setters
 * or as raw archive text followed by a restart, and the screen is opened on top of it. Taps then
 * claim rewards, switch tabs or close the screen, and the effects are read from rows, badges,
 * balances and stored keys. The screen opens on the daily list, so tests on achievement rows
 * switch tabs before they tap. Two tests add the main screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Common/DateHelper.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Extension/MarqueeLabel/MarqueeLabel.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "MainScreen/MainGameLayer.h"
#include "Common/MessageLayer.h"
#include "Task/AchievementItem/AchievementItem.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/AchievementScroll/AchievementScroll.h"
#include "Task/ActiveEventItem/ActiveEventItem.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "Task/ActiveEventScroll/ActiveEventScroll.h"
#include "Task/TaskFixture.h"
#include "Task/TaskLayer/TaskLayer.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/Scene.h"
#include "s2d/WallClock.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

// Picture sizes as the packaged placeholders have them, so rows and lists keep their proportions.
const std::map<std::string, s2d::Size> kPictureSizes = {
    {"ui_wanfatuijian_bj.png", {600, 400}},      {"ui_trophy_frame.png", {560, 120}},
    {"ui_trophy_button.png", {130, 70}},         {"ui_chengjiu_2.png", {130, 70}},
    {"ui_trophy_star_frame.png", {28, 28}},      {"ui_trophy_star.png", {28, 28}},
    {"ui_wanfatuijian_hydpng.png", {560, 130}},  {"ui_wanfatuijian_tiao.png", {560, 110}},
    {"ui_wanfatuijian_lingqu.png", {110, 50}},   {"ui_chengjiu_lingquan.png", {110, 50}},
    {"ui_wanfatuijian_tiaoP.png", {300, 20}},    {"ui_wanfatuijian_tiaoN.png", {300, 20}},
    {"ui_wanfatuijian_chengjiuN.png", {160, 60}}, {"ui_wanfatuijian_chengjiuP.png", {160, 60}},
    {"ui_wanfatuijian_huoyueN.png", {160, 60}},  {"ui_wanfatuijian_huoyueP.png", {160, 60}},
    {"ui_czc_guanbi.png", {120, 50}},            {"ui_panel_top_frame.png", {640, 90}},
    {"ui_panel_chengjiuN.png", {120, 50}},       {"ui_panel_chengjiuP.png", {120, 50}},
};

class TaskLayerTest : public TaskTest {
protected:
    // The harness, the placeholder frames and the random source are members, so they already stand
    // when this runs. The base fixture loads the managers first; scale, audio recorder and running
    // scene follow, all before a test can push a screen.
    void SetUp() override {
        TaskTest::SetUp();
        previousScale_ = g_IMAGE_SCALE;
        g_IMAGE_SCALE = 0.8f;  // the game's scale on its 512 x 768 window
        s2d::AudioEngine::setInstance(audio_);
        harness_.runScene();
    }
    // Screens left open by a test are popped while the managers they use still exist, which is why
    // the base TearDown comes last.
    void TearDown() override {
        while (auto* layer = SceneManager::getInstance()->getCurrentDisplayLayer()) {
            // A current layer with no parent is not in the scene tree; it is left alone and ends
            // the loop.
            if (layer->getParent() == nullptr) break;
            SceneManager::getInstance()->popLayer(layer);
        }
        // One more frame runs while the audio recorder and the managers are still there for
        // anything the pops left pending.
        harness_.advanceFrames(1);
        s2d::AudioEngine::setInstance(nullptr);
        g_IMAGE_SCALE = previousScale_;
        TaskTest::TearDown();
    }

    // Opens the screen the way the game does, through the scene manager. The result is null when
    // the layer on top is not a TaskLayer, so a test that depends on it can assert that first.
    TaskLayer* openTasks() {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Tasks);
        auto* screen = dynamic_cast<TaskLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
        harness_.advance(0.4);  // the pop-in
        return screen;
    }
    // Taps the window at the node's centre; the touch is not handed to the node itself. A node
    // that is covered or scrolled out of its list can therefore miss it, which the two scrolling
    // tests below rely on.
    void tapOn(const s2d::Node* node) { harness_.tap(ScreenToolkit::worldCentre(node)); }
    // Rows are looked up by kind, not by index, because a row's place in a list can depend on its
    // state. Null when no row has the kind.
    AchievementItem* achievementRow(TaskLayer* screen, AchievementType kind) {
        for (AchievementItem* row : screen->getAchievementScroll()->getItems()) {
            if (row->getKind() == kind) return row;
        }
        return nullptr;
    }
    ActiveEventItem* dailyRow(TaskLayer* screen, ActiveEventType kind) {
        for (ActiveEventItem* row : screen->getActiveEventScroll()->getItems()) {
            if (row->getKind() == kind) return row;
        }
        return nullptr;
    }
    // Name of the frame the button shows at this moment, so a test can tell its states apart;
    // empty when it shows nothing.
    static std::string pictureOf(const s2d::Button* button) {
        return button->getShownRenderer() != nullptr ? button->getShownRenderer()->getSpriteFrameName() : "";
    }
    static std::string pictureOf(const s2d::MenuItemSprite* item) {
        auto* sprite = dynamic_cast<s2d::Sprite*>(item->getShownImage());
        return sprite != nullptr ? sprite->getSpriteFrameName() : "";
    }
    BigInteger diamonds() const { return AssetsDiamond::getInstance()->getCurrentDiamondNumber(); }

    // The scale is a global, so the value found in SetUp is kept here and put back in TearDown for
    // the tests that follow.
    float previousScale_ = 1.0f;
    std::shared_ptr<s2d::RecordingAudioEngine> audio_ = std::make_shared<s2d::RecordingAudioEngine>();
    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    s2d::testkit::ScopedPlaceholderFrames frames_{kPictureSizes};
    // Random draws come from a fixed source for the life of the fixture, so each run sees the same
    // values.
    s2d::ScopedRandomSource random_{std::make_shared<s2d::ScriptedRandomSource>(std::vector<double>{}, 0.999)};
};

TEST_F(TaskLayerTest, OpensOnTheDailyTabWithARowPerTaskAndPerAchievementKind) {
    TaskLayer* screen = openTasks();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(harness_.findAll<ActiveEventItem>().size(), 12u);
    // The seven achievement rows are found while their list is still hidden: both lists are built
    // on opening, and a tab only switches which one is visible.
    EXPECT_EQ(harness_.findAll<AchievementItem>().size(), 7u);
    EXPECT_TRUE(screen->getActiveEventScroll()->isVisible());
    EXPECT_FALSE(screen->getAchievementScroll()->isVisible());
    EXPECT_TRUE(screen->getActiveTab()->isSelected());

    tapOn(screen->getAchieveTab());
    EXPECT_TRUE(screen->getAchievementScroll()->isVisible());
    EXPECT_FALSE(screen->getActiveEventScroll()->isVisible());
    EXPECT_TRUE(screen->getAchieveTab()->isSelected());
    EXPECT_FALSE(screen->getActiveTab()->isSelected());
}

TEST_F(TaskLayerTest, AClaimableAchievementBadgesOnlyItsTabAndClaimingItHidesTheBadgeAtOnce) {
    // 100 kowtows reach the first level of this kind, whose reward is 10 diamonds. The next level
    // asks for 1000, so after the claim the row reads 100/1000 and its button is disabled again.
    achievements_->setCurrentKowTowNum(100);
    TaskLayer* screen = openTasks();
    EXPECT_TRUE(screen->getAchieveBadge()->isVisible());
    EXPECT_FALSE(screen->getActiveBadge()->isVisible());
    EXPECT_TRUE(screen->getActiveEventScroll()->isVisible());

    tapOn(screen->getAchieveTab());
    AchievementItem* row = achievementRow(screen, eAchievement_Kowtows);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getButton()->isEnabled());
    EXPECT_TRUE(row->hasClaimableEffect());
    const BigInteger before = diamonds();
    tapOn(row->getButton());
    EXPECT_EQ(diamonds(), before + 10);
    EXPECT_FALSE(screen->getAchieveBadge()->isVisible());
    // Flag 0 in the archive belongs to the achievements and goes down together with the tab's
    // badge.
    EXPECT_FALSE(archive_->getIsHaveAchieveOrActiveToGet(0));
    EXPECT_TRUE(row->getLitStars().at(0)->isVisible());
    EXPECT_FALSE(row->getLitStars().at(1)->isVisible());
    EXPECT_EQ(row->getLevelRow().level, 2);
    EXPECT_EQ(row->getProgressLabel()->getString(), "进度：100/1000");
    EXPECT_FALSE(row->getButton()->isEnabled());
    EXPECT_FALSE(row->hasClaimableEffect());
}

TEST_F(TaskLayerTest, TwoClaimableAchievementsKeepTheBadgeAfterOneClaim) {
    // Two kinds are claimable here, so claiming the kowtows leaves the city one waiting, and both
    // the badge and the archive flag must stay up.
    achievements_->setCurrentKowTowNum(100);
    achievements_->setCurrentOccupyCityNum(1);
    TaskLayer* screen = openTasks();
    tapOn(screen->getAchieveTab());
    tapOn(achievementRow(screen, eAchievement_Kowtows)->getButton());
    EXPECT_TRUE(screen->getAchieveBadge()->isVisible());
    EXPECT_TRUE(archive_->getIsHaveAchieveOrActiveToGet(0));
}

TEST_F(TaskLayerTest, ClosingAfterClaimingEverythingLeavesTheMainScreensDotHidden) {
    // Past the tutorial: a fresh archive would open its first conversation over the screen.
    GameArchiveManager::getInstance()->setTutorialCount(26);
    auto* main = MainGameLayer::create();
    s2d::Director::getInstance()->getRunningScene()->addChild(main);
    achievements_->setCurrentKowTowNum(100);
    // The main screen was built before the count was set, so the dot has to follow the change
    // while the screen is showing.
    EXPECT_TRUE(main->getAchieveRedDot()->isVisible());

    tapOn(main->getAchieveButton());
    auto* screen = dynamic_cast<TaskLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(screen, nullptr);
    // The screen was opened by the main screen's own button and not by openTasks(), so the wait
    // for the pop-in is repeated here.
    harness_.advance(0.4);
    tapOn(screen->getAchieveTab());
    tapOn(achievementRow(screen, eAchievement_Kowtows)->getButton());
    tapOn(screen->getBackButton());
    EXPECT_EQ(harness_.findFirst<TaskLayer>(), nullptr);
    EXPECT_FALSE(main->getAchieveRedDot()->isVisible());
}

TEST_F(TaskLayerTest, DailyRowsListClaimableThenInProgressThenClaimed) {
    // Three kills make kind 8 claimable and ten upgrades make kind 7 claimable, while kind 1 is
    // claimed before the screen opens.
    daily_->setCurrentkillFlyNum(3);
    daily_->setCurrentUpgMinisterNum(10);
    daily_->setCurrentKowtowNum(100);
    ASSERT_TRUE(daily_->claimReward(eActiveEvent_Kowtow).has_value());
    TaskLayer* screen = openTasks();
    std::vector<int> order;
    for (ActiveEventItem* row : screen->getActiveEventScroll()->getItems()) order.push_back(row->getKind());
    // Inside each group the rows go by kind number: 7 and 8 are claimable although 8 was filled
    // first, then come the unfinished ones from 2 to 12, and the claimed 1 is last.
    EXPECT_EQ(order, (std::vector<int>{7, 8, 2, 3, 4, 5, 6, 9, 10, 11, 12, 1}));
    ActiveEventItem* claimed = dailyRow(screen, eActiveEvent_Kowtow);
    EXPECT_FALSE(claimed->getButton()->isVisible());
    EXPECT_TRUE(claimed->getDoneStamp()->isVisible());
    // 100 kowtows finish the smaller kowtow task but not this one, so its button stays visible,
    // disabled and with the other picture.
    ActiveEventItem* waiting = dailyRow(screen, eActiveEvent_KowtowMore);
    EXPECT_FALSE(waiting->getButton()->isEnabled());
    EXPECT_EQ(pictureOf(waiting->getButton()), "ui_chengjiu_lingquan.png");
    EXPECT_TRUE(screen->getActiveBadge()->isVisible());
}

TEST_F(TaskLayerTest, ClaimingADailyTaskPaysStampsTheRowAndTellsTheAmount) {
    daily_->setCurrentKowtowNum(100);
    const BigInteger perKowtow = AssetsCoin::getInstance()->getKowtowCoinNumber();
    TaskLayer* screen = openTasks();
    ActiveEventItem* row = dailyRow(screen, eActiveEvent_Kowtow);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(pictureOf(row->getButton()), "ui_wanfatuijian_lingqu.png");
    EXPECT_EQ(row->getDescriptionLabel()->getString(), "磕头100次");
    const BigInteger before = AssetsCoin::getInstance()->getCurrentCoinNumber();
    tapOn(row->getButton());
    // The reward is worth 50 kowtows at the current coin rate, so it is computed from the rate
    // read above and not written as a fixed sum.
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), before + perKowtow * 50);
    EXPECT_TRUE(row->getDoneStamp()->isVisible());
    // The kowtow task was the only claimable one, so the badge goes; its 10 activity points appear
    // in the header at once.
    EXPECT_FALSE(screen->getActiveBadge()->isVisible());
    EXPECT_EQ(screen->getActiveEventScroll()->getActivityLabel()->getString(), "10");
    // The claim puts a message layer on top of the task screen, so the current display layer is
    // now the message.
    auto* message = dynamic_cast<MessageLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(message, nullptr);
    const std::vector<std::string> texts = s2d::testkit::textsOnScreen(message);
    const std::string expected = "恭喜获得活跃值:10\n获得金币：" + ConvertStringByUnit(perKowtow * 50, 2);
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end());
}

TEST_F(TaskLayerTest, BigNumbersAreShortInBothListsWithTheirOwnDigits) {
    // Kind 2 is the kowtow achievement, stored at level 5 with a count of 1234567. The same number
    // goes to the daily task below: the achievement row shortens it to 1M, the daily row to 1.23M.
    storeRaw("kAchievement_2_type", "5");
    storeRaw("kAchieveComplete_2_type", "1234567");
    restart();
    ActiveEventManager::getInstance()->setCurrentKowtowNum(1234567);
    TaskLayer* screen = openTasks();
    EXPECT_EQ(achievementRow(screen, eAchievement_Kowtows)->getProgressLabel()->getString(), "进度：1M/1M");
    EXPECT_EQ(dailyRow(screen, eActiveEvent_Kowtow)->getProgressLabel()->getString(), "1.23M/100");
}

TEST_F(TaskLayerTest, ACompletedKindShowsEveryStarAndADisabledDoneButton) {
    storeRaw("kAchievement_4_type", "5");
    // Level 5 together with its claimed mark is what completes the kind. The test above stores
    // level 5 without the mark, and that row still reads progress.
    storeRaw("kGotAchievement_4_type_5_level", "1");
    storeRaw("kAchieveComplete_4_type", "92");
    restart();
    TaskLayer* screen = openTasks();
    AchievementItem* row = achievementRow(screen, eAchievement_CitiesOccupied);
    for (s2d::Sprite* star : row->getLitStars()) EXPECT_TRUE(star->isVisible());
    EXPECT_FALSE(row->getButton()->isEnabled());
    EXPECT_EQ(pictureOf(row->getButton()), "ui_chengjiu_2.png");
    EXPECT_FALSE(row->getProgressLabel()->isVisible());
    EXPECT_FALSE(row->hasClaimableEffect());
}

TEST_F(TaskLayerTest, BoxesFollowTheDaysPointsAndOpenOnce) {
    archive_->setCurrentHasActiveValue(35);
    TaskLayer* screen = openTasks();
    ActiveEventScroll* list = screen->getActiveEventScroll();
    // The bar is full at 90 points, so 35 points fill about 38.9 percent of it. They are enough
    // for the first box but not for the second.
    EXPECT_FLOAT_EQ(list->getActivityBar()->getPercentage(), 35.0f * 100.0f / 90.0f);
    EXPECT_TRUE(list->getBox(0)->isEnabled());
    EXPECT_EQ(pictureOf(list->getBox(0)), "ui_wanfatuijian_baox11.png");
    EXPECT_FALSE(list->getBox(1)->isEnabled());
    EXPECT_EQ(list->getBox(1)->getColor(), s2d::Color3B(120, 120, 120));
    EXPECT_EQ(pictureOf(list->getBox(1)), "ui_wanfatuijian_baox2.png");

    const BigInteger before = diamonds();
    tapOn(list->getBox(0));
    EXPECT_EQ(diamonds(), before + 5);
    EXPECT_NE(dynamic_cast<MessageLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer()), nullptr);
    // An opened box and one not yet reached are both disabled. They differ in looks: the opened
    // one has its own picture and full colour, the other is tinted grey.
    EXPECT_FALSE(list->getBox(0)->isEnabled());
    EXPECT_EQ(pictureOf(list->getBox(0)), "ui_wanfatuijian_baox12.png");
    EXPECT_EQ(list->getBox(0)->getColor(), s2d::Color3B::WHITE);
    EXPECT_FALSE(screen->getActiveBadge()->isVisible()) << "boxes never raise the daily badge";
}

TEST_F(TaskLayerTest, PointsAboveNinetyFillTheBarAndShowTheirTrueValue) {
    archive_->setCurrentHasActiveValue(95);
    TaskLayer* screen = openTasks();
    // 95 of 90 points would be 105.6 percent. The bar stops at 100 while the label keeps the real
    // 95, and all three boxes can be opened.
    EXPECT_FLOAT_EQ(screen->getActiveEventScroll()->getActivityBar()->getPercentage(), 100.0f);
    EXPECT_EQ(screen->getActiveEventScroll()->getActivityLabel()->getString(), "95");
    for (int box = 0; box < 3; ++box) EXPECT_TRUE(screen->getActiveEventScroll()->getBox(box)->isEnabled());
}

TEST_F(TaskLayerTest, ATapOverTheHeaderNeverClaimsARowScrolledBeneathIt) {
    daily_->setCurrentKowtowNum(100);
    TaskLayer* screen = openTasks();
    ActiveEventScroll* list = screen->getActiveEventScroll();
    ActiveEventItem* row = dailyRow(screen, eActiveEvent_Kowtow);
    // Scroll the first row's button up under the activity label of the header.
    const s2d::Vec2 button = ScreenToolkit::worldCentre(row->getButton());
    const s2d::Vec2 label = ScreenToolkit::worldCentre(list->getActivityLabel());
    s2d::Node* container = list->getScrollView()->getContainer();
    const s2d::Node* view = container->getParent();
    // Both points are converted into the space of the container's parent, because that is the
    // space setPositionY works in; a difference of world coordinates would be off when a parent is
    // scaled.
    const float lift = view->convertToNodeSpace(label).y - view->convertToNodeSpace(button).y;
    container->setPositionY(container->getPositionY() + lift);
    ASSERT_NEAR(ScreenToolkit::worldCentre(row->getButton()).y, label.y, 1.0f);
    // The tap uses the button's x and the label's y, so it lands on the claimable button itself
    // and only its place under the header can stop the claim.
    harness_.tap(s2d::Vec2(ScreenToolkit::worldCentre(row->getButton()).x, label.y));
    EXPECT_FALSE(daily_->isClaimed(eActiveEvent_Kowtow));

    // Scrolled back by the same distance, the same button does claim, which shows that the earlier
    // tap failed because of the position and not the row's state.
    container->setPositionY(container->getPositionY() - lift);
    tapOn(row->getButton());
    EXPECT_TRUE(daily_->isClaimed(eActiveEvent_Kowtow));
}

TEST_F(TaskLayerTest, ATapBelowTheAchievementListNeverClaimsTheRowScrolledThere) {
    achievements_->setCurrentUpgradeSoldierNum(10);
    TaskLayer* screen = openTasks();
    tapOn(screen->getAchieveTab());
    AchievementItem* last = achievementRow(screen, eAchievement_SoldierUpgrades);
    ASSERT_NE(last, nullptr);
    // The test means something only if the button is outside the list's visible part and yet
    // inside the window; this check and the next one pin down both.
    ASSERT_FALSE(screen->getAchievementScroll()->getScrollView()->isNodeVisible(last->getButton()));
    ASSERT_GT(ScreenToolkit::worldCentre(last->getButton()).y, 0.0f) << "the tap lands in the window";
    tapOn(last->getButton());
    // Still claimable and still at level 1: the tap neither paid the reward nor moved the level
    // on.
    EXPECT_TRUE(achievements_->isClaimable(eAchievement_SoldierUpgrades));
    EXPECT_EQ(achievements_->getLevel(eAchievement_SoldierUpgrades), 1);
}

TEST_F(TaskLayerTest, TouchesOutsideThePanelAreSwallowedAndOnlyTheCloseButtonCloses) {
    TaskLayer* screen = openTasks();
    ASSERT_NE(screen, nullptr);
    harness_.tap(s2d::Vec2(5, 5));
    EXPECT_NE(harness_.findFirst<TaskLayer>(), nullptr);
    int exits = 0;
    // The node serves only as the observer's key and is never added to the scene.
    auto* counter = s2d::Node::create();
    s2d::NotificationCenter::getInstance()->addObserver(counter, [&exits](s2d::Ref*) { ++exits; },
                                                        TaskLayer::kExitNotification);
    tapOn(screen->getBackButton());
    EXPECT_EQ(harness_.findFirst<TaskLayer>(), nullptr);
    EXPECT_EQ(exits, 1);
    // The callback holds a reference to the local counter, so it must be removed before the test
    // returns.
    s2d::NotificationCenter::getInstance()->removeAllObservers(counter);
}

TEST_F(TaskLayerTest, ClosingSavesTheDailyCounters) {
    TaskLayer* screen = openTasks();
    daily_->setCurrentkillFlyNum(2);
    tapOn(screen->getBackButton());
    // Kind 8 is the kill count. It is read back as raw archive text, past the manager's own copy,
    // so the value must have been written out.
    EXPECT_EQ(stored("kActiveComplete_8_type"), "2");
}

TEST_F(TaskLayerTest, TheMainScreensFirstEntryOnAnotherDayStartsTheDayAfresh) {
    auto clock = std::make_shared<s2d::ManualWallClock>(1798280100000LL);  // 2026-12-26 10:15 UTC
    s2d::ScopedWallClock scoped(clock);
    const struct {
        const char* stored;
        bool reset;
    } cases[] = {{"20150120", true}, {"garbage", true}, {"20261227090000", true}, {"20261226000001", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        storeRaw("ActiveDays", c.stored);
        restart();
        daily_->setCurrentKowtowNum(100);
        daily_->save();
        archive_->setCurrentHasActiveValue(40);
        auto* main = MainGameLayer::create();
        s2d::Director::getInstance()->getRunningScene()->addChild(main);
        EXPECT_EQ(daily_->getCurrentKowtowNum(), c.reset ? 0 : 100);
        EXPECT_EQ(archive_->getCurrentHasActiveValue(), c.reset ? 0 : 40);
        EXPECT_EQ(stored("ActiveDays"), c.reset ? DateHelper::GetDateNow() : std::string(c.stored));
        // Without a reset the 100 kowtows are still claimable and light the dot; after one the
        // count is 0 and nothing is left to claim.
        EXPECT_EQ(main->getAchieveRedDot()->isVisible(), !c.reset);
        // The screen has to leave the scene before the next case restarts the managers.
        main->removeFromParent();
    }
}

}  // namespace
