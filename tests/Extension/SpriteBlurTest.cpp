/*
 * Checks that SpriteBlur, after one second in a running scene, hands its delegate a single baked
 * sprite and returns to the shader program it had before. The harness steps the clock, so a test
 * can look just before and just after the bake, while Receiver records what the delegate call
 * brought. A renderer recreation before the bake starts the second afresh; one after it leaves the
 * restored program in place.
 */
#include <gtest/gtest.h>

#include "Extension/SpriteBlur/SpriteBlur.h"
#include "s2d/Log.h"
#include "s2d/RenderTexture.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// Notes the state at the moment of the call, because the blur's program is different once the call
// has returned. The RefPtr keeps the baked sprite alive, so that tests can still examine it after
// the frame that made it.
struct Receiver : SpriteBlurDelegate {
    void onBlurFinished(SpriteBlur* blur, Sprite* sprite) override {
        ++calls;
        from = blur;
        baked = sprite;
        retained.reset(sprite);
        programDuringCall = blur->getGLProgram();
    }
    int calls = 0;
    SpriteBlur* from = nullptr;
    Sprite* baked = nullptr;
    RefPtr<Sprite> retained;
    GLProgram* programDuringCall = nullptr;
};

class SpriteBlurTest : public ::testing::Test {
protected:
    Harness harness_;
    ScopedPlaceholderFrames frames_{{{"bg.png", Size(300, 200)}}};
    Scene* scene_ = harness_.runScene();
    Receiver receiver_;
};

TEST_F(SpriteBlurTest, BakesOneSecondAfterEnteringARunningScene) {
    // The blur has no parent while the first three seconds run, so the test holds its own
    // reference.
    RefPtr<SpriteBlur> blur(SpriteBlur::createWithSpriteFrameName("bg.png"));
    blur->setDelegate(&receiver_);
    // Fetched now, since the bake replaces it and the delegate's view is compared with it later.
    GLProgram* blurProgram = blur->getGLProgram();
    EXPECT_EQ(blur->getPreviousProgram()->getName(), GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    EXPECT_EQ(blur->getGLProgramState()->uniformVec2("resolution"), Vec2(300, 200));
    EXPECT_FLOAT_EQ(blur->getGLProgramState()->uniformFloat("blurRadius"), 6.5f);
    EXPECT_FLOAT_EQ(blur->getGLProgramState()->uniformFloat("sampleNum"), 1.8f);
    harness_.advance(3.0);  // not shown yet: no bake
    EXPECT_EQ(receiver_.calls, 0);
    scene_->addChild(blur.get());
    harness_.advance(0.99);
    EXPECT_EQ(receiver_.calls, 0);
    harness_.advance(0.01);
    ASSERT_EQ(receiver_.calls, 1);
    EXPECT_EQ(receiver_.from, blur.get());
    // The order matters to delegates: they are called with the blur still installed, and the
    // previous program comes back afterwards.
    EXPECT_EQ(receiver_.programDuringCall, blurProgram);
    EXPECT_EQ(blur->getGLProgram(), blur->getPreviousProgram());
    harness_.advance(5.0);
    EXPECT_EQ(receiver_.calls, 1);
}

TEST_F(SpriteBlurTest, HalfScaledSpriteBakesAtHalfSizeFlippedAndScaledBack) {
    SpriteBlur* blur = SpriteBlur::createWithSpriteFrameName("bg.png");
    blur->setDelegate(&receiver_);
    blur->setScale(0.5f);
    scene_->addChild(blur);
    harness_.advance(1.0);
    ASSERT_NE(receiver_.baked, nullptr);
    Texture2D* texture = receiver_.baked->getTexture();
    // The texture takes the scaled size, 300 * 0.5 by 200 * 0.5. The baked sprite makes up for it
    // with scale 1 / 0.5 = 2, so it covers 300 by 200 again.
    EXPECT_EQ(texture->getPixelsWide(), 150);
    EXPECT_EQ(texture->getPixelsHigh(), 100);
    EXPECT_EQ(texture->getPixelFormat(), Texture2D::PixelFormat::RGB565);
    EXPECT_TRUE(receiver_.baked->isFlippedY());
    EXPECT_FLOAT_EQ(receiver_.baked->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(receiver_.baked->getScaleY(), 2.0f);
}

TEST_F(SpriteBlurTest, WithoutADelegateTheBakeStillRestoresTheProgram) {
    SpriteBlur* blur = SpriteBlur::createWithSpriteFrameName("bg.png");
    scene_->addChild(blur);
    harness_.advance(1.0);
    // The restore must not depend on anyone listening.
    EXPECT_TRUE(blur->isBaked());
    EXPECT_EQ(blur->getGLProgram(), blur->getPreviousProgram());
    blur->setBlurRadius(2.0f);  // after the bake it only reaches the current state
    EXPECT_FLOAT_EQ(blur->getGLProgramState()->uniformFloat("blurRadius"), 2.0f);
}

TEST_F(SpriteBlurTest, RendererRecreationBeforeTheBakeReinstallsAndBakesOnce) {
    SpriteBlur* blur = SpriteBlur::createWithSpriteFrameName("bg.png");
    blur->setDelegate(&receiver_);
    GLProgram* original = blur->getPreviousProgram();
    scene_->addChild(blur);
    harness_.advance(0.5);
    testkit::recreateRenderer();
    EXPECT_NE(blur->getGLProgram(), original);  // the blur again
    // Reinstalling must not record the blur as the previous program, or the bake would restore the
    // blur itself.
    EXPECT_EQ(blur->getPreviousProgram(), original);
    // The wait starts over at the recreation: the bake comes 0.5 + 1.0 s after the blur was added,
    // not 1.0 s.
    harness_.advance(0.99);
    EXPECT_EQ(receiver_.calls, 0);
    harness_.advance(0.01);
    EXPECT_EQ(receiver_.calls, 1);
    harness_.advance(3.0);
    EXPECT_EQ(receiver_.calls, 1);
    // After the bake a recreation leaves the previous program in force.
    testkit::recreateRenderer();
    EXPECT_EQ(blur->getGLProgram(), original);
    harness_.advance(3.0);
    EXPECT_EQ(receiver_.calls, 1);
}

TEST_F(SpriteBlurTest, FactoriesFromFileSpriteAndUnknownFrame) {
    Sprite* source = Sprite::createWithSpriteFrameName("bg.png");
    SpriteBlur* copy = SpriteBlur::createWithSprite(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getContentSize(), Size(300, 200));
    frames_.setSize("backdrop.jpg", Size(64, 32));
    SpriteBlur* fromFile = SpriteBlur::create("backdrop.jpg");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), Size(64, 32));

    // Placeholder mode is turned off so that a name without a frame counts as unknown.
    SpriteFrameCache::getInstance()->setPlaceholderMode(false);
    ScopedLogCapture capture;
    EXPECT_EQ(SpriteBlur::createWithSpriteFrameName("nope"), nullptr);
    EXPECT_TRUE(capture.sink().contains("Invalid spriteFrameName: nope"));
}

}  // namespace
