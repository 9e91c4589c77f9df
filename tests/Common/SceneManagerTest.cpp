/*
 * Drives the scene manager through its singleton and checks what it leaves behind: the live node
 * tree, the count of open dialogs and two notifications. In the fixture, open() pushes a popup by
 * type and returns the layer that is then current; popLayer closes it. The manager, the battle
 * flags and the capture switch outlive a single test, so SetUp and TearDown put them back.
 * Conversations take another path: they come as pushed scenes some frames after the request, so
 * their tests advance the harness before looking. The forwarding test runs on a bare harness,
 * outside the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Battle/AccountLayer.h"
#include "Battle/DoubtfulLayer.h"
#include "Common/MessageLayer.h"
#include "Common/ScreenToolkit.h"
#include "Common/SceneManager.h"
#include "Common/ShieldingLayer.h"
#include "Common/TutorialLayer.h"
#include "GamePlayData/AssetsBattle.h"
#include "Generals/DebrisLayer.h"
#include "Generals/GeneralsFixture.h"
#include "Generals/RefundLayer.h"
#include "Map/DefenceLayer.h"
#include "Map/ReportDetailLayer.h"
#include "Store/GiftBagLayer.h"
#include "Store/SpecialNoteLayer.h"
#include "Store/StoreLayer.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/ScreenCapture.h"
#include "s2d/Sprite.h"
#include "testkit/Harness.h"

namespace {

// Counts the posts of one notification.
class PostCounter : public s2d::Ref {
public:
    // The callback holds this, so the counter has to stay at one address for as long as it is
    // registered. Its count starts at 0 whatever was posted before.
    explicit PostCounter(const std::string& name) : name_(name) {
        s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { ++count; }, name);
    }
    // Removal needs the same observer and name as the registration, which is why the name is kept.
    // A callback left behind would write to a counter that no longer exists.
    ~PostCounter() override { s2d::NotificationCenter::getInstance()->removeObserver(this, name_); }
    int count = 0;

private:
    std::string name_;
};

// The screen capture: a sprite right in the scene (the conversation's own pictures are deeper).
s2d::Sprite* capturePicture(s2d::Scene* scene) {
    // Looks at direct children only and returns the first sprite in child order. Null means the
    // scene holds no such sprite, which is what a failed capture is expected to leave.
    for (s2d::Node* child : scene->getChildren()) {
        if (auto* sprite = dynamic_cast<s2d::Sprite*>(child)) return sprite;
    }
    return nullptr;
}

// On the packaged game data: the dispatcher builds the real popups, which read it.
class SceneManagerTest : public GeneralsTest {
protected:
    void SetUp() override {
        GeneralsTest::SetUp();
        // Kept so that a test can tell the fixture's own scene from one pushed over it, and can
        // see that popping leads back to it.
        base = harness_->scene();
        s2d::ScreenCapture::setSucceeds(true);
        // Outside a fight the manager leaves the pause flag as it is, so a value left by an
        // earlier test would survive into this one. Both flags are therefore set by hand.
        AssetsBattle::getInstance()->setIsAnyFighting(false);
        AssetsBattle::getInstance()->setIsPauseFighting(false);
    }
    void TearDown() override {
        // Close what a test left open so the count starts at 0 for the next one.
        while (SceneManager::getInstance()->getOpenDialogCount() > 0) {
            // Takes the last backdrop found and that backdrop's last child as the popup to close.
            // Waiting notices are drained as well: the notice test ends with "fourth" open and
            // "fifth" waiting, so closing "fourth" opens "fifth", the count stays at 1 and the
            // next turn closes that one too.
            auto shields = harness_->findAll<ShieldingLayer>();
            // With no backdrop in the tree there is nothing to hand to popLayer: back() on the
            // empty list would be undefined, and the count could not fall to end the loop.
            if (shields.empty()) break;
            auto* layer = dynamic_cast<s2d::Layer*>(shields.back()->getChildren().back());
            SceneManager::getInstance()->popLayer(layer);
        }
        // Cleared after the popups are closed, not before: closing the last popup during a fight
        // is what lifts the pause, and outside a fight the pause flag would be left set.
        AssetsBattle::getInstance()->setIsAnyFighting(false);
        s2d::ScreenCapture::setSucceeds(true);
        GeneralsTest::TearDown();
    }
    SceneManager* manager() const { return SceneManager::getInstance(); }
    // The layer is read back from the manager after the push. Tests that pass data call a push
    // method themselves and then do the same read.
    s2d::Layer* open(SMDisplayLayerType type) {
        manager()->pushSceneWithDispalyLayer(type);
        return manager()->getCurrentDisplayLayer();
    }

    s2d::Scene* base = nullptr;
    // Both counters register while the fixture is being constructed, before SetUp runs. The test
    // framework builds a new fixture for each test, so they begin at 0 every time.
    PostCounter entered{"NC_ONENTER_NEWLAYER"};
    PostCounter exited{"NC_ONEXIT_NEWLAYER"};
    // Collects log lines from the start of the fixture, so a test that wants only its own lines
    // has to note the number already there and subtract it.
    s2d::ScopedLogCapture capture;
};

// The notifications mark the change between no popup and some popup, not the single popups. The
// count runs 0, 1, 2, 1, 0: only the step from 0 to 1 posts the enter and only the step from 1 to
// 0 posts the exit.
TEST_F(SceneManagerTest, TwoPopupsPostTheFirstOpenAndTheLastCloseOnce) {
    s2d::Layer* first = open(eDisplayLayer_Settings);
    s2d::Layer* second = open(eDisplayLayer_Help);
    EXPECT_EQ(manager()->getOpenDialogCount(), 2);
    EXPECT_EQ(entered.count, 1);
    manager()->popLayer(second);
    EXPECT_EQ(exited.count, 0);
    manager()->popLayer(first);
    EXPECT_EQ(manager()->getOpenDialogCount(), 0);
    EXPECT_EQ(entered.count, 1);
    EXPECT_EQ(exited.count, 1);
}

TEST_F(SceneManagerTest, PopupSitsInItsOwnBackdropAboveTheRunningScene) {
    s2d::Layer* popup = open(eDisplayLayer_GiftBag);
    ASSERT_NE(popup, nullptr);
    // The chain under test is scene, backdrop, popup. Because the popup is a child of its own
    // backdrop, taking the backdrop out of the scene takes the popup along.
    auto* shield = dynamic_cast<ShieldingLayer*>(popup->getParent());
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getParent(), base);
    EXPECT_EQ(shield->getLocalZOrder(), SceneManager::kShieldingZOrder);
    EXPECT_EQ(shield->getTag(), SceneManager::kShieldingTag);
    // Searched for below this backdrop, so a colour layer elsewhere in the scene cannot satisfy
    // the check. An alpha of 100 out of 255 is black at about 39 percent, which leaves the scene
    // visible behind the popup.
    auto* dim = harness_->findFirst<s2d::LayerColor>(shield);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor4B(), s2d::Color4B(0, 0, 0, 100));
    // Closing destroys both at once.
    manager()->popLayer(popup);
    EXPECT_EQ(harness_->findFirst<ShieldingLayer>(), nullptr);
}

TEST_F(SceneManagerTest, BattleIsPausedWhileAnyPopupIsOpenAndOnlyThen) {
    AssetsBattle* battle = AssetsBattle::getInstance();
    // No battle: the flag is not touched (a set flag stays set).
    battle->setIsPauseFighting(true);
    manager()->popLayer(open(eDisplayLayer_Settings));
    EXPECT_TRUE(battle->getIsPauseFighting());
    // The popup above left the flag set, so it is cleared here. Otherwise the first check during
    // the fight would pass even if opening the popup did nothing.
    battle->setIsPauseFighting(false);

    battle->setIsAnyFighting(true);
    s2d::Layer* first = open(eDisplayLayer_Pause);
    EXPECT_TRUE(battle->getIsPauseFighting());
    // Pausing follows the number of open popups. Closing the second takes the count from 2 to 1
    // and the battle stays paused; closing the first takes it from 1 to 0 and the battle goes on.
    s2d::Layer* second = open(eDisplayLayer_OneKeyVictory);
    manager()->popLayer(second);
    EXPECT_TRUE(battle->getIsPauseFighting());
    manager()->popLayer(first);
    EXPECT_FALSE(battle->getIsPauseFighting());
}

TEST_F(SceneManagerTest, EveryNumberBuildsItsPopup) {
    // Layers are compared by type name, so their headers are not needed here. Two types may share
    // a layer, as the two settlement results do. Types that need a data record are opened in the
    // next test instead.
    const std::vector<std::pair<SMDisplayLayerType, std::string>> expected = {
        {eDisplayLayer_GiftBag, "GiftBagLayer"}, {eDisplayLayer_CardReward, "CardRewardLayer"},
        {eDisplayLayer_SettlementWin, "AccountLayer"}, {eDisplayLayer_SettlementLoss, "AccountLayer"},
        {eDisplayLayer_Revive, "ReviveLayer"}, {eDisplayLayer_Settings, "SettingLayer"},
        {eDisplayLayer_MoreGames, "MoreGameLayer"}, {eDisplayLayer_Tasks, "TaskLayer"},
        {eDisplayLayer_Help, "HelpLayer"}, {eDisplayLayer_MessageBox, "MessageLayer"},
        {eDisplayLayer_OneKeyVictory, "BuyVictoryLayer"}, {eDisplayLayer_OfflineEarnings, "OnHookLayer"},
        {eDisplayLayer_DiamondShortage, "DiamondsExchangeLayer"}, {eDisplayLayer_MinisterDetails, "MinisterAdditionLayer"},
        {eDisplayLayer_BuyGeneral, "BuyGeneralLayer"}, {eDisplayLayer_GeneralBought, "BuyGeneralInfoLayer"},
        {eDisplayLayer_GeneralUnlocked, "UnlockGenerallayer"}, {eDisplayLayer_BattlePreparation, "BattlePrepareLayer"},
        {eDisplayLayer_CourtAdvancement, "UpgradeCourtLayer"}, {eDisplayLayer_GeneralDetails, "GeneralInfoLayer"},
        {eDisplayLayer_Pause, "PauseLayer"}, {eDisplayLayer_LineUp, "DoubtfulLayer"},
        {eDisplayLayer_SkillUnlocked, "SkillUpgLayer"}, {eDisplayLayer_Refund, "RefundLayer"},
        {eDisplayLayer_Store, "StoreLayer"}, {eDisplayLayer_GiftCode, "ExchangeLayer"},
        {eDisplayLayer_CoinShortage, "CoinsExchangeLayer"}, {eDisplayLayer_VideoOffer, "WatchTvLayer"},
        {eDisplayLayer_CourtUpgradePrompt, "CourtUpgPromptLayer"}, {eDisplayLayer_RecommendedGift, "RecommendGiftLayer"},
        {eDisplayLayer_KowtowManuals, "EnhanceKowtowLayer"}, {eDisplayLayer_RulerStyle, "KingStyleLayer"},
        {eDisplayLayer_LimitedTimeOffer, "PreferentialLayer"}, {eDisplayLayer_Reports, "ReportLayer"},
        {eDisplayLayer_AwakenPillShortage, "AwakenExchangeLayer"},
    };
    for (const auto& [type, name] : expected) {
        s2d::Layer* popup = open(type);
        // Stops the whole test at the first null, because the lines below use the popup. The name
        // in the message tells which row it was.
        ASSERT_NE(popup, nullptr) << name;
        EXPECT_EQ(popup->getTypeName(), name);
        // Closed before the next row opens, so popups do not pile up and the count after the loop
        // shows whether one of them failed to close.
        manager()->popLayer(popup);
    }
    EXPECT_EQ(manager()->getOpenDialogCount(), 0);
}

TEST_F(SceneManagerTest, RecordsPassedAsDataAreCopiedIntoThePopup) {
    {
        // The inner block ends the city's life before the popup is looked at. A popup that had
        // kept the pointer instead of a copy would be reading a dead object by then.
        CityInfo city;
        city.cityId = 17;
        manager()->pushSceneWithDispalyLayer(eDisplayLayer_CityDefence, &city, false);
    }
    auto* defence = dynamic_cast<DefenceLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(defence, nullptr);
    EXPECT_EQ(defence->getCity().cityId, 17);

    DebrisJsonData report;
    report.atkCityID = 9;
    manager()->pushSceneWithDispalyLayer(eDisplayLayer_ReportDetails, &report, false);
    auto* details = dynamic_cast<ReportDetailLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->getReport().atkCityID, 9);

    GENERALDEBRISDATA debris{static_cast<GENERAL_TYPES>(3), {4, 5}};
    manager()->pushSceneWithDispalyLayer(eDisplayLayer_GeneralFragments, &debris, false);
    auto* fragments = dynamic_cast<DebrisLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(fragments, nullptr);
    EXPECT_EQ(fragments->getData().cityIds, (std::vector<int>{4, 5}));

    // Here the record is a temporary that is gone at the end of the statement, so the note is
    // tested for a copy without needing a block of its own.
    manager()->pushSceneWithDispalySpecialNoteLayer(SpecialNoteData{2, BigInteger(7)});
    auto* note = dynamic_cast<SpecialNoteLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->getNote().kind, 2);
    // Every stand-in closes itself through the dispatcher.
    const int open = manager()->getOpenDialogCount();
    // None of the four popups has been closed, so the count goes from 4 to 3 and is compared with
    // the value taken just before. The method is called directly with no sender, in place of a tap
    // on the button.
    note->toggleCloseButton(nullptr);
    EXPECT_EQ(manager()->getOpenDialogCount(), open - 1);
}

TEST_F(SceneManagerTest, StoredArgumentsReachTheirPopups) {
    // These values travel as plain arguments instead of a record behind a pointer, so each popup
    // is asked for them through its own getters.
    manager()->pushSceneWithDispalyRefundLayer(static_cast<GENERAL_TYPES>(5), 2);
    auto* refund = dynamic_cast<RefundLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(refund, nullptr);
    EXPECT_EQ(refund->getGeneral(), 5);
    EXPECT_EQ(refund->getSlot(), 2);

    manager()->pushSceneAccountLayer(eDisplayLayer_SettlementLoss, 42, true);
    auto* account = dynamic_cast<AccountLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(account, nullptr);
    // Both settlement types build the same layer class, so the successful cast does not tell a win
    // from a loss. The stored type has to be checked as well.
    EXPECT_EQ(account->getType(), eDisplayLayer_SettlementLoss);
    EXPECT_EQ(account->getLevel(), 42);
    EXPECT_TRUE(account->getNormal());

    manager()->pushSceneDoubtfulLayer(eDisplayLayer_LineUp, s2d::Size(300, 200));
    auto* lineUp = dynamic_cast<DoubtfulLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(lineUp, nullptr);
    EXPECT_EQ(lineUp->getSize().width, 300.0f);
}

TEST_F(SceneManagerTest, PlainStoreOpenReadsTheTabStoredLast) {
    // The tab outlives the popup it was given to: 1 is stored by this open, the store is closed,
    // and the second open names no tab yet still comes up on 1.
    manager()->pushSceneStoreLayer(1);
    manager()->popLayer(manager()->getCurrentDisplayLayer());
    auto* store = dynamic_cast<StoreLayer*>(open(eDisplayLayer_Store));
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->getTab(), 1);
}

TEST_F(SceneManagerTest, FreeTextMessageWinsOverAnEarlierKind) {
    // The second argument picks the overload: a message kind here, texts further down. The kind
    // stays stored after this box closes, so the later call has to replace it with the free-text
    // kind, or the box would come up as kind 1 without the given text.
    manager()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, static_cast<MSG_TYPES>(1));
    manager()->popLayer(manager()->getCurrentDisplayLayer());
    manager()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "the text", "the title", true);
    auto* box = dynamic_cast<MessageLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getKind(), eMsgType_FreeText);
    EXPECT_EQ(box->getContent(), "the text");
    EXPECT_EQ(box->getTitle(), "the title");
}

TEST_F(SceneManagerTest, RequestsThatBuildNothingLeaveNoBackdropAndPostNothing) {
    const struct {
        int type;
        bool withNullData;
    } cases[] = {{30, false}, {43, false}, {-1, false}, {32, true}, {38, true}, {40, true}, {42, true}, {4, true}};
    // Loading the game data may log before the requests do.
    const size_t before = capture.sink().lines().size();
    // Each request is checked right after it is made, so a type that did open something fails in
    // its own turn instead of disturbing the ones after it.
    for (const auto& c : cases) {
        // The checks are the same in every turn, so the trace is what names the type that failed.
        SCOPED_TRACE(c.type);
        manager()->pushSceneWithDispalyLayer(static_cast<SMDisplayLayerType>(c.type), nullptr, false);
        EXPECT_EQ(manager()->getOpenDialogCount(), 0);
        EXPECT_EQ(harness_->findFirst<ShieldingLayer>(), nullptr);
    }
    EXPECT_EQ(entered.count, 0);
    // Every refused request logs one line: eight cases, eight lines more than before the loop.
    EXPECT_EQ(capture.sink().lines().size() - before, std::size(cases));
}

TEST_F(SceneManagerTest, PopLayerCountsOnlyItsOwnBackdropsAndNeverBelowZero) {
    // A popup put on a backdrop by other code.
    auto* foreign = ShieldingLayer::create();
    auto* notice = MessageLayer::create("notice", "title", false);
    foreign->addChild(notice);
    // Added straight to the scene, past the manager, so this backdrop is not part of the manager's
    // count.
    base->addChild(foreign, 1);
    s2d::Layer* popup = open(eDisplayLayer_Settings);
    // This popup too has a backdrop as its parent, so the parent's class is not enough to decide
    // whether to count it. Were it counted, the number would drop from 1 to 0 here and the exit
    // would be posted while Settings is still open.
    manager()->popLayer(notice);
    EXPECT_EQ(manager()->getOpenDialogCount(), 1);
    EXPECT_EQ(exited.count, 0);
    manager()->popLayer(popup);
    manager()->popLayer(popup);  // no parent any more: ignored
    // The first of the two closes took the count from 1 to 0. Counting the repeat would give -1
    // and post a second exit.
    EXPECT_EQ(manager()->getOpenDialogCount(), 0);
    EXPECT_EQ(exited.count, 1);
}

TEST_F(SceneManagerTest, NoticesArrivingTogetherOpenOneAtATimeEachOnItsOwnBackdropInOrder) {
    // The inner callback copies the text, because it may run long after this call has returned,
    // once the notices ahead have closed. A reference would be dangling by then.
    const auto notice = [this](const std::string& text) {
        manager()->queueNotice([this, text] { manager()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, text, "", false); });
    };
    // The texts of the message boxes on backdrops above the scene.
    const auto onScreen = [this] {
        std::vector<std::string> texts;
        // Goes backdrop by backdrop, so a message box without one is not listed and a text shows
        // up only if its box was opened as a popup.
        for (ShieldingLayer* shield : harness_->findAll<ShieldingLayer>(base)) {
            for (MessageLayer* box : harness_->findAll<MessageLayer>(shield)) texts.push_back(box->getContent());
        }
        return texts;
    };
    notice("first");
    notice("second");
    notice("third");
    EXPECT_EQ(onScreen(), std::vector<std::string>{"first"});
    EXPECT_EQ(harness_->findAll<ShieldingLayer>(base).size(), 1u);
    // No frame has been advanced: the first notice opened inside queueNotice itself, and of the
    // three queued, two are waiting.
    EXPECT_EQ(manager()->getWaitingNoticeCount(), 2u);

    for (const char* next : {"second", "third"}) {
        // The next notice is already on screen when this returns, since no frame runs before the
        // checks.
        manager()->popLayer(manager()->getCurrentDisplayLayer());
        EXPECT_EQ(onScreen(), std::vector<std::string>{next});
        EXPECT_EQ(harness_->findAll<ShieldingLayer>(base).size(), 1u);
        // The next one opens before the last one closes: the count never reaches 0 between them.
        EXPECT_EQ(manager()->getOpenDialogCount(), 1);
        EXPECT_EQ(exited.count, 0);
    }
    manager()->popLayer(manager()->getCurrentDisplayLayer());
    EXPECT_TRUE(onScreen().empty());
    EXPECT_FALSE(manager()->isNoticeOpen());
    // Three notices produce one enter and one exit between them, because the count stayed at 1
    // from the first opening to the last closing.
    EXPECT_EQ(entered.count, 1);
    EXPECT_EQ(exited.count, 1);

    // The queue orders only its notices: another popup opens at once, above the notice.
    notice("fourth");
    notice("fifth");
    s2d::Layer* settings = open(eDisplayLayer_Settings);
    EXPECT_EQ(dynamic_cast<ShieldingLayer*>(settings->getParent())->getParent(), base);
    EXPECT_EQ(onScreen(), std::vector<std::string>{"fourth"});
    // Only closing the open notice moves the queue on. Settings is not that notice, so "fifth"
    // goes on waiting behind "fourth".
    manager()->popLayer(settings);
    EXPECT_EQ(onScreen(), std::vector<std::string>{"fourth"});
}

TEST_F(SceneManagerTest, ANoticeThatBuildsNothingIsPassedOver) {
    // This type opens no popup, so no close will ever follow to move the queue on. The queue has
    // to see that nothing was opened and go to the next notice at once, or "shown" would wait for
    // ever.
    manager()->queueNotice([this] { manager()->pushSceneWithDispalyLayer(eDisplayLayer_None); });
    manager()->queueNotice([this] { manager()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "shown", "", false); });
    auto* box = dynamic_cast<MessageLayer*>(manager()->getCurrentDisplayLayer());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContent(), "shown");
    EXPECT_EQ(manager()->getOpenDialogCount(), 1);
    EXPECT_EQ(manager()->getWaitingNoticeCount(), 0u);
}

TEST_F(SceneManagerTest, NewestBackdropSwallowsTouchesMeantForThePopupBelow) {
    open(eDisplayLayer_GiftBag);
    harness_->advance(0.5);
    const s2d::Vec2 corner = ScreenToolkit::worldCentre(
        dynamic_cast<GiftBagLayer*>(manager()->getCurrentDisplayLayer())->getCloseButton());
    // This tap is the control: it shows that the point really hits the close button. Without it
    // the second half would pass just as well with a point that misses.
    harness_->tap(corner);
    harness_->advanceFrames(1);
    EXPECT_EQ(manager()->getOpenDialogCount(), 0) << "the button closes its popup when nothing covers it";

    open(eDisplayLayer_GiftBag);
    manager()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "above", "", true);
    harness_->tap(corner);
    harness_->advanceFrames(1);
    // The same point now lies under the newer backdrop, which takes the touch, so the button below
    // does not react and both popups stay open.
    EXPECT_EQ(manager()->getOpenDialogCount(), 2);
}

TEST_F(SceneManagerTest, ConversationIsPushedOverACaptureWithoutCountingOrPosting) {
    manager()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(3));
    EXPECT_EQ(manager()->getOpenDialogCount(), 0);
    // The request returns before the new scene is there. The capture and the push need frames to
    // happen, so the running scene is looked at only after these.
    harness_->advanceFrames(3);
    EXPECT_EQ(entered.count, 0);
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    // Has to stop the test on failure: without a push, everything below would be searching the
    // fixture's own scene.
    ASSERT_NE(scene, base);
    EXPECT_EQ(scene, manager()->getScreenshotScene());
    auto* conversation = harness_->findFirst<TutorialLayer>(scene);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->getConversationType(), 3);
    auto* dim = harness_->findFirst<s2d::LayerColor>(scene);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getColor4B(), s2d::Color4B(0, 0, 0, 120));
    auto* picture = capturePicture(scene);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getLocalZOrder(), SceneManager::kCaptureZOrder);
    // The middle of a view of 512 by 768. With the scale below, the picture fills the width: one
    // 1024 wide would get 0.5.
    EXPECT_EQ(picture->getPosition(), s2d::Vec2(256, 384));
    EXPECT_FLOAT_EQ(picture->getScale(), 512.0f / picture->getContentSize().width);
    manager()->popScene();
    // A popped scene gives way on the next frame, so one is run before the check.
    harness_->advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), base);
}

TEST_F(SceneManagerTest, FailedCaptureStillPushesTheConversationOverTheDimLayer) {
    s2d::ScreenCapture::setSucceeds(false);
    // No conversation type is passed here; the story call sets it, and the last check of this test
    // reads it back.
    manager()->pushSceneWithStoryConversation({{"speaker", "line", false}});
    harness_->advanceFrames(3);
    s2d::Scene* scene = s2d::Director::getInstance()->getRunningScene();
    ASSERT_NE(scene, base);
    // The missing picture is all that a failed capture costs: the scene is still pushed and holds
    // its conversation.
    EXPECT_EQ(capturePicture(scene), nullptr);
    auto* conversation = harness_->findFirst<TutorialLayer>(scene);
    ASSERT_NE(conversation, nullptr);
    EXPECT_EQ(conversation->getConversationType(), eConversation_Story);
}

TEST_F(SceneManagerTest, TwoConversationsAskedTogetherPushTwoScenesEachOnce) {
    manager()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(1));
    // Asked before any frame has run, so the first request is still pending. Both have to survive
    // and be pushed in the order asked, which puts 2 on top of 1.
    manager()->pushSceneWithTutorialConversation(static_cast<ConversationTypes>(2));
    harness_->advanceFrames(4);
    auto* top = harness_->findFirst<TutorialLayer>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->getConversationType(), 2);
    manager()->popScene();
    harness_->advanceFrames(1);
    auto* below = harness_->findFirst<TutorialLayer>();
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(below->getConversationType(), 1);
    manager()->popScene();
    harness_->advanceFrames(1);
    // Two pops lead back to the first scene, which shows that two scenes were pushed. A request
    // pushed twice would leave another conversation here.
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), base);
}

TEST(SceneManagerForwardingTest, ForwardsPushPopAndReplaceToTheDirector) {
    s2d::testkit::Harness harness;
    s2d::Scene* base = harness.runScene();
    SceneManager* manager = SceneManager::getInstance();

    s2d::Scene* pushed = s2d::Scene::create();
    manager->pushScene(pushed);
    // The director changes scenes on the next frame, so each step below runs one before looking.
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), pushed);
    // A pushed scene leaves the one below in the stack but stops it; the pop makes that same scene
    // run again.
    EXPECT_FALSE(base->isRunning());

    manager->popScene();
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), base);
    EXPECT_TRUE(base->isRunning());

    s2d::Scene* replacement = s2d::Scene::create();
    // Unlike a push, this takes the place of the running scene instead of stacking above it.
    manager->replaceScene(replacement);
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), replacement);
}

}  // namespace
