/*
 * Launches the game application on a test harness with a small resource pack and checks what it
 * leaves in the global objects: window, scales, random source, HTTP client, Java call receivers
 * and audio engine. The fixture installs a recording audio engine, and launch() starts the
 * application and runs one frame. Later tests send the application to the background and back, and
 * compare engine calls, saved play time and notification posts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/GameApplication.h"
#include "Common/GameSettings.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/HttpClient.h"
#include "Common/LoadingLayer.h"
#include "Common/LoadingScene.h"
#include "GamePlayData/AssetsTimer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "ShellTestSupport.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/GLView.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/WallClock.h"
#include "testkit/Harness.h"

namespace {

// Counts the posts of one notification.
class PostCounter : public s2d::Ref {
public:
    // The observer captures this, so the destructor has to remove it. The name is kept for that
    // purpose.
    explicit PostCounter(const std::string& name) : name_(name) {
        s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { ++count; }, name);
    }
    ~PostCounter() override { s2d::NotificationCenter::getInstance()->removeObserver(this, name_); }
    int count = 0;

private:
    std::string name_;
};

class GameApplicationTest : public ::testing::Test {
protected:
    // The engine is installed after the fixture's members are built but before launch(), so the
    // calls made during start-up are recorded too.
    void SetUp() override {
        audio = std::make_shared<s2d::RecordingAudioEngine>();
        s2d::AudioEngine::setInstance(audio);
    }
    void TearDown() override { s2d::AudioEngine::setInstance(nullptr); }

    // A failed ASSERT here leaves this helper alone, and the calling test carries on. The extra
    // frame lets the director make the first scene the running one.
    void launch() {
        startup.usePack(PackBuilder().atlas("BaseUI", {"a.png"}).atlas("Harem", {"b.png"}).atlas("Panels", {"c.png"}));
        ASSERT_TRUE(application.applicationDidFinishLaunching());
        harness.advanceFrames(1);
    }
    std::vector<std::string> audioOperations() const {
        std::vector<std::string> operations;
        for (const auto& call : audio->journal()) operations.push_back(call.operation);
        return operations;
    }

    // Members are destroyed in reverse order, so the application goes first, while the harness and
    // the start-up files still exist.
    StartupFixture startup;
    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    s2d::ScopedLogCapture capture;
    std::shared_ptr<s2d::RecordingAudioEngine> audio;
    GameApplication application;
};

TEST_F(GameApplicationTest, LaunchMakesTheWindowScalesAndRunsTheLoadingScene) {
    // The clock is 1234 ms past 2 to the power 32, so the seed wraps to 1234, which the comparison
    // at the end relies on.
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>((int64_t{1} << 32) + 1234));
    launch();
    s2d::Director* director = s2d::Director::getInstance();
    ASSERT_NE(director->getOpenGLView(), nullptr);
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "Quindar");
    EXPECT_EQ(director->getWinSize().width, 512.0f);
    EXPECT_EQ(director->getWinSize().height, 768.0f);
    EXPECT_FLOAT_EQ(director->getAnimationInterval(), 1.0f / 60.0f);
    EXPECT_FALSE(director->isDisplayStats());
    // The value matches the window width over 750: 512 / 750 = 0.682667.
    EXPECT_NEAR(g_FONT_SCALE, 0.682667f, 1e-6f);
    EXPECT_FLOAT_EQ(g_IMAGE_SCALE, 0.8f);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director->getRunningScene()), nullptr);
    // Seeded with the milliseconds wrapped to 32 bits.
    s2d::SeededRandomSource expected(1234);
    EXPECT_DOUBLE_EQ(s2d::Random::getInstance()->unit(), expected.nextUnit());
}

TEST_F(GameApplicationTest, LaunchHandsTheSettingsToTheHttpClientAndRoutesTheJavaCalls) {
    // Emptied first, so that receivers found after the launch must have been set by it.
    phone::setJavaCallReceivers({});
    GameSettings::getInstance()->setHttpReadTimeout(std::chrono::milliseconds(4321));
    launch();
    EXPECT_EQ(s2d::HttpClient::getInstance()->getTimeoutForRead(), std::chrono::milliseconds(4321));
    EXPECT_TRUE(static_cast<bool>(phone::javaCallReceivers().userInfoAddress));
    EXPECT_TRUE(static_cast<bool>(phone::javaCallReceivers().exitConfirmed));
    // The receivers, settings and HTTP client are shared by the whole process, so the receivers
    // are emptied again and the read timeout is set to 20 seconds for whatever runs next.
    phone::setJavaCallReceivers({});
    GameSettings::getInstance()->setHttpReadTimeout(std::chrono::seconds(20));
    GameSettings::getInstance()->configureHttpClient(*s2d::HttpClient::getInstance());
}

TEST_F(GameApplicationTest, LaunchSeedWrapsTheMillisecondsTo32Bits) {
    EXPECT_EQ(GameApplication::launchSeed(1766745600123), static_cast<uint32_t>(1766745600123ull % 4294967296ull));
    // The largest value that fits in 32 bits is kept, and the next one wraps to 0.
    EXPECT_EQ(GameApplication::launchSeed(4294967295), 4294967295u);
    EXPECT_EQ(GameApplication::launchSeed(4294967296), 0u);
}

TEST_F(GameApplicationTest, AFixedSeedTakesThePlaceOfTheLaunchSeed) {
    // Has to be set before the launch, because that is when the random source is seeded.
    application.setFixedSeed(7);
    launch();
    s2d::SeededRandomSource expected(7);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s2d::Random::getInstance()->unit(), expected.nextUnit());
}

TEST_F(GameApplicationTest, PlatformViewIsKeptAndSetsTheFontScale) {
    s2d::GLView* view = s2d::GLView::createWithRect("phone", s2d::Rect(0, 0, 1080, 1920));
    // The view is in place before the launch, which must keep it rather than make its own. Its
    // width gives the font scale: 1080 / 750 = 1.44.
    s2d::Director::getInstance()->setOpenGLView(view);
    launch();
    EXPECT_EQ(s2d::Director::getInstance()->getOpenGLView(), view);
    EXPECT_NEAR(g_FONT_SCALE, 1.44f, 1e-6f);
}

TEST_F(GameApplicationTest, GlContextAsksForEightBitColourDepth24Stencil8) {
    application.initGLContextAttrs();
    const s2d::GLContextAttrs attrs = s2d::GLView::getGLContextAttrs();
    EXPECT_EQ(std::vector<int>({attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits, attrs.depthBits,
                                attrs.stencilBits}),
              std::vector<int>({8, 8, 8, 8, 24, 8}));
}

// A single frame has run, so loading is still under way and there is no progress to save.
// Animation and sound must stop all the same.
TEST_F(GameApplicationTest, BackgroundBeforeStartupHasFinishedSavesNothing) {
    launch();
    application.applicationDidEnterBackground();
    EXPECT_FALSE(startup.archiveExists());
    EXPECT_FALSE(s2d::Director::getInstance()->isAnimating());
    EXPECT_EQ(audioOperations(), (std::vector<std::string>{"pauseBackgroundMusic", "stopAllEffects"}));
}

TEST_F(GameApplicationTest, BackgroundSavesAndPausesForegroundResumesAndPostsOnce) {
    launch();
    harness.advance(0.6 + 0.31);  // six reports, then the main scene
    ASSERT_TRUE(LoadingLayer::isStartupFinished());
    harness.advance(3.0);  // three clock ticks
    // Removes what start-up and the main scene played, so the next comparison sees the calls for
    // going to the background alone.
    audio->clearJournal();
    PostCounter back("NC_BACKGROUND_BACK");

    application.applicationDidEnterBackground();
    EXPECT_FALSE(s2d::Director::getInstance()->isAnimating());
    EXPECT_EQ(audioOperations(), (std::vector<std::string>{"pauseBackgroundMusic", "stopAllEffects"}));
    // Nothing is posted on the way out; the one post belongs to the return.
    EXPECT_EQ(back.count, 0);
    // The play seconds reached the archive file.
    const long long played = AssetsTimer::getInstance()->getGameTimes();
    EXPECT_GE(played, 3);
    // Dropping the instance makes the next getInstance() load from the file, so the comparison
    // proves that the time was written and not just held in memory.
    GameArchiveManager::destroyInstance();
    EXPECT_EQ(GameArchiveManager::getInstance()->getGameTimes(), played);

    audio->clearJournal();
    application.applicationWillEnterForeground();
    EXPECT_TRUE(s2d::Director::getInstance()->isAnimating());
    // Effects resume before the music, and both calls are expected exactly once.
    EXPECT_EQ(audioOperations(), (std::vector<std::string>{"resumeAllEffects", "resumeBackgroundMusic"}));
    EXPECT_EQ(back.count, 1);
}

}  // namespace
