/*
 * Gives each stage test a fresh archive, new singletons and a scripted engine, and supplies the
 * helpers that tap, fight and count. The package files are copied once per suite, while SetUp
 * rebuilds everything else for each test. The helpers that use stage_ need buildStage to have run
 * first. TearDown lets go of the scene before the random source, audio and frames it was built
 * with.
 */
#include "MainScreen/StageFixture.h"

#include <map>

#include <filesystem>

#include "Common/AnimationManager.h"
#include "Common/AudioManager.h"
#include "Common/GameScale.h"
#include "Common/GameSingletons.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/GameStatics.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/KowtowMinister.h"
#include "MainScreen/KowtowStage.h"
#include "MainScreen/MainGameLayer.h"
#include "s2d/Animation.h"
#include "s2d/AudioEngine.h"
#include "s2d/Director.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"
#include "s2d/Touch.h"

namespace fs = std::filesystem;

std::unique_ptr<DatabaseFixture> StageTest::files_;

void StageTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
        // Tests run on copies in the fixture's package directory. copy_file throws if a source is
        // missing or the target already exists, so a bad setup stops here.
        fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / name, files_->packageDir() / name);
    }
}

// The singletons and the database instance go before files_, which provides the directories they
// were started on.
void StageTest::TearDownTestSuite() {
    resetSingletons();
    GameDatabase::resetInstance();
    files_.reset();
}

void StageTest::resetSingletons() {
    AudioManager::destroyInstance();
    GameSingletons::reset();
}

void StageTest::SetUp() {
    // Created first and released last, so the capture covers both the setup and the teardown.
    log_ = std::make_unique<s2d::ScopedLogCapture>();
    resetSingletons();
    GameDatabase::resetInstance();
    // Runs after the database instance is reset and before files_->start(), so the previous test's
    // progress is gone when the data is opened again. remove only returns false when there is no
    // such file, as before the first test.
    fs::remove(files_->writableDir() / GameDatabase::kArchiveFileName);
    files_->start();
    GameArchiveManager::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    GameStatics::getInstance()->setStopAndRepair(false);
    GameStatics::getInstance()->setCanShowCourtUpg(false);
    // Tests compare the recorded layer requests, so entries left by an earlier test must not carry
    // over.
    SceneManager::getInstance()->clearRequestedDisplayLayers();

    harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512.0f, 768.0f), s2d::testkit::Harness::kStep10ms);
    // The main screen's frame and menu bar at their packaged sizes, so the stage's taps land on
    // the stage and not on a bar stretched over it.
    frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(std::map<std::string, s2d::Size>{
        {"ui_panel_top_frame.png", s2d::Size(640, 90)},
        {"ui_zhugongneng_di.png", s2d::Size(640, 120)},
        {"ui_ditu_bj.png", s2d::Size(640, 50)},
        {"ui_ditu_bj2.png", s2d::Size(300, 120)}});
    audio_ = std::make_unique<s2d::testkit::ScopedRecordingAudio>();
    // Shared with the scoped source below, so a test can go on scripting draws after the source is
    // installed.
    draws_ = std::make_shared<s2d::ScriptedRandomSource>();
    random_ = std::make_unique<s2d::ScopedRandomSource>(draws_);
    g_IMAGE_SCALE = 0.8f;
    // The animation cache outlives a single test. It is emptied before registering, and this comes
    // after frames_ so the placeholder pictures already exist.
    s2d::AnimationCache::getInstance()->removeAllAnimations();
    AnimationManager::getInstance()->addKowtowAnimation();
    AnimationManager::getInstance()->addBattleSoldierAnimation();
}

void StageTest::TearDown() {
    // Both are plain pointers into the scene that the harness runs, so they are cleared before the
    // harness goes.
    screen_ = nullptr;
    stage_ = nullptr;
    harness_.reset();
    // Drained while the random source, audio and frames are still installed, because objects
    // destroyed here may still use them.
    s2d::AutoreleasePool::getInstance()->clear();
    s2d::AnimationCache::getInstance()->removeAllAnimations();
    random_.reset();
    audio_.reset();
    frames_.reset();
    resetSingletons();
    // Undoes the global scale set in SetUp, so later suites do not inherit 0.8.
    g_IMAGE_SCALE = 1.0f;
    log_.reset();
}

void StageTest::buildStage(int tutorialCount) {
    GameArchiveManager::getInstance()->setTutorialCount(tutorialCount);
    auto* scene = s2d::Scene::create();
    screen_ = MainGameLayer::create();
    scene->addChild(screen_);
    harness_->runScene(scene);
    stage_ = screen_->getKowtowStage();
    // A failed ASSERT returns from this function only; the calling test carries on with a null
    // stage_ unless it checks for the failure itself.
    ASSERT_NE(stage_, nullptr);
}

s2d::Vec2 StageTest::stageCentre() const {
    return s2d::Vec2(stage_->getContentSize().width / 2, stage_->getContentSize().height / 2);
}

void StageTest::tapStage(const s2d::Vec2& stagePoint) { harness_->tap(stage_->convertToWorldSpace(stagePoint)); }

void StageTest::tapStageCentre() { tapStage(stageCentre()); }

// Only the begin handler runs. No end follows, and the touch is a local that is gone once this
// returns.
bool StageTest::touchClaimed(const s2d::Vec2& stagePoint) {
    s2d::Touch touch(7, stage_->convertToWorldSpace(stagePoint));
    return stage_->onTouchBegan(&touch, nullptr);
}

s2d::Vec2 StageTest::worldOf(const s2d::Node* node) const {
    // The centre is taken in the node's own space and then converted, so its anchor, scale and
    // parents are all accounted for.
    return node->convertToWorldSpace(s2d::Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

void StageTest::startFight() {
    // The flag changes before the post, so an observer that reads it during the notification sees
    // the new state. endFight keeps the same order.
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    s2d::NotificationCenter::getInstance()->postNotification("NC_START_FIGHTING");
}

void StageTest::endFight() {
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    s2d::NotificationCenter::getInstance()->postNotification("NC_FIGHT_OVER");
}

int StageTest::coinsOnStage() const {
    int count = 0;
    // Looks at direct children only; a coin nested deeper is not counted.
    for (s2d::Node* child : stage_->getChildren()) {
        if (dynamic_cast<CoinSprite*>(child) != nullptr) ++count;
    }
    return count;
}

int StageTest::effectPlays(const std::string& file) const {
    int count = 0;
    for (const auto& call : audio_->audio().calls("playEffect")) {
        // Matches the whole file name, and counts from SetUp on because the recorder is new for
        // each test.
        if (call.file == file) ++count;
    }
    return count;
}

BigInteger StageTest::coins() const { return AssetsCoin::getInstance()->getCurrentCoinNumber(); }

std::string StageTest::rulerFrame() const { return stage_->getRuler()->getFigure()->getSpriteFrameName(); }
