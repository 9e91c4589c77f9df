/*
 * Tests the pointing finger with its hint text, and the spotlight that dims the screen around a
 * target and filters touches. Finger tests build the sprite alone over placeholder pictures of
 * known size and check its layout. Spotlight tests put it above a node that counts touches,
 * advance time through the zoom, and tap inside and outside the target to see what gets through.
 * The last tests cover hints that close their popup, first under a plain node and then through the
 * scene dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Label.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// These sizes feed both the placeholder pictures and the expected positions, so the layout can be
// computed without the real images.
constexpr float kFingerW = 60.0f;
constexpr float kFingerH = 90.0f;
constexpr float kBoxW = 50.0f;

std::map<std::string, Size> pictureSizes() {
    return {{"ui_dialog_shouzhi_right.png", Size(kFingerW, kFingerH)},
            {"ui_dialog_shouzhi_left.png", Size(kFingerW, kFingerH)},
            {"ui_dialog_shouzhi_up.png", Size(kFingerW, kFingerH)},
            {"ui_dialog_shouzhi_kuang.png", Size(kBoxW, 30)}};
}

TEST(FingerSpriteTest, EachDirectionShowsItsFingerPictureUnderTag1000) {
    Harness h;
    ScopedPlaceholderFrames frames(pictureSizes());
    const std::pair<FingerSprite::FingerDirection, const char*> cases[] = {
        {FingerSprite::eFingerDirection_Right, "ui_dialog_shouzhi_right.png"},
        {FingerSprite::eFingerDirection_Left, "ui_dialog_shouzhi_left.png"},
        {FingerSprite::eFingerDirection_Up, "ui_dialog_shouzhi_up.png"},
    };
    for (const auto& [direction, frame] : cases) {
        FingerSprite* finger = FingerSprite::create(direction, "5", FingerSprite::eHintAlignment_Centre);
        ASSERT_NE(finger, nullptr) << frame;
        auto* image = dynamic_cast<Sprite*>(finger->getChildByTag(FingerSprite::kFingerImageTag));
        ASSERT_NE(image, nullptr) << frame;
        EXPECT_EQ(image->getSpriteFrameName(), frame);
        EXPECT_EQ(image->getAnchorPoint(), Vec2(0.1f, 0.0f));
        // The finger node itself has no size; the picture is a child, so layout has to be measured
        // on the image.
        EXPECT_EQ(finger->getContentSize(), Size(0, 0));
    }
}

TEST(FingerSpriteTest, DirectionOutsideTheThreeGivesNull) {
    Harness h;
    ScopedPlaceholderFrames frames(pictureSizes());
    // The casts carry values that the enum does not name into create, which must return null and
    // not a finger without a picture.
    for (int direction : {-1, 3, 7}) {
        EXPECT_EQ(FingerSprite::create(static_cast<FingerSprite::FingerDirection>(direction), "5",
                                       FingerSprite::eHintAlignment_Centre),
                  nullptr)
            << direction;
    }
}

TEST(FingerSpriteTest, HintBoxIsOneAndAThirdTimesTheShownTextAndSitsOnTheFingerByAlignment) {
    Harness h;
    ScopedPlaceholderFrames frames(pictureSizes());
    struct Case {
        int alignment;
        Vec2 anchor;
        Vec2 position;
    };
    // Alignments 0 to 2 place the hint at the left, right and middle of the finger's top edge. The
    // unknown value 9 is placed like 2, at x = 60 / 2 = 30 and y = 90.
    const Case cases[] = {
        {0, Vec2(0, 0), Vec2(0, kFingerH)},
        {1, Vec2(1, 0), Vec2(kFingerW, kFingerH)},
        {2, Vec2(0.5f, 0), Vec2(kFingerW / 2, kFingerH)},
        {9, Vec2(0.5f, 0), Vec2(kFingerW / 2, kFingerH)},
    };
    // The scale is a global, so it is set before the fingers are created and put back after the
    // loop. A value other than 1 shows that it really reaches the finger.
    const float savedScale = g_IMAGE_SCALE;
    g_IMAGE_SCALE = 1.5f;
    for (const Case& c : cases) {
        FingerSprite* finger = FingerSprite::create(FingerSprite::eFingerDirection_Up, "tap here",
                                                    static_cast<FingerSprite::HintAlignment>(c.alignment));
        ASSERT_NE(finger, nullptr);
        Sprite* image = finger->getFingerImage();
        Label* label = finger->getHintLabel();
        Sprite* box = nullptr;
        // The image holds the label and the box, so the box is found as the child that is not the
        // label.
        for (Node* child : image->getChildren()) {
            if (child != label) box = dynamic_cast<Sprite*>(child);
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(label->getParent(), image);
        EXPECT_EQ(label->getString(), "tap here");
        EXPECT_TRUE(label->isBitmapFont());
        EXPECT_FLOAT_EQ(label->getScale(), 0.8f);
        ASSERT_GT(label->getContentSize().width, 0.0f);
        // The label's content width is unscaled. A label 100 wide shows at 80, so its box must be
        // 80 × 1.3 = 104 wide, a scale of 2.08 on the 50-wide picture.
        EXPECT_FLOAT_EQ(box->getScaleX() * kBoxW, label->getContentSize().width * 0.8f * 1.3f);
        EXPECT_FLOAT_EQ(box->getScaleY(), 1.0f);
        EXPECT_EQ(box->getAnchorPoint(), c.anchor) << c.alignment;
        EXPECT_EQ(box->getPosition(), c.position) << c.alignment;
        EXPECT_EQ(label->getAnchorPoint(), c.anchor) << c.alignment;
        EXPECT_EQ(label->getPosition(), c.position) << c.alignment;
        EXPECT_FLOAT_EQ(finger->getScale(), 1.5f);
    }
    g_IMAGE_SCALE = savedScale;
}

TEST(FingerSpriteTest, EmptyHintShowsABoxOfWidthZero) {
    Harness h;
    ScopedPlaceholderFrames frames(pictureSizes());
    FingerSprite* finger = FingerSprite::create(FingerSprite::eFingerDirection_Left, "", FingerSprite::eHintAlignment_Left);
    ASSERT_NE(finger, nullptr);
    for (Node* child : finger->getFingerImage()->getChildren()) {
        if (child != finger->getHintLabel()) {
            // An empty text has width 0, which makes the horizontal scale 0; the box stays a child
            // of the image but covers nothing.
            EXPECT_FLOAT_EQ(child->getScaleX(), 0.0f);
        }
    }
}

// A control beneath the spotlight that counts the touches reaching it.
class Beneath : public Node {
public:
    static Beneath* create() { return s2d::create<Beneath>(); }
    bool init() override {
        if (!Node::init()) return false;
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch*, Event*) {
            // Counts without checking the position, so a tap anywhere on the screen registers
            // unless something above swallows it.
            ++touches;
            return true;
        };
        // Scene-graph priority offers a touch to nodes drawn on top first, so a spotlight added
        // later can hold it back from this node.
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
    int touches = 0;
};

// Sets up an archive, a 640 x 960 window, the placeholder pictures and a running scene with the
// touch counter at the bottom. The raw scene and counter pointers are owned by the scene graph and
// must not be used once the harness is gone.
class ShieldLayerTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        h_ = std::make_unique<Harness>(Size(640, 960));
        frames_ = std::make_unique<ScopedPlaceholderFrames>(pictureSizes());
        scene_ = h_->runScene();
        beneath_ = Beneath::create();
        scene_->addChild(beneath_);
    }
    void TearDown() override {
        // Released in reverse order of creation: the frames while the harness still lives, and the
        // archive's own teardown last.
        frames_.reset();
        h_.reset();
        ArchiveTest::TearDown();
    }
    // Adds the spotlight after the counter, which puts it above and gives it the touches first. By
    // default it stays open when its target is tapped.
    ShieldLayer* open(const Vec2& centre, const Size& size, bool keepOpen = true,
                      FingerSprite::FingerDirection direction = FingerSprite::eFingerDirection_Up) {
        ShieldLayer* shield =
            ShieldLayer::create(centre, size, direction, "5", FingerSprite::eHintAlignment_Centre, keepOpen);
        scene_->addChild(shield);
        return shield;
    }
    // Whether a tap at the point reached the control beneath.
    bool passes(const Vec2& point) {
        // Compares the count before and after the tap, so the helper can be called repeatedly
        // without resetting the counter.
        const int before = beneath_->touches;
        h_->tap(point);
        return beneath_->touches > before;
    }

    std::unique_ptr<Harness> h_;
    std::unique_ptr<ScopedPlaceholderFrames> frames_;
    Scene* scene_ = nullptr;
    Beneath* beneath_ = nullptr;
};

TEST_F(ShieldLayerTest, TouchesPassWhileTheHoleClosesInThenOnlyTheUnscaledTargetLetsThemThrough) {
    ShieldLayer* shield = open(Vec2(100, 200), Size(80, 40));
    // The zoom starts at 2 × 960 / 40 = 48. The hole is then 1920 high, reaching 960 above and
    // below its centre, so it covers the full height of the window wherever in it the target lies.
    EXPECT_FLOAT_EQ(shield->getHole()->getScale(), 2.0f * (960.0f / 40.0f));
    EXPECT_TRUE(passes(Vec2(500, 800)));
    // The zoom is still running at 0.34 s, so even a tap far from the target passes; the next step
    // reaches 0.35 s, where filtering begins.
    h_->advance(0.34);
    EXPECT_TRUE(passes(Vec2(500, 800)));
    EXPECT_TRUE(passes(Vec2(100, 200)));

    h_->advance(0.01);
    EXPECT_FLOAT_EQ(shield->getHole()->getScale(), 1.0f);
    EXPECT_FALSE(passes(Vec2(500, 800)));
    EXPECT_TRUE(passes(Vec2(100, 200)));
    // The target spans x 60 to 140 and y 180 to 220, so this point lies just inside its corner.
    EXPECT_TRUE(passes(Vec2(138, 218)));

    h_->advance(0.5);
    // At scale 1.15 the hole reaches x = 100 + 46 and y = 200 + 23, so it covers 145 and 222 while
    // the target ends at 140 and 220. Without this check, the blocked taps below could simply have
    // missed the hole.
    ASSERT_GT(shield->getHole()->getScale(), 1.15f);
    // Inside the pulsing hole but outside the target.
    EXPECT_FALSE(passes(Vec2(145, 200)));
    EXPECT_FALSE(passes(Vec2(100, 222)));
    EXPECT_TRUE(passes(Vec2(61, 181)));
    EXPECT_NE(shield->getParent(), nullptr);
}

TEST_F(ShieldLayerTest, DumpNamesTheHoleInWorldSpaceAndWhenItTakesTouches) {
    // A host moved so that the spotlight's own origin is not the window's.
    Node* host = Node::create();
    host->setPosition(30, 40);
    scene_->addChild(host);
    ShieldLayer* shield =
        ShieldLayer::create(Vec2(100, 200), Size(80, 40), FingerSprite::eFingerDirection_Up, "5", FingerSprite::eHintAlignment_Centre, true);
    host->addChild(shield);
    // The centre (100, 200) moved by the host's (30, 40) is (130, 240); less half of 80 x 40, the
    // corner is (90, 220). The text gives the unscaled target even while the hole is still
    // zooming.
    EXPECT_EQ(shield->describeContent(), "hole=(90,220,80,40)");
    h_->advance(ShieldLayer::kZoomDuration + 0.01);
    // The word "live" is added once the zoom has ended and touches are being filtered.
    EXPECT_EQ(shield->describeContent(), "hole=(90,220,80,40) live");
}

TEST_F(ShieldLayerTest, HoleDimAndTouchAreaAreBuiltOverTheTarget) {
    ShieldLayer* shield = open(Vec2(100, 200), Size(80, 40));
    // An inverted clip draws its children everywhere except where the stencil is. The dim must
    // therefore be the clip's child and the hole its stencil, or the target would not stay bright.
    auto* clip = dynamic_cast<ClippingNode*>(shield->getDim()->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->getStencil(), shield->getHole());
    EXPECT_TRUE(clip->isInverted());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.0f);
    EXPECT_EQ(shield->getDim()->getColor4B(), Color4B(0, 0, 0, 125));
    EXPECT_EQ(shield->getDim()->getContentSize(), Size(640, 960));
    for (Sprite* rect : {shield->getHole(), shield->getTouchArea()}) {
        EXPECT_EQ(rect->getContentSize(), Size(80, 40));
        EXPECT_EQ(rect->getPosition(), Vec2(100, 200));
        EXPECT_EQ(rect->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
    EXPECT_FALSE(shield->getTouchArea()->isVisible());
}

TEST_F(ShieldLayerTest, FingerSitsAtTheTargetEdgeOfItsDirection) {
    struct Case {
        FingerSprite::FingerDirection direction;
        Vec2 position;
        Vec2 anchor;
    };
    // With half sizes 40 and 20, the edges lie at y = 220, x = 140 and x = 60. Each anchor is on
    // the finger's side facing the target, so the finger lies outside and does not cover it.
    const Case cases[] = {
        {FingerSprite::eFingerDirection_Up, Vec2(100, 220), Vec2(0.5f, 0)},
        {FingerSprite::eFingerDirection_Right, Vec2(140, 200), Vec2(0, 0.5f)},
        {FingerSprite::eFingerDirection_Left, Vec2(60, 200), Vec2(1, 0.5f)},
    };
    for (const Case& c : cases) {
        ShieldLayer* shield = open(Vec2(100, 200), Size(80, 40), true, c.direction);
        FingerSprite* finger = shield->getFinger();
        EXPECT_EQ(finger->getDirection(), c.direction);
        EXPECT_EQ(finger->getPosition(), c.position) << c.direction;
        EXPECT_EQ(finger->getAnchorPoint(), c.anchor) << c.direction;
        EXPECT_EQ(finger->getLocalZOrder(), ShieldLayer::kFingerZOrder);
        EXPECT_TRUE(finger->isVisible());
    }
}

TEST_F(ShieldLayerTest, ZeroWidthTargetNeverZoomsNorListensAndShowsNoFinger) {
    ShieldLayer* shield = open(Vec2(100, 200), Size(0, 40));
    // Well beyond the zoom time, so the checks show that it never starts, not just that it is
    // late. With the listener disabled, taps pass everywhere.
    h_->advance(2.0);
    EXPECT_FLOAT_EQ(shield->getHole()->getScale(), 1.0f);
    EXPECT_EQ(shield->getHole()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(shield->getTouchListener()->isEnabled());
    EXPECT_FALSE(shield->getFinger()->isVisible());
    EXPECT_TRUE(passes(Vec2(500, 800)));
    EXPECT_TRUE(passes(Vec2(100, 200)));
}

TEST_F(ShieldLayerTest, TargetAtTheLeftEdgeHidesTheFingerButKeepsTheHole) {
    // A target centred on x = 0 still has its right half on screen, up to x = 40. Hiding the
    // finger must not stop the filtering, so the tap at 20 passes and the distant one is blocked.
    ShieldLayer* shield = open(Vec2(0, 200), Size(80, 40));
    h_->advance(0.35);
    EXPECT_FALSE(shield->getFinger()->isVisible());
    EXPECT_FALSE(passes(Vec2(500, 800)));
    EXPECT_TRUE(passes(Vec2(20, 200)));
}

TEST_F(ShieldLayerTest, OneRemoveShieldRemovesEverySpotlightOnAnyScreen) {
    // The reference keeps the spotlight alive after its removal, so its parent can still be read.
    RefPtr<ShieldLayer> onScreen(open(Vec2(100, 200), Size(80, 40)));
    RefPtr<Node> otherScreen(Node::create());
    // This spotlight hangs under a node that is not in the running scene, so removal must reach it
    // without walking that scene.
    ShieldLayer* offScreen =
        ShieldLayer::create(Vec2(50, 50), Size(10, 10), FingerSprite::eFingerDirection_Up, "", FingerSprite::eHintAlignment_Left, true);
    otherScreen->addChild(offScreen);
    h_->advance(0.35);
    ShieldLayer::removeShield();
    EXPECT_EQ(onScreen->getParent(), nullptr);
    EXPECT_EQ(otherScreen->getChildrenCount(), 0u);
    EXPECT_TRUE(passes(Vec2(500, 800)));
    // Gives the released off-screen spotlight a frame to be destroyed before the second call; the
    // other is still held and already has no parent.
    h_->advanceFrames(1);
    // Destroyed spotlights no longer observe the name.
    ShieldLayer::removeShield();
}

TEST_F(ShieldLayerTest, EnteringAgainRestartsTheZoomWithoutTheOldPulse) {
    ShieldLayer* shield = open(Vec2(100, 200), Size(80, 40));
    // By now the zoom has ended and the one running action is the pulse.
    h_->advance(1.0);
    ASSERT_EQ(shield->getHole()->getNumberOfRunningActions(), 1u);
    // Pushing a scene makes the spotlight leave the stage, and popping it makes the spotlight
    // enter a second time.
    Director::getInstance()->pushScene(Scene::create());
    h_->advanceFrames(1);
    Director::getInstance()->popScene();
    h_->advanceFrames(1);
    // Still one action: the old pulse must be stopped on entry, or it would run beside the new
    // zoom and both would set the scale.
    EXPECT_EQ(shield->getHole()->getNumberOfRunningActions(), 1u);
    // The zoom starts again from 48, and one frame later it is still above 40.
    EXPECT_GT(shield->getHole()->getScale(), 40.0f);
    h_->advance(0.35);
    // The tolerance allows for the frame that already ran after the pop, which puts the new pulse
    // slightly under way.
    EXPECT_NEAR(shield->getHole()->getScale(), 1.0f, 0.01f);
    EXPECT_EQ(shield->getHole()->getNumberOfRunningActions(), 1u);
}

TEST_F(ShieldLayerTest, ClosingHintDimsDownToTheMainScreenHeightAndShowsASecondFingerOnStep8) {
    // The height lives in a shared singleton, so it is reset to 0 at the end. A value below the
    // window's 960 shows that a closing hint takes the dim's height from here.
    GameStatics::getInstance()->setPosY(700.0f);
    for (int step : {7, 8}) {
        // The step must be stored before the spotlight is created, because it decides whether the
        // second finger is added. Step 7 is the control case with one finger.
        archive_->setTutorialCount(step);
        ShieldLayer* shield = open(Vec2(100, 200), Size(80, 40), false);
        EXPECT_EQ(shield->getDim()->getContentSize(), Size(640, 700));
        std::vector<FingerSprite*> fingers = h_->findAll<FingerSprite>(shield);
        ASSERT_EQ(fingers.size(), step == 8 ? 2u : 1u) << step;
        if (step == 8) {
            // The search order is not assumed: the second finger is whichever one the spotlight
            // does not return as its own.
            FingerSprite* second = fingers[0] == shield->getFinger() ? fingers[1] : fingers[0];
            // The middle of the 640-wide window and four fifths of its height, 960 × 0.8 = 768,
            // independent of the target.
            EXPECT_EQ(second->getPosition(), Vec2(320, 768));
            EXPECT_EQ(second->getLocalZOrder(), ShieldLayer::kFingerZOrder);
            EXPECT_EQ(second->getDirection(), FingerSprite::eFingerDirection_Up);
        }
        shield->removeFromParent();
    }
    GameStatics::getInstance()->setPosY(0.0f);
}

TEST_F(ShieldLayerTest, ClosingHintClosesItsPopupOnATapInTheTargetAndLetsTheTapThrough) {
    archive_->setTutorialCount(3);
    // Held by a reference because the tap removes the popup from the scene, and its parent is read
    // afterwards.
    RefPtr<Node> popup(Node::create());
    scene_->addChild(popup.get());
    ShieldLayer* shield = ShieldLayer::create(Vec2(100, 200), Size(80, 40), FingerSprite::eFingerDirection_Up, "5",
                                              FingerSprite::eHintAlignment_Centre, false);
    // The spotlight goes under the popup and not straight into the scene, since closing the hint
    // takes away the node that holds it.
    popup->addChild(shield);
    h_->advance(0.35);
    EXPECT_FALSE(passes(Vec2(500, 800)));
    EXPECT_NE(popup->getParent(), nullptr);
    // One tap does both jobs: it reaches the control beneath and closes the popup. The blocked tap
    // before it did neither.
    EXPECT_TRUE(passes(Vec2(100, 200)));
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(ShieldLayerTest, TutorialHintPopupClosesThroughTheDispatcherOnATapInItsTarget) {
    archive_->setTutorialCount(3);
    GameStatics::getInstance()->setPosY(960.0f);
    SceneManager* dispatcher = SceneManager::getInstance();
    // The dispatcher takes the target as four floats, position before size.
    float target[] = {100, 200, 80, 40};
    dispatcher->pushSceneWithDispalyLayer(eDisplayLayer_TutorialHint, target, false);
    auto* hint = dynamic_cast<ShieldLayer*>(dispatcher->getCurrentDisplayLayer());
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isKeepOpen());
    ASSERT_EQ(dispatcher->getOpenDialogCount(), 1);
    h_->advance(0.35);
    EXPECT_FALSE(passes(Vec2(500, 800)));
    EXPECT_EQ(dispatcher->getOpenDialogCount(), 1);
    EXPECT_TRUE(passes(Vec2(100, 200)));
    // Checking the count as well as the scene shows that the hint closed through the dispatcher;
    // removing only the node would leave a dialog counted as open.
    EXPECT_EQ(dispatcher->getOpenDialogCount(), 0);
    EXPECT_EQ(h_->findFirst<ShieldLayer>(), nullptr);
    GameStatics::getInstance()->setPosY(0.0f);
}

}  // namespace
