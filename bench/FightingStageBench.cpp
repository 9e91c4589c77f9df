#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "Common/AnimationManager.h"
#include "Common/GameScale.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/FileUtils.h"
#include "s2d/Layer.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"

namespace {

namespace fs = std::filesystem;

constexpr int kLastGeneral = 20;
constexpr int kBusiestEffect = 18;
constexpr int kEffectZOrder = 1000;

// The fighting screen over the largest battle of the packaged game data: every general bought,
// soldiers at level 201, the first city boss from level 321 with its reinforcement, the 18 idle
// generals sent in: 97 units on the field, the clock past the reinforcements.
class ScreenBattle {
public:
    ScreenBattle() {
        s2d::setLogEnabled(false);
        dir_ = fs::temp_directory_path() / "quindar-fighting-stage-bench";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s2d::FileUtils* files = s2d::FileUtils::getInstance();
        files->setWritablePath(dir_.string() + "/");
        files->setSearchPaths({std::string(QUINDAR_GAMEDATA_DIR) + "/"});
        GameDatabase::getInstance();
        GamePlayData::getInstance()->loadDataFromGamePlay();
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTutorialCount(26);
        for (int g = 0; g <= kLastGeneral; ++g) archive->setGeneralBuy(static_cast<GENERAL_TYPES>(g), 1);
        for (SOLDIER_TYPES arm : {eSoldierType_Infantry, eSoldierType_Archer, eSoldierType_Cavalry}) {
            archive->setSoldierLevel(arm, 201);
        }
        SquadFormationManager* formation = SquadFormationManager::getInstance();
        for (int lane = 0; lane < 3; ++lane) formation->setSquadGeneral(static_cast<SquadType>(lane), static_cast<GENERAL_TYPES>(lane));
        LevelInfo level;
        for (int id = 321;; ++id) {
            const LevelInfo& candidate = GamePlayData::getInstance()->getLevelInfo(id);
            if (!candidate.reinforcementIds.empty() && candidate.reinforcementIds[0] > 0) {
                level = candidate;
                break;
            }
        }
        s2d::Random::getInstance()->seed(27);
        harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768), s2d::testkit::Harness::kStep60fps);
        s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
        frames->setPlaceholderMode(true);
        for (const char* name : {"battle_ani_archerofgreen_attack1.png", "battle_ani_riderofgreen_idle1.png",
                                 "battle_ani_footmanofidle1.png"}) {
            frames->setPlaceholderSizeFor(name, s2d::Size(64, 64));
        }
        frames->setPlaceholderSizeFor("ui_zhugongneng_di.png", s2d::Size(640, 120));
        g_IMAGE_SCALE = 0.8f;
        AnimationManager::getInstance()->addBattleSoldierAnimation();
        harness_->runScene();

        SquadBattleManager::getInstance()->setCurrentLevelInfo(level);
        stage_ = FightingStage::create(s2d::Size(512, 768), level.levelId, eFightingType_Normal, true, 0);
        harness_->scene()->addChild(stage_);
        AssetsBattle::getInstance()->setIsAnyFighting(true);
        s2d::NotificationCenter::getInstance()->postNotification("NC_START_FIGHTING");
        // The clock past 58: the idle generals and the reinforcement are on the field.
        for (int tick = 0; tick < 4; ++tick) stage_->updateSoldierTotalHpAndTime(1.0f);
        AssetsBattle::getInstance()->setIsPauseFighting(false);
    }
    ~ScreenBattle() {
        harness_.reset();
        GameDatabase::resetInstance();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    FightingStage* stage() const { return stage_; }
    // Takes the effect sprites off the grid again.
    void clearEffects() {
        FightingStageGrid* grid = stage_->getFightingStageGrid();
        std::vector<s2d::Node*> effects;
        for (s2d::Node* child : grid->getChildren()) {
            if (child->getLocalZOrder() == kEffectZOrder) effects.push_back(child);
        }
        for (s2d::Node* child : stage_->getChildren()) {
            if (dynamic_cast<s2d::LayerColor*>(child) != nullptr && child != stage_->getDimLayer()) effects.push_back(child);
        }
        for (s2d::Node* effect : effects) effect->removeFromParent();
        harness_->advanceFrames(1);
    }
    static size_t unitsOnField() {
        size_t units = 0;
        for (SOLDIER_SIDE side : {eSoldierSide_Player, eSoldierSide_Enemy}) {
            for (int lane = 0; lane < 3; ++lane) {
                units += SoldierManager::getInstance()->getSoldiers(side, static_cast<SquadType>(lane)).size();
            }
        }
        return units;
    }

private:
    fs::path dir_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    FightingStage* stage_ = nullptr;
};

ScreenBattle& battle() {
    static ScreenBattle screen;
    return screen;
}

// The screen's part of the frame in which both its timers fire: hit-point totals, bars, labels,
// the clock, and the anger of the three lanes with their buttons.
void BM_FightingStageBothTimersFire(benchmark::State& state) {
    FightingStage* stage = battle().stage();
    for (auto _ : state) {
        stage->updateSoldierTotalHpAndTime(1.0f);
        stage->updateSoldierAngryAndTime(0.1f);
    }
    state.counters["units"] = static_cast<double>(ScreenBattle::unitsOnField());
}
BENCHMARK(BM_FightingStageBothTimersFire)->Unit(benchmark::kMicrosecond);

// The frame starting the busiest effect: the flash and 30 sprites with their sequences.
void BM_FightingStageStartsTheBusiestEffect(benchmark::State& state) {
    ScreenBattle& screen = battle();
    for (auto _ : state) {
        GeneralSkillHelper::postSkillEffect(kBusiestEffect);
        state.PauseTiming();
        screen.clearEffects();
        state.ResumeTiming();
    }
    state.counters["units"] = static_cast<double>(ScreenBattle::unitsOnField());
}
BENCHMARK(BM_FightingStageStartsTheBusiestEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
