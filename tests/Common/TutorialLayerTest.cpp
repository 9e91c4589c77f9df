/*
 * Runs tutorial conversations in a scene pushed over a base scene and checks what their end brings
 * about: the new tutorial counter, the highlight request posted and the return to the base scene.
 * The fixture keeps the base scene to compare with and a recorder that collects the posts. Most
 * conversations here are empty and pop by themselves, while the kowtow step waits for its confirm
 * button and the story line for a tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/ConversationFixture.h"
#include "Common/GameScale.h"
#include "Common/TutorialLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"

namespace {

using namespace s2d;

// Records the tutorial highlight requests posted.
class PostRecorder : public Ref {
public:
    PostRecorder() {
        for (const char* name : {"SHIELD_BUBING", "SHIELD_UPG_GENERAL", "SHIELD_XUZHOU", "SHIELD_CALLINMINISTER",
                                 "SHIELD_SECONDBATTLE"}) {
            // The callback ignores its argument, so it keeps the name it was registered for.
            // Capturing the pointer by value is enough, as it leads to a string literal that
            // outlives the recorder.
            NotificationCenter::getInstance()->addObserver(this, [this, name](Ref*) { posts.emplace_back(name); }, name);
        }
    }
    // The callbacks hold this object's address, so they must be gone before it is.
    ~PostRecorder() override { NotificationCenter::getInstance()->removeAllObservers(this); }
    std::vector<std::string> posts;
};

class TutorialLayerTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        // Taken before anything is pushed, since popped() compares the running scene with it.
        base_ = h_->scene();
        posts_ = new PostRecorder();
    }
    void TearDown() override {
        // Gives back the reference that new made, before the base fixture takes down what it set
        // up.
        posts_->release();
        ConversationTest::TearDown();
    }
    // Pushes the layer in a scene of its own over the base scene, as the dispatcher does.
    void push(TutorialLayer* layer) {
        Scene* scene = Scene::create();
        scene->addChild(layer);
        Director::getInstance()->pushScene(scene);
        h_->advanceFrames(1);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_EQ(Director::getInstance()->getRunningScene(), scene);
    }
    bool popped() const { return Director::getInstance()->getRunningScene() == base_; }

    Scene* base_ = nullptr;
    PostRecorder* posts_ = nullptr;
};

// Each row starts from a counter of 5. Type 0 ends at 1 and type 4 at 9, so the counter is set to
// the step's own value rather than counted up; types such as 6 and 17 leave it at 5. Type 3 is not
// in the table because it does not pop by itself; the kowtow tests below cover it.
TEST_F(TutorialLayerTest, EachConversationEndMovesTheCounterAndPostsByTheTableThenPops) {
    struct Case {
        int type;
        int counter;
        const char* post;
    };
    const Case cases[] = {
        {0, 1, nullptr},   {1, 3, nullptr},   {2, 5, nullptr},  {4, 9, "SHIELD_BUBING"},
        {5, 11, nullptr},  {6, 5, nullptr},   {7, 5, nullptr},  {8, 5, nullptr},
        {9, 5, nullptr},   {10, 16, nullptr}, {11, 17, nullptr}, {12, 18, nullptr},
        {13, 20, nullptr}, {14, 21, nullptr}, {15, 22, nullptr}, {16, 23, nullptr},
        {17, 5, nullptr},  {18, 5, nullptr},  {19, 5, nullptr},  {20, 24, "SHIELD_UPG_GENERAL"},
        {21, 25, "SHIELD_UPG_GENERAL"},       {22, 26, nullptr}, {23, 5, nullptr},
    };
    for (const Case& c : cases) {
        archive_->setTutorialCount(5);
        // The pause, the cooldown and the recorded posts are put back for each row, so that a
        // change seen below comes from this conversation and not from the row before.
        AssetsBattle::getInstance()->setIsPauseFighting(true);
        *AssetsTimer::getInstance()->getPreferentialCooldownRemainTimes() = 0;
        posts_->posts.clear();
        // A story conversation is made from its lines instead of a type; an empty list lets it end
        // as quickly as the others.
        TutorialLayer* layer = c.type == eConversation_Story
                                   ? TutorialLayer::create(std::vector<StorylineConversationData>{})
                                   : TutorialLayer::create(static_cast<ConversationTypes>(c.type));
        ASSERT_NE(layer, nullptr) << c.type;
        EXPECT_EQ(layer->getConversationType(), c.type);
        push(layer);
        // No dialogue is loaded: every conversation is empty and ends after the first slide.
        h_->advance(0.2);
        EXPECT_EQ(archive_->getTutorialCount(), c.counter) << c.type;
        EXPECT_EQ(posts_->posts, c.post ? std::vector<std::string>{c.post} : std::vector<std::string>{}) << c.type;
        // Type 19 is the row that lifts the pause, and type 22 the one that starts the cooldown;
        // the rest must leave both alone.
        EXPECT_EQ(AssetsBattle::getInstance()->getIsPauseFighting(), c.type != 19) << c.type;
        EXPECT_EQ(*AssetsTimer::getInstance()->getPreferentialCooldownRemainTimes() > 0, c.type == 22) << c.type;
        // The effects are checked first and the scene a frame later, by when the pop has taken
        // effect.
        h_->advanceFrames(1);
        EXPECT_TRUE(popped()) << c.type;
    }
}

TEST_F(TutorialLayerTest, KowtowStepHoldsTheScreenWithItsInstructionUntilConfirmed) {
    const float savedScale = g_IMAGE_SCALE;
    g_IMAGE_SCALE = 0.5f;
    // Set before the layer is created, because the positions checked below follow from the frame's
    // size: x 200 is half of 400, and the heights 132 and 44 are 0.66 and 0.22 of 200.
    frames_->setSize("ui_tutorial_frame.png", Size(400, 200));
    archive_->setTutorialCount(7);
    TutorialLayer* layer = TutorialLayer::create(static_cast<ConversationTypes>(3));
    ASSERT_NE(layer, nullptr);
    Sprite* frame = layer->getInstructionFrame();
    EXPECT_EQ(frame->getPosition(), Vec2(320, 720));
    EXPECT_FLOAT_EQ(frame->getScale(), 0.5f);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(layer->getScreenDim()->isVisible());
    EXPECT_EQ(layer->getScreenDim()->getColor4B(), Color4B(0, 0, 0, 37));
    EXPECT_EQ(layer->getInstructionLabel()->getPosition(), Vec2(200, 132));
    EXPECT_EQ(layer->getInstructionLabel()->getColor(), Color3B(86, 61, 15));
    auto* menu = h_->findFirst<Menu>(frame);
    ASSERT_NE(menu, nullptr);
    MenuItem* confirm = dynamic_cast<MenuItem*>(menu->getChildren().at(0));
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getPosition(), Vec2(200, 44));
    push(layer);

    h_->advance(0.2);
    // The counter moves from 7 to 8 when the conversation ends, not when the button is tapped; it
    // is still 8 after the pop.
    EXPECT_EQ(archive_->getTutorialCount(), 8);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(layer->getScreenDim()->isVisible());
    EXPECT_EQ(layer->getInstructionLabel()->getString(), "磕头50次");
    // The frame has just begun to fade in, and is fully opaque 0.21 seconds later.
    EXPECT_LT(frame->getOpacity(), 30);
    h_->advance(0.21);
    EXPECT_EQ(frame->getOpacity(), 255);
    // Two more seconds without a tap must not end the step.
    h_->advance(2.0);
    EXPECT_FALSE(popped());

    EXPECT_TRUE(audio_->audio().calls("playEffect").empty());
    // The button's position is relative to its menu, while a tap is given in world coordinates, so
    // the menu converts it.
    h_->tap(confirm->getParent()->convertToWorldSpace(confirm->getPosition()));
    ASSERT_EQ(audio_->audio().calls("playEffect").size(), 1u);
    EXPECT_EQ(audio_->audio().effectFile(audio_->audio().calls("playEffect")[0].id), "se_button_tap.mp3");
    // The tap asks for the pop, but the scene changes with the next frame.
    EXPECT_FALSE(popped());
    h_->advanceFrames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(archive_->getTutorialCount(), 8);
    g_IMAGE_SCALE = savedScale;
}

// The layer is still on screen when the second tap arrives, because the pop waits for the next
// frame. If that tap asked for a pop as well, the base scene would go too; a single sound shows
// that it did nothing.
TEST_F(TutorialLayerTest, TwoConfirmTapsInOneFramePopOnlyTheConversationScene) {
    archive_->setTutorialCount(7);
    TutorialLayer* layer = TutorialLayer::create(static_cast<ConversationTypes>(3));
    ASSERT_NE(layer, nullptr);
    auto* menu = h_->findFirst<Menu>(layer->getInstructionFrame());
    ASSERT_NE(menu, nullptr);
    MenuItem* confirm = dynamic_cast<MenuItem*>(menu->getChildren().at(0));
    ASSERT_NE(confirm, nullptr);
    push(layer);
    h_->advance(0.5);
    ASSERT_TRUE(layer->getInstructionFrame()->isVisible());

    const Vec2 where = confirm->getParent()->convertToWorldSpace(confirm->getPosition());
    h_->tap(where);
    h_->tap(where);
    h_->advanceFrames(2);
    EXPECT_TRUE(popped());
    EXPECT_EQ(audio_->audio().calls("playEffect").size(), 1u);
}

TEST_F(TutorialLayerTest, StoryConversationPopsWhenItsLastLineIsReadAndLeavesTheCounter) {
    MyGeneralOverviewData guanyu;
    guanyu.name = "关羽";
    guanyu.portrait = "face_guanyu";
    // The one general known to the game has the name of the line's speaker, so the line can find
    // its portrait.
    GeneralDataHelper::getInstance()->getAllMyGeneralOverviewData() = {guanyu};
    archive_->setTutorialCount(12);
    TutorialLayer* layer = TutorialLayer::create(std::vector<StorylineConversationData>{{"关羽", "ab", true}});
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getConversationType(), eConversation_Story);
    push(layer);
    EXPECT_EQ(layer->getConversationView()->getPosition(), Vec2(320, 480));
    // Time enough to show the two letters of the line; even then the conversation waits for the
    // reader.
    h_->advance(0.4 + 0.3);
    EXPECT_FALSE(popped());
    // A tap near the corner will do: the reader need not hit the conversation itself.
    h_->tap(Vec2(10, 10));
    h_->advanceFrames(1);
    EXPECT_TRUE(popped());
    EXPECT_EQ(archive_->getTutorialCount(), 12);
    EXPECT_TRUE(posts_->posts.empty());
}

}  // namespace
