#include <benchmark/benchmark.h>

#include <vector>

#include "Battle/BattleStage/FightingStage/FightingStage.h"
#include "Battle/BattleStage/FightingStage/FightingStageGrid/FightingStageGrid.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/GameScale.h"
#include "GamePlayData/AssetsBattle.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "LargestBattle.h"
#include "s2d/Layer.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"

namespace {

constexpr int kBusiestEffect = 18;
constexpr int kEffectZOrder = 1000;

// The fighting screen over the largest battle of the packaged game data, the clock past the
// reinforcements: the 18 idle generals and the reinforcement have joined, and the enemies their
// entrance strikes killed are topped up again, so all 97 units stand on the field.
class ScreenBattle {
public:
    ScreenBattle() : battle_("quindar-fighting-stage-bench") {
        s2d::Random::getInstance()->seed(27);
        g_IMAGE_SCALE = 0.8f;
        const LevelInfo& level = battle_.level();
        SquadBattleManager::getInstance()->setCurrentLevelInfo(level);
        stage_ = FightingStage::create(s2d::Size(512, 768), level.levelId, eFightingType_Normal, true, 0);
        battle_.harness().scene()->addChild(stage_);
        AssetsBattle::getInstance()->setIsAnyFighting(true);
        s2d::NotificationCenter::getInstance()->postNotification("NC_START_FIGHTING");
        // The clock past 58: the idle generals and the reinforcement are on the field.
        for (int tick = 0; tick < 4; ++tick) stage_->updateSoldierTotalHpAndTime(1.0f);
        AssetsBattle::getInstance()->setIsPauseFighting(false);
        LargestBattle::topUpEnemies(stage_->getFightingStageGrid(), LargestBattle::kAllUnits);
    }

    FightingStage* stage() const { return stage_; }
    // Takes the effect sprites off the grid again; the frame that runs meanwhile may cost units,
    // so the field is topped up to all of them again.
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
        battle_.harness().advanceFrames(1);
        LargestBattle::topUpEnemies(grid, LargestBattle::kAllUnits);
    }

private:
    LargestBattle battle_;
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
    state.counters["units"] = static_cast<double>(LargestBattle::unitsOnField());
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
    state.counters["units"] = static_cast<double>(LargestBattle::unitsOnField());
}
BENCHMARK(BM_FightingStageStartsTheBusiestEffect)->Unit(benchmark::kMicrosecond);

}  // namespace
