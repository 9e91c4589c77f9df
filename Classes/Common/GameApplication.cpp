/*
 * Starts the game and passes background and foreground changes on to the director, the audio, the
 * archive and the asset timer. Launch configures HTTP and the Java call routing before it makes a
 * window, seeds the random generator and runs the loading scene. LoadingLayer::isStartupFinished
 * guards the calls to the archive and the asset timer, while animation and audio are switched
 * regardless of it.
 */
#include "Common/GameApplication.h"

#include "Common/GameSettings.h"
#include "Common/JavaCallRouting.h"
#include "Common/LoadingLayer.h"
#include "Common/LoadingScene.h"
#include "Common/ResourceLoader.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "Services/BackEndDataHelper.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/GLView.h"
#include "s2d/HttpClient.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/WallClock.h"

namespace {
constexpr const char* kWindowTitle = "Quindar";
constexpr float kWindowWidth = 512.0f;
constexpr float kWindowHeight = 768.0f;
constexpr float kFontDesignWidth = 750.0f;
constexpr float kFrameInterval = 1.0f / 60.0f;
}  // namespace

GameApplication::~GameApplication() {
    // Quitting is treated as going to the background for the asset timer, but without an archive
    // save here.
    if (LoadingLayer::isStartupFinished()) AssetsTimer::getInstance()->onEnterBackground();
}

uint32_t GameApplication::launchSeed(int64_t epochMilliseconds) {
    // Converting to an unsigned type keeps the low 32 bits by definition: 4294967297 gives 1.
    return static_cast<uint32_t>(static_cast<uint64_t>(epochMilliseconds));
}

void GameApplication::initGLContextAttrs() {
    s2d::GLView::setGLContextAttrs({8, 8, 8, 8, 24, 8});
}

bool GameApplication::applicationDidFinishLaunching() {
    // Deployment wiring first: the HTTP limits and authorities, and where the Java side's calls go.
    GameSettings::getInstance()->configureHttpClient(*s2d::HttpClient::getInstance());
    // A missing back end only logs a warning; the launch goes on.
    if (!GameSettings::getInstance()->hasBackendHost()) {
        if (GameSettings::getInstance()->hasLocalClockHost()) {
            s2d::logWarning("No back end is set (QUINDAR_BACKEND_HOST): the server time is this machine's clock, "
                            "and gift codes stay offline");
        } else {
            s2d::logWarning("No back end is set (QUINDAR_BACKEND_HOST): the server time and gift codes stay offline");
        }
    }
    installJavaCallRouting();
    BackEndDataHelper::getInstance()->onAppLaunched();
    s2d::Director* director = s2d::Director::getInstance();
    // A view that is already set is kept; the window is made only when there is none.
    if (director->getOpenGLView() == nullptr) {
        director->setOpenGLView(
            s2d::GLView::createWithRect(kWindowTitle, s2d::Rect(0, 0, kWindowWidth, kWindowHeight), 1.0f));
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(kFrameInterval);
    // A fixed seed wins over the clock. It is set before the loading scene runs, so a replay has
    // to call setFixedSeed before launch.
    s2d::Random::getInstance()->seed(fixedSeed_.value_or(launchSeed(s2d::wallClock().nowMilliseconds())));
    // A width of 512 gives about 0.68. Set before the loading scene is created, so that texts made
    // there can use it.
    g_FONT_SCALE = director->getWinSize().width / kFontDesignWidth;
    // Called for its effect alone, ahead of the loading scene; the result is dropped.
    ResourceLoader::getInstance();
    director->runWithScene(LoadingScene::create());
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // Before start-up has finished the managers are not loaded: a save would overwrite the
    // stored progress with empty counters.
    if (LoadingLayer::isStartupFinished()) {
        // Saving comes first, before the timer is told and before animation and sound stop.
        GameArchiveManager::getInstance()->save(true);
        AssetsTimer::getInstance()->onEnterBackground();
    }
    s2d::Director::getInstance()->stopAnimation();
    s2d::AudioEngine::getInstance()->pauseBackgroundMusic();
    s2d::AudioEngine::getInstance()->stopAllEffects();
}

void GameApplication::applicationWillEnterForeground() {
    s2d::Director::getInstance()->startAnimation();
    s2d::AudioEngine::getInstance()->resumeAllEffects();
    s2d::AudioEngine::getInstance()->resumeBackgroundMusic();
    // The same guard as on the way out, so before start-up has finished the timer hears of neither
    // change.
    if (LoadingLayer::isStartupFinished()) AssetsTimer::getInstance()->onEnterForeground();
    // Posted last, so observers run after animation, audio and the timer have been resumed. It is
    // sent during start-up too.
    s2d::NotificationCenter::getInstance()->postNotification("NC_BACKGROUND_BACK");
}
