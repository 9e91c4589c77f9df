/*
 * Checks the effect nodes, the render texture and the screen capture by timing and structure, not
 * by pixels. Most tests put a node into the harness's running scene, advance the time in steps and
 * look just before and just after the moment when something is due. Files for the loaders are
 * written into a temporary folder that goes away with the test. Where a node may have removed
 * itself, the test asks its parent and no longer the node.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "s2d/Assert.h"
#include "s2d/ClippingNode.h"
#include "s2d/LightningBoltNode.h"
#include "s2d/Log.h"
#include "s2d/ParticleSystem.h"
#include "s2d/RenderTexture.h"
#include "s2d/ScreenCapture.h"
#include "s2d/SkeletonNode.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;

// Writes a file in a fresh temporary folder and gives its path.
class TempFiles {
public:
    TempFiles() {
        // The object's own address is in the name, so two of these alive in one process get
        // different folders.
        dir_ = std::filesystem::temp_directory_path() /
               ("s2d-effects-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(dir_);
    }
    // Takes the files along, so the object has to live as long as the paths given by write are in
    // use.
    ~TempFiles() { std::filesystem::remove_all(dir_); }
    std::string write(const std::string& name, const std::string& text) {
        const auto path = dir_ / name;
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before the path is returned.
        std::ofstream(path) << text;
        return path.string();
    }

private:
    std::filesystem::path dir_;
};

TEST(ParticleSystemTest, AutoRemovingSystemLeavesAfterDurationPlusLongestLifespan) {
    Harness harness;
    TempFiles files;
    const std::string plist = files.write("Upgrade.plist", R"(<plist><dict>
        <key>duration</key><real>0.3</real><key>particleLifespan</key><real>0.4</real>
        <key>particleLifespanVariance</key><real>0.1</real><key>maxParticles</key><integer>50</integer>
        <key>textureFileName</key><string>spark.png</string></dict></plist>)");
    Scene* scene = harness.runScene();
    ParticleSystemQuad* system = ParticleSystemQuad::create(plist);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 50);
    EXPECT_EQ(system->getTextureFileName(), "spark.png");
    system->setAutoRemoveOnFinish(true);
    system->setPositionType(ParticleSystem::PositionType::RELATIVE);
    scene->addChild(system);
    // These two steps enclose the end of emission at 0.3 s: active at 0.29, no longer at 0.31. The
    // node itself has to stay until the last particle can have died.
    harness.advance(0.29);
    EXPECT_TRUE(system->isActive());
    harness.advance(0.02);
    EXPECT_FALSE(system->isActive());
    harness.advance(0.48);  // 0.79 s
    EXPECT_EQ(system->getParent(), scene);
    harness.advance(0.01);  // 0.3 + 0.4 + 0.1
    // Asks the scene, since the removal may have destroyed the system.
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST(ParticleSystemTest, MissingFileRunsTheDefaultsAndInfiniteSystemsStay) {
    Harness harness;
    Scene* scene = harness.runScene();
    // A missing file gives a working system and not null. The checks below place its whole default
    // run at one second: still in the batch at 0.99, gone at 1.0.
    ParticleSystem* fallback = ParticleSystemQuad::create("absent.plist");
    fallback->setAutoRemoveOnFinish(true);
    ParticleSystem* endless = ParticleSystemQuad::create("absent.plist");
    endless->setDuration(ParticleSystem::DURATION_INFINITY);
    endless->setAutoRemoveOnFinish(true);
    ParticleBatchNode* batch = ParticleBatchNode::createWithTexture(fallback->getTexture(), 500);
    // With the batch as its parent, the finished system has to leave the batch, not the scene.
    batch->addChild(fallback);
    scene->addChild(batch);
    scene->addChild(endless);
    harness.advance(0.99);
    EXPECT_EQ(fallback->getParent(), batch);
    harness.advance(0.01);
    EXPECT_EQ(batch->getChildrenCount(), 0u);
    // Automatic removal is switched on here as well, but a system that does not finish gives it no
    // occasion, even after a minute.
    harness.advance(60);
    EXPECT_TRUE(endless->isActive());
    EXPECT_EQ(endless->getParent(), scene);
}

TEST(ClippingNodeTest, StencilRunsWithTheClipAndAStencilWithAParentIsRefused) {
    Harness harness;
    Scene* scene = harness.runScene();
    Node* stencil = Node::create();
    int ticks = 0;
    // The timer shows whether the stencil is running. It is no child of the clip, so the clip has
    // to pass entering the scene on to it.
    stencil->schedule([&](float) { ++ticks; }, 0.1f, "pulse");
    // Holds the clip while it has no parent; the frames advanced below drain the release pool and
    // would destroy it otherwise.
    RefPtr<ClippingNode> clip(ClippingNode::create(stencil));
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    harness.advance(0.5);
    EXPECT_EQ(ticks, 0);  // not in a scene yet
    scene->addChild(clip.get());
    harness.advance(0.5);
    // Half a second at intervals of 0.1 gives 5 ticks. The time spent outside the scene is not
    // made up for.
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(stencil->getParent(), nullptr);

    Node* owned = Node::create();
    scene->addChild(owned);
    ScopedLogCapture capture;
    // The assertion may not stop here, because the test wants to see what create returns after it
    // has failed.
    ScopedAssertionMode mode(false);
    // Clears what an earlier test may have left, so that the report found below must come from
    // this create.
    clearLastAssertionReport();
    ClippingNode* refused = ClippingNode::create(owned);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getStencil(), nullptr);
    EXPECT_NE(lastAssertionReport(), nullptr);
}

// Counts how often the node enters and leaves a scene, which shows an event delivered twice.
struct EntryCounter : Node {
    // Hides Node::create, which would return a plain Node without the counters.
    static EntryCounter* create() {
        auto* node = new EntryCounter();
        node->init();
        node->autorelease();
        return node;
    }
    void onEnter() override {
        Node::onEnter();
        ++entries;
    }
    void onExit() override {
        Node::onExit();
        ++exits;
    }
    int entries = 0;
    int exits = 0;
};

TEST(ClippingNodeTest, AStencilThatIsAlsoAChildEntersAndLeavesOnce) {
    Harness harness;
    Scene* scene = harness.runScene();
    EntryCounter* stencil = EntryCounter::create();
    // This reference keeps the clip and its stencil alive across the removal below, so that both
    // can enter a second time.
    RefPtr<ClippingNode> clip(ClippingNode::create(stencil));
    clip->addChild(stencil);
    scene->addChild(clip.get());
    // The node can be reached in two ways, as a child and as the stencil, yet it may enter just
    // once for each entry of the clip.
    EXPECT_EQ(stencil->entries, 1);
    clip->removeFromParent();
    EXPECT_EQ(stencil->exits, 1);
    scene->addChild(clip.get());
    EXPECT_EQ(stencil->entries, 2);

    EntryCounter* late = EntryCounter::create();
    clip->addChild(late);  // a running child becomes the stencil: no second entry
    clip->setStencil(late);
    EXPECT_EQ(late->entries, 1);
    EXPECT_EQ(clip->getStencil(), late);
}

TEST(RenderTextureTest, RecordsWhatWasDrawnBetweenBeginAndEnd) {
    Harness harness;
    // Makes a frame of 64 by 32 known under this name, so the sprites below can be created by
    // frame name without an image file.
    testkit::ScopedPlaceholderFrames frames({{"bg.png", Size(64, 32)}});
    RenderTexture* target = RenderTexture::create(32, 16, Texture2D::PixelFormat::RGB565);
    EXPECT_EQ(target->getTexture()->getPixelsWide(), 32);
    EXPECT_EQ(target->getTexture()->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    Sprite* drawn = Sprite::createWithSpriteFrameName("bg.png");
    Sprite* child = Sprite::createWithSpriteFrameName("bg.png");
    drawn->addChild(child);
    Sprite* other = Sprite::createWithSpriteFrameName("bg.png");
    other->visit();  // outside a pass: nothing recorded
    target->begin();
    drawn->visit();
    target->end();
    EXPECT_TRUE(target->wasVisited(drawn));
    // The child was not visited by the test itself: visiting its parent during the pass reaches
    // it.
    EXPECT_TRUE(target->wasVisited(child));
    EXPECT_FALSE(target->wasVisited(other));
    EXPECT_EQ(target->getPassCount(), 1);
    // If end left the pass active, later visits would still be recorded into this texture.
    EXPECT_EQ(RenderTexture::active(), nullptr);
}

TEST(ScreenCaptureTest, AnswersAfterTheNextFrameWithTheSwitchedResult) {
    Harness harness(Size(640, 960));
    harness.runScene();
    // The switch is static and stays set between requests, so the test turns it back before the
    // second one.
    ScreenCapture::setSucceeds(false);
    std::vector<bool> answers;
    captureScreen([&](bool ok, Image* image) {
        answers.push_back(ok);
        EXPECT_EQ(image, nullptr);
    });
    // The callback must not run inside the call itself; the answer comes with the next frame.
    EXPECT_TRUE(answers.empty());
    harness.advanceFrames(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    ScreenCapture::setSucceeds(true);
    Size captured;
    captureScreen([&](bool ok, Image* image) {
        answers.push_back(ok);
        // The size is copied inside the callback, so the test does not rely on the image living
        // any longer.
        captured = Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    });
    harness.advanceFrames(2);
    // Two frames pass but one answer is added: a request is answered once.
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(captured, Size(640, 960));
    EXPECT_EQ(ScreenCapture::requestCount(), 2);
    EXPECT_EQ(ScreenCapture::answers(), (std::vector<bool>{false, true}));
}

TEST(SkeletonNodeTest, CompletesByDurationOverTimeScale) {
    Harness harness;
    TempFiles files;
    const std::string json = files.write("attacked_wind.json", R"({"skeleton":{},"animations":{
        "animation1":{"bones":{"root":{"rotate":[{"time":0,"angle":0},{"time":1.2,"angle":90}]}}},
        "idle":{"slots":{"a":{"color":[{"time":0.5}]}}}}})");
    Scene* scene = harness.runScene();
    // No atlas file is written, so the durations below must come from the JSON alone.
    SkeletonNode* wind = SkeletonNode::createWithFile(json, "attacked_wind.atlas", 1.0f);
    // The duration is the latest time among the keys, wherever they sit: 1.2 under the bones of
    // animation1 and 0.5 under the slots of idle.
    EXPECT_FLOAT_EQ(wind->getAnimationDuration("animation1"), 1.2f);
    EXPECT_FLOAT_EQ(wind->getAnimationDuration("idle"), 0.5f);
    // Half speed doubles the run: 1.2 / 0.5 = 2.4 s, so it is incomplete at 2.39 and complete at
    // 2.40.
    wind->setTimeScale(0.5f);
    scene->addChild(wind);
    int completions = 0;
    wind->setCompleteListener([&](int track, int) {
        EXPECT_EQ(track, 0);
        ++completions;
    });
    ASSERT_TRUE(wind->setAnimation(0, "animation1", false));
    harness.advance(2.39);
    EXPECT_FALSE(wind->isComplete());
    harness.advance(0.01);
    EXPECT_TRUE(wind->isComplete());
    // Without looping the listener is called once, and five more seconds add no call.
    harness.advance(5);
    EXPECT_EQ(completions, 1);

    ScopedLogCapture capture;
    // Two separate grounds for refusal: here the name is unknown, while the next line names an
    // existing animation but asks for track 1.
    EXPECT_FALSE(wind->setAnimation(0, "missing", false));
    EXPECT_FALSE(wind->setAnimation(1, "idle", true));
}

TEST(SkeletonNodeTest, WithoutItsFileHasOneDefaultAnimation) {
    Harness harness;
    SkeletonNode* node = SkeletonNode::createWithFile("none.json", "none.atlas", 0.6f);
    // With no file to read, one stand-by animation keeps setAnimation usable for callers that
    // expect this name; the scale passed in is kept.
    EXPECT_EQ(node->getAnimationNames(), std::vector<std::string>{"animation1"});
    EXPECT_FLOAT_EQ(node->getAnimationDuration("animation1"), SkeletonNode::kDefaultAnimationDuration);
    EXPECT_FLOAT_EQ(node->getSkeletonScale(), 0.6f);
}

TEST(LightningBoltTest, FlashShowsTheBoltThenRemovesIt) {
    Harness harness;
    Scene* scene = harness.runScene();
    LightningBoltNode* bolt = LightningBoltNode::create(Vec2(10, 10), Vec2(200, 50));
    scene->addChild(bolt);
    EXPECT_FALSE(bolt->isVisible());
    bolt->flash(true);
    EXPECT_TRUE(bolt->isVisible());
    // The bolt is still in the scene at 0.29 s and gone by 0.31. After that the scene is asked,
    // because the pointer to the bolt may no longer be valid.
    harness.advance(0.29);
    EXPECT_EQ(bolt->getParent(), scene);
    harness.advance(0.02);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

}  // namespace
