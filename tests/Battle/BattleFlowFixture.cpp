/*
 * Builds and drives the battle-flow screens for tests. A recorder signs up with the AssetsBattle
 * hub for as long as it lives, and the fixture wraps it and a recorded audio device around the
 * base fixture's own set-up. The helpers then work on the shared managers: they open the
 * preparation dialog, choose the current level and the lanes, tap nodes, and read back frames and
 * tap sounds.
 */
#include "Battle/BattleFlowFixture.h"

#include <filesystem>

#include "Battle/BattlePrepareLayer.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/AudioEngine.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"
#include "s2d/NotificationCenter.h"

BattleHubRecorder::BattleHubRecorder() {
    AssetsBattle::getInstance()->addAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->addBattleResultObserver(this);
}

BattleHubRecorder::~BattleHubRecorder() {
    AssetsBattle::getInstance()->removeAssetsBattlePrepareAttackObserver(this);
    AssetsBattle::getInstance()->removeBattleResultObserver(this);
}

void BattleFlowTest::SetUpTestSuite() {
    GeneralsTest::SetUpTestSuite();
    std::filesystem::copy_file(std::filesystem::path(QUINDAR_GAMEDATA_DIR) / "Storyline.json",
                               files_->packageDir() / "Storyline.json", std::filesystem::copy_options::overwrite_existing);
}

void BattleFlowTest::SetUp() {
    audio_ = std::make_unique<s2d::testkit::ScopedRecordingAudio>();
    GeneralsTest::SetUp();
    hub_ = std::make_unique<BattleHubRecorder>();
}

// The recorder goes first, because its destructor still calls the hub. The audio was made before
// the base set-up and goes last, so sounds played during the base teardown are still recorded.
void BattleFlowTest::TearDown() {
    hub_.reset();
    ShieldLayer::removeShield();
    GeneralsTest::TearDown();
    audio_.reset();
}

CityInfo BattleFlowTest::city(int id) { return GamePlayData::getInstance()->getCityInfo(id); }

void BattleFlowTest::tapOn(const s2d::Node* node) { harness_->tap(ScreenToolkit::worldCentre(node)); }

// Adds each comparison as 0 or 1, so two button taps and one other effect give 2.
int BattleFlowTest::taps() {
    int count = 0;
    for (const auto& call : audio_->audio().calls("playEffect")) count += call.file == "se_button_tap.mp3";
    return count;
}

void BattleFlowTest::makeCurrent(const LevelInfo& level) { SquadBattleManager::getInstance()->setCurrentLevelInfo(level); }

void BattleFlowTest::setLanes(int lane0, int lane1, int lane2) {
    SquadFormationManager* formation = SquadFormationManager::getInstance();
    const int lanes[] = {lane0, lane1, lane2};
    for (int lane = 0; lane < 3; ++lane) {
        formation->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(lanes[lane]));
    }
}

// A picture item is swapped for its normal picture before the sprite test. A null node, or one
// that is neither, yields an empty string.
std::string BattleFlowTest::frameOf(const s2d::Node* node) {
    if (const auto* item = dynamic_cast<const s2d::MenuItemSprite*>(node)) node = item->getNormalImage();
    const auto* sprite = dynamic_cast<const s2d::Sprite*>(node);
    return sprite != nullptr ? sprite->getSpriteFrameName() : "";
}

// The result is null when another kind of layer is in front, so callers assert it before use.
BattlePrepareLayer* BattleFlowTest::openDialog(int cityId) {
    CityInfo info = city(cityId);
    SceneManager::getInstance()->pushSceneWithDispalyBattleLayer(eDisplayLayer_BattlePreparation, info);
    harness_->advanceFrames(1);
    return top<BattlePrepareLayer>();
}
