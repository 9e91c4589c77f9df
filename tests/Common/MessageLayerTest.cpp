/*
 * Opens the message box, settings and help popups, presses their buttons by calling the toggle
 * methods, and checks the archive, balances, sounds, notifications and dialog count that result.
 * Boxes whose texts alone matter are made with create(); those whose buttons are pressed are
 * pushed through SceneManager and fetched again with top<T>(). Both suites are aliases of
 * PopupTest, which supplies the archive, a recording audio engine, an in-process Java bridge and a
 * running scene. getOpenDialogCount() tells whether a press closed its popup or put another one on
 * top.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/AtlasFrameSizes.h"
#include "Common/GameScale.h"
#include "Common/HelpLayer.h"
#include "Common/MessageLayer.h"
#include "Common/SceneManager.h"
#include "Common/SettingLayer.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Store/DiamondsExchangeLayer.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/SdkJournal.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

class PopupTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        audio = std::make_shared<s2d::RecordingAudioEngine>();
        s2d::AudioEngine::setInstance(audio);
        bridge = std::make_shared<phone::InProcessJavaBridge>();
        phone::setJavaBridge(bridge);
        // Comes last, so the recording engine and the bridge are already in place when the scene
        // starts.
        harness.runScene();
    }
    void TearDown() override {
        // Closes whatever a test left open, topmost first. closeTop() returning false ends the
        // loop, so a dialog that cannot be popped does not hang the teardown.
        while (SceneManager::getInstance()->getOpenDialogCount() > 0 && closeTop()) {
        }
        // The popups are closed before the bridge and the audio engine are withdrawn, and the
        // archive goes last because the others may use it.
        phone::setJavaBridge(nullptr);
        s2d::AudioEngine::setInstance(nullptr);
        ArchiveTest::TearDown();
    }
    bool closeTop() {
        auto* layer = SceneManager::getInstance()->getCurrentDisplayLayer();
        // A layer that is missing or no longer attached to a parent is not popped; false tells the
        // caller that nothing was closed.
        if (layer == nullptr || layer->getParent() == nullptr) return false;
        SceneManager::getInstance()->popLayer(layer);
        return true;
    }
    template <class T>
    T* top() const {
        // Null when the current layer is of another type, or when there is none, since
        // dynamic_cast passes a null pointer through.
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    int tapSounds() const {
        int count = 0;
        // The comparison counts as 0 or 1, so effects other than the button tap add nothing.
        for (const auto& call : audio->calls("playEffect")) count += call.file == "se_button_tap.mp3";
        return count;
    }

    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    // Held here as well as installed globally, so tests can read what was played and set the
    // bridge's answers.
    std::shared_ptr<s2d::RecordingAudioEngine> audio;
    std::shared_ptr<phone::InProcessJavaBridge> bridge;
};

using MessageLayerTest = PopupTest;

TEST_F(MessageLayerTest, HideCloseShowsOnlyTheConfirmButton) {
    for (bool hide : {true, false}) {
        auto* box = MessageLayer::create("text", "title", hide);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->isCloseButtonShown(), !hide);
    }
}

TEST_F(MessageLayerTest, FixedKindsCarryTheirTextsAndCloseButtons) {
    // Kind 0 is the one box here without a close button; it can be left through confirm alone.
    const struct {
        int kind;
        const char* message;
        bool close;
    } cases[] = {{0, "恭喜获得城池！", false}, {1, "金币不足！", true}, {2, "元宝不足！", true},
                 {3, "主公您确定要斩杀此美人吗？", true}};
    for (const auto& c : cases) {
        auto* box = MessageLayer::create(static_cast<MSG_TYPES>(c.kind));
        EXPECT_EQ(box->getContent(), c.message);
        EXPECT_EQ(box->getTitle(), "友情提示");
        EXPECT_EQ(box->isCloseButtonShown(), c.close);
    }
}

TEST_F(MessageLayerTest, SurpriseGiftMessageFollowsTheGiftLevel) {
    // Level n gives 2(n + 1) diamonds and 2000(n + 1) coins: level 2 makes 6 and 6000. Levels
    // start at 0, so level 4 is the fifth gift.
    const struct {
        int level;
        const char* message;
    } cases[] = {{0, "获得：元宝x2,金币x2000"}, {2, "获得：元宝x6,金币x6000"}, {4, "获得：元宝x10,金币x10000"}};
    for (const auto& c : cases) {
        // Set before the box is made, because its text depends on the level.
        archive_->setSurpriseGiftLevel(c.level);
        auto* box = MessageLayer::create(eMsgType_4);
        EXPECT_EQ(box->getContent(), c.message);
        EXPECT_EQ(box->getTitle(), "惊喜礼包");
    }
    // Level 5 lies past the last gift and yields nothing.
    EXPECT_EQ(MessageLayer::getFreeReward(5), std::make_pair(0, 0));
}

TEST_F(MessageLayerTest, FifthSurpriseGiftGrantsTenDiamondsAndTenThousandCoinsAndCloses) {
    archive_->setSurpriseGiftLevel(4);
    // Read before the press, so the checks are on the difference and do not depend on the starting
    // balance.
    const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    // The journal is shared, so entries from earlier work are dropped; otherwise the count of one
    // below could not hold.
    phone::SdkJournal::getInstance()->clear();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, eMsgType_4);
    top<MessageLayer>()->toggleSureButton(nullptr);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds + BigInteger(10));
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins + BigInteger(10000));
    EXPECT_EQ(archive_->getSurpriseGiftLevel(), 5);
    const auto events = phone::SdkJournal::getInstance()->entriesOf("DataEye", "event");
    ASSERT_EQ(events.size(), 1u);
    // The event names the level the gift was given at, 4, although the archive has moved on to 5
    // by now.
    EXPECT_EQ(events[0].args, (std::vector<std::string>{"首页礼包免费元宝", "4"}));
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    EXPECT_EQ(tapSounds(), 1);
}

// The gift and the level it moves on to are one step: when its commit fails neither is stored
// and the balances stay.
TEST_F(MessageLayerTest, ASurpriseGiftWhoseCommitFailsStoresNoneOfItsStep) {
    archive_->setSurpriseGiftLevel(4);
    // Puts level 4 and the balances into the database, so the values read next are what a failed
    // step must leave behind.
    archive_->save();
    const auto stored = [](const char* key) { return GameDatabase::getInstance()->getValueForKeyFromGameA(key, "<none>"); };
    const std::string diamondsStored = stored("kCurrentDiamond");
    const std::string coinsStored = stored("kCurrentCoins");
    const BigInteger diamonds = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, eMsgType_4);
    // rfind(text, 0) == 0 means "starts with". Other statements pass, so the step's writes are
    // made and it is the commit that fails.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    top<MessageLayer>()->toggleSureButton(nullptr);
    // The hook is global, so it is taken off before the teardown, which may need to commit.
    GameDatabase::setArchiveFaultHook(nullptr);
    EXPECT_EQ(stored("SurpriseGiftLevel"), "4");
    EXPECT_EQ(stored("kCurrentDiamond"), diamondsStored);
    EXPECT_EQ(stored("kCurrentCoins"), coinsStored);
    // The values in memory have to fall back as well, not just the stored ones, or a later save
    // would write the gift after all.
    EXPECT_EQ(archive_->getSurpriseGiftLevel(), 4);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber(), diamonds);
    EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
}

TEST_F(MessageLayerTest, DiamondShortageConfirmOpensTheShortagePopupBeforeClosing) {
    int exits = 0;
    // The node serves as the key under which the callback is registered, so that
    // removeAllObservers can find it again.
    auto* observer = s2d::Node::create();
    s2d::NotificationCenter::getInstance()->addObserver(observer, [&](s2d::Ref*) { ++exits; }, "NC_ONEXIT_NEWLAYER");
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, static_cast<MSG_TYPES>(2));
    top<MessageLayer>()->toggleSureButton(nullptr);
    // The shortage popup opens before the box closes, so there is no moment without a dialog and
    // no exit notification. Closing first would raise this count.
    EXPECT_EQ(exits, 0);
    // The one dialog left is the shortage popup; the message box is gone.
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 1);
    EXPECT_NE(harness.findFirst<DiamondsExchangeLayer>(), nullptr);
    EXPECT_EQ(harness.findFirst<MessageLayer>(), nullptr);
    // The callback holds a reference to the local counter, so it has to be removed before the test
    // returns.
    s2d::NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(MessageLayerTest, KillHaremConfirmPostsItsNotification) {
    int posts = 0;
    auto* observer = s2d::Node::create();
    s2d::NotificationCenter::getInstance()->addObserver(observer, [&](s2d::Ref*) { ++posts; }, "NC_Kill_Harem");
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, static_cast<MSG_TYPES>(3));
    top<MessageLayer>()->toggleSureButton(nullptr);
    // Confirming only announces the choice; whoever listens for the notification acts on it. One
    // press gives one post.
    EXPECT_EQ(posts, 1);
    s2d::NotificationCenter::getInstance()->removeAllObservers(observer);
}

TEST_F(MessageLayerTest, PanelPopsInToTheImageScaleOnFirstEntry) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "text", "title", false);
    auto* panel = harness.findFirst<s2d::Scale9Sprite>(top<MessageLayer>());
    ASSERT_NE(panel, nullptr);
    // No time has passed since the push, so the pop-in still stands at its start. After 0.32 s it
    // has reached its final scale.
    EXPECT_EQ(panel->getScale(), 0.0f);
    harness.advance(0.32);
    EXPECT_FLOAT_EQ(panel->getScale(), g_IMAGE_SCALE);
}

TEST_F(MessageLayerTest, CloseButtonPlaysTheTapAndCloses) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MessageBox, "text", "title", false);
    top<MessageLayer>()->toggleCloseButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    // One sound for one press: the button plays the tap itself, and closing adds no second one.
    EXPECT_EQ(tapSounds(), 1);
}

using SettingLayerTest = PopupTest;

TEST_F(SettingLayerTest, MusicSwitchShowsTheStoredFlagAndStoresTheNewOne) {
    archive_->setEnableMusic(false);
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    auto* settings = top<SettingLayer>();
    ASSERT_NE(settings, nullptr);
    // Index 1 is the "off" face and 0 the "on" face: music was stored as off, while effects are
    // still on.
    EXPECT_EQ(settings->getMusicSwitch()->getSelectedIndex(), 1u);
    EXPECT_EQ(settings->getEffectSwitch()->getSelectedIndex(), 0u);
    // Works like a tap: the switch moves to its other face and then runs its callback, which
    // stores the flag and sets the volume.
    settings->getMusicSwitch()->activate();
    EXPECT_EQ(settings->getMusicSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(archive_->getEnableMusic());
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 1.0f);
    settings->getEffectSwitch()->activate();
    EXPECT_FALSE(archive_->getEnableEffect());
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
    // Unlike the popups' buttons, the two switches make no tap sound.
    EXPECT_EQ(tapSounds(), 0);
}

// With the packaged pictures' sizes, each switch and the word that names it lie inside the box.
TEST_F(SettingLayerTest, EachSwitchAndItsWordLieInsideTheSwitchBox) {
    const std::map<std::string, s2d::Size> sizes = atlasFrameSizes();
    s2d::testkit::ScopedPlaceholderFrames frames;
    // Layout depends on picture sizes, so the placeholders take the packaged ones before the popup
    // is built. sizes.at() throws on a missing name, so the test fails rather than measure a wrong
    // size.
    for (const char* frame : {"ui_zhanting_kuang.png", "ui_zhanting_on.png", "ui_zhanting_off.png"})
        frames.setSize(frame, sizes.at(frame));
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    // Measuring waits until the pop-in is over, when the panel has its final scale.
    harness.advance(0.4);  // popped in
    auto* settings = top<SettingLayer>();
    ASSERT_NE(settings, nullptr);
    // The box is two levels above the switch, so a change in how the switches are nested has to be
    // followed here.
    const s2d::Node* box = settings->getMusicSwitch()->getParent()->getParent();
    const s2d::Rect inside(s2d::Vec2::ZERO, box->getContentSize());
    // getBoundingBox() is in the parent's coordinates. Both corners go to world space and back
    // into the box's, so nodes with different parents can be compared. Two corners suffice as long
    // as nothing is rotated.
    const auto inBox = [box](const s2d::Node* node) {
        const s2d::Rect r = node->getBoundingBox();
        const s2d::Node* parent = node->getParent();
        const s2d::Vec2 low = box->convertToNodeSpace(parent->convertToWorldSpace(r.origin));
        const s2d::Vec2 high = box->convertToNodeSpace(parent->convertToWorldSpace(s2d::Vec2(r.getMaxX(), r.getMaxY())));
        return s2d::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    for (const auto& [item, word] : {std::pair{settings->getMusicSwitch(), "音乐"}, std::pair{settings->getEffectSwitch(), "音效"}}) {
        SCOPED_TRACE(word);
        const s2d::Label* label = nullptr;
        // The word is a direct child of the box and is recognised by its text, as it has no
        // accessor of its own.
        for (const s2d::Node* child : box->getChildren()) {
            const auto* text = dynamic_cast<const s2d::Label*>(child);
            if (text != nullptr && text->getString() == word) label = text;
        }
        ASSERT_NE(label, nullptr);
        for (const s2d::Rect& r : {inBox(item), inBox(label)}) {
            EXPECT_GE(r.getMinX(), inside.getMinX());
            EXPECT_GE(r.getMinY(), inside.getMinY());
            EXPECT_LE(r.getMaxX(), inside.getMaxX());
            EXPECT_LE(r.getMaxY(), inside.getMaxY());
        }
        // The word has to end before its switch begins, so the two do not overlap.
        EXPECT_LT(inBox(label).getMaxX(), inBox(item).getMinX());
    }
    // The popup is closed and a frame run while the placeholder frames still exist; they go when
    // the test returns, ahead of TearDown.
    closeTop();
    harness.advanceFrames(1);
}

TEST_F(SettingLayerTest, StoreChannelDecidesMoreGamesAndTheHelpContent) {
    for (bool eGame : {false, true}) {
        SCOPED_TRACE(eGame);
        // Set before the popups open, because what they show depends on the answer.
        bridge->setBooleanAnswer("isCurrentPlatFormEGame3", eGame);
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
        EXPECT_EQ(top<SettingLayer>()->getMoreGameButton()->isVisible(), eGame);
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Help);
        auto* help = top<HelpLayer>();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->getServicePicture()->isVisible(), !eGame);
        EXPECT_EQ(help->getRightsNotice()->isVisible(), eGame);
        // Help first, then the settings beneath it, so the second round starts with nothing open.
        closeTop();
        closeTop();
    }
}

TEST_F(SettingLayerTest, HelpStacksAboveTheSettingsAndClosingItReturnsToThem) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    auto* settings = top<SettingLayer>();
    settings->toggleHelpButton(nullptr);
    auto* help = top<HelpLayer>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 2);
    help->toggleCloseButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 1);
    // The same pointer as before: the settings stayed open under the help and were not built
    // again.
    EXPECT_EQ(harness.findFirst<SettingLayer>(), settings);
    // One tap for opening the help and one for closing it.
    EXPECT_EQ(tapSounds(), 2);
}

TEST_F(SettingLayerTest, MoreGamesAsksTheActivityAndGiftCodeOpensItsPopup) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_Settings);
    auto* settings = top<SettingLayer>();
    settings->toggleMoreGameButton(nullptr);
    // This button just calls the activity and opens no popup, so the count of two below is the
    // settings and the gift code popup.
    EXPECT_EQ(bridge->count("viewMoreGames"), 1u);
    settings->toggleGiftGameButton(nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentDisplayLayer()->getTypeName(), "ExchangeLayer");
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 2);
}

}  // namespace
