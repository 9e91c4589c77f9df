#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/AnimationManager.h"
#include "Common/AtlasFrameSizes.h"
#include "Common/GameScale.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/CoinSprite.h"
#include "MainScreen/KowtowFly.h"
#include "MainScreen/KowtowStage.h"
#include "MainScreen/MainGameLayer.h"
#include "PackagedDataFolder.h"
#include "s2d/Animation.h"
#include "s2d/Director.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"
#include "s2d/Scene.h"
#include "s2d/Touch.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"

namespace {

constexpr int kCoinsInFlight = 40;

// The main screen's stage on the packaged game data after the tutorial, at court step 3, with
// every minister summoned and every runner hired: 28 minister figures and 6 runners loop.
class StageRun {
public:
    StageRun() : folder_("quindar-stage-bench") {
        GamePlayData* catalogue = GamePlayData::getInstance();
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTutorialCount(26);
        for (int i = 1; i < catalogue->getMinisterDataCount(); ++i) {
            archive->setMinisterLevel(i, 1);
            catalogue->setCurrentUnlockMinister(i);
        }
        for (int j = 0; j < catalogue->getRunnersDataCount(); ++j) archive->setRunnersLevel(j, 1);
        CourtManager::getInstance()->setCurrentCourtStep(3);
        s2d::Random::getInstance()->seed(22);

        harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768), s2d::testkit::Harness::kStep60fps);
        s2d::SpriteFrameCache* frames = s2d::SpriteFrameCache::getInstance();
        frames->setPlaceholderMode(true);
        for (const auto& [name, size] : atlasFrameSizes()) frames->setPlaceholderSizeFor(name, size);
        g_IMAGE_SCALE = 0.8f;
        AnimationManager::getInstance()->addKowtowAnimation();
        auto* scene = s2d::Scene::create();
        screen_ = MainGameLayer::create();
        scene->addChild(screen_);
        harness_->runScene(scene);
        stage_ = screen_->getKowtowStage();
    }
    ~StageRun() { harness_.reset(); }

    KowtowStage* stage() const { return stage_; }
    MainGameLayer* screen() const { return screen_; }
    s2d::testkit::Harness& harness() { return *harness_; }

    int coinsOnStage() const {
        int count = 0;
        for (s2d::Node* child : stage_->getChildren()) count += dynamic_cast<CoinSprite*>(child) != nullptr;
        return count;
    }
    void topUpCoins() {
        const int missing = kCoinsInFlight - coinsOnStage();
        if (missing > 0) stage_->dropCoin(missing);
    }
    // The stage's taps wear the drums while a battle runs, and a worn-out drum takes no tap: the
    // fighting-stage benchmarks before these leave their battle running.
    void leaveAnyBattle() { AssetsBattle::getInstance()->setIsAnyFighting(false); }
    // The gate's own reopening waits for frames that a tap benchmark does not run.
    void reopenTapGate() {
        stage_->stopAllActionsByTag(KowtowStage::kTapGateActionTag);
        stage_->reopenTapGate();
    }
    // A creature crossing the stage's centre would catch the taps (and open the gift bag).
    void parkTheCreature() { stage_->getFly()->prepareEnterDynasty(); }
    void keepTheCreatureFlying() {
        if (stage_->getFly()->getCreature()->getNumberOfRunningActions() == 0) stage_->getFly()->enterDynasty();
    }
    void clearCoins() {
        std::vector<s2d::Node*> coins;
        for (s2d::Node* child : stage_->getChildren()) {
            if (dynamic_cast<CoinSprite*>(child) != nullptr) coins.push_back(child);
        }
        for (s2d::Node* coin : coins) coin->removeFromParent();
        // No frame runs between taps, so the release pool is drained here, as a frame's end would.
        s2d::AutoreleasePool::getInstance()->clear();
    }
    s2d::Vec2 centre() const {
        return stage_->convertToWorldSpace(s2d::Vec2(stage_->getContentSize().width / 2, stage_->getContentSize().height / 2));
    }
    // Frames of other sizes than the atlas's could lay the tabs over the stage, where a tap
    // would switch tabs too.
    bool onATab(const s2d::Vec2& point) const {
        for (int tab = 0;; ++tab) {
            const s2d::MenuItemSprite* item = screen_->getTab(static_cast<MENUBUTTON_TYPES>(tab));
            if (item == nullptr) return false;
            if (item->containsWorldPoint(point)) return true;
        }
    }

private:
    PackagedDataFolder folder_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    MainGameLayer* screen_ = nullptr;
    KowtowStage* stage_ = nullptr;
};

size_t runningActions(const s2d::Node* node) {
    size_t count = node->getNumberOfRunningActions();
    for (const s2d::Node* child : node->getChildren()) count += runningActions(child);
    return count;
}

StageRun& run() {
    static StageRun stage;
    return stage;
}

// One 1/60 s frame of the whole scene: every figure looping, the creature flying, 40 coins in
// the air (topped up outside the timing as they arrive).
void BM_StageFrame(benchmark::State& state) {
    StageRun& stage = run();
    stage.keepTheCreatureFlying();
    for (auto _ : state) {
        state.PauseTiming();
        stage.topUpCoins();
        stage.keepTheCreatureFlying();
        state.ResumeTiming();
        stage.harness().advanceFrames(1);
    }
    state.counters["coins"] = stage.coinsOnStage();
    state.counters["running_actions"] = static_cast<double>(runningActions(stage.stage()));
}
// A fixed count here and in the tap benchmarks below: the untimed work between the measured
// steps would otherwise grow with the count the library picks.
BENCHMARK(BM_StageFrame)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// One counted tap through the touch dispatcher: the bow, the sound, the coin and the window.
// Between taps (outside the timing) one frame runs and the gate is opened again; the coins are
// cleared every 40 taps, about what 20 taps a second leave on the stage.
void BM_CountedTap(benchmark::State& state) {
    StageRun& stage = run();
    stage.leaveAnyBattle();
    const s2d::Vec2 centre = stage.centre();
    if (stage.onATab(centre)) state.SkipWithError("the tap point lies on a tab");
    int taps = 0;
    double counted = 0;
    for (auto _ : state) {
        stage.harness().touchDown(centre);
        stage.harness().touchUp(centre);
        state.PauseTiming();
        counted += stage.stage()->isTapGateOpen() ? 0 : 1;
        stage.harness().advanceFrames(1);
        stage.parkTheCreature();
        stage.reopenTapGate();
        if (++taps % kCoinsInFlight == 0) stage.clearCoins();
        state.ResumeTiming();
    }
    stage.clearCoins();
    state.counters["counted"] = counted / taps;
    if (counted < taps) state.SkipWithError("a tap was not counted: the benchmark timed something else");
}
BENCHMARK(BM_CountedTap)->Iterations(5000)->Unit(benchmark::kMicrosecond);

// The stage's own part of a counted tap: its touch handler alone, as the dispatcher calls it.
void BM_CountedTapHandler(benchmark::State& state) {
    StageRun& stage = run();
    stage.leaveAnyBattle();
    s2d::Touch touch(1, stage.centre());
    int taps = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stage.stage()->onTouchBegan(&touch, nullptr));
        state.PauseTiming();
        stage.harness().advanceFrames(1);
        stage.parkTheCreature();
        stage.reopenTapGate();
        if (++taps % kCoinsInFlight == 0) stage.clearCoins();
        state.ResumeTiming();
    }
    stage.clearCoins();
}
// A fixed count: the untimed frame between taps costs more than the tap.
BENCHMARK(BM_CountedTapHandler)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
