// The world map on the packaged game data and territory picture: the territory layer's first
// build (the picture decoded and every pixel walked), one recolouring, and the territory war's
// four-hour catch-up with the whole map listening (92 city buttons and the map), its recolouring
// at the next frame included. Logging is off; pictures are placeholders at the atlas sizes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/CityButton.h"
#include "Map/ForcesWarManager.h"
#include "Map/MapScroll.h"
#include "Map/TerritoryMap.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "s2d/Ref.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPlayerCities = 46;
constexpr uint32_t kSeed = 20261229;
constexpr long long kFourHours = 4 * 3600;

class MapRun {
public:
    MapRun() {
        s2d::setLogLevel(s2d::LogLevel::Off);
        dir_ = fs::temp_directory_path() / "quindar-map-bench";
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        s2d::FileUtils* files = s2d::FileUtils::getInstance();
        files->setWritablePath(dir_.string() + "/");
        const std::string gameData = std::string(QUINDAR_GAMEDATA_DIR) + "/";
        files->setSearchPaths({gameData, gameData + "../Images/"});
        harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768));
        frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(
            std::map<std::string, s2d::Size>{{"statemap.png", {800, 600}}, {"map_surface.png", {800, 600}}});
        harness_->runScene();
        GameDatabase::getInstance();
        GamePlayData* catalogue = GamePlayData::getInstance();
        catalogue->loadDataFromGamePlay();
        GameArchiveManager::getInstance()->setTutorialCount(26);
        for (int city = 1; city <= kPlayerCities; ++city) player_.push_back(city);
        for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
            std::vector<int> held;
            for (const int city : catalogue->getInitTeamInfo(static_cast<TeamType>(team)).initialCityIds) {
                if (city > kPlayerCities) held.push_back(city);
            }
            forces_.push_back(held);
        }
        storeMap();
        map_ = MapScroll::createWithContentSize(s2d::Size(512, 560));
        harness_->scene()->addChild(map_);
        harness_->advance(0.3);
        s2d::Random::getInstance()->seed(kSeed);
        ForcesWarManager* war = ForcesWarManager::getInstance();
        for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) war->getForcesWarTargetID(static_cast<TeamType>(team));
        targets_ = war->getTargetCities();
    }
    ~MapRun() {
        harness_->scene()->removeAllChildren();
        harness_->advanceFrames(1);
        harness_.reset();
        ForcesWarManager::destroyInstance();
        GameArchiveManager::destroyInstance();
        GamePlayData::resetInstance();
        GameDatabase::resetInstance();
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Every war seconds from its end, every cooldown far from it, the map listening again.
    void resetWars(long long fighting, long long cooldown) {
        ArchiveTransaction scope;
        storeMap();
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTeamFightCitys(targets_);
        archive->setNextTeamFightCooldownRemainTimes(std::vector<long long>(ForcesWarManager::kForceCount, cooldown));
        archive->setCurrentTeamFightingCooldownTimes(std::vector<long long>(ForcesWarManager::kForceCount, fighting));
        scope.commit();
        ForcesWarManager::destroyInstance();
        ForcesWarManager* war = ForcesWarManager::getInstance();
        war->addForcesWarCooldownObserver(map_);
        for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
            war->addForcesWarCooldownObserver(map_->getCityButton(city.cityId));
        }
        s2d::Random::getInstance()->seed(kSeed);
    }

    MapScroll* map() const { return map_; }
    s2d::testkit::Harness& harness() { return *harness_; }

private:
    void storeMap() {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        archive->setTeamOccupiedCities(eTeamType_Player, player_);
        for (size_t i = 0; i < forces_.size(); ++i) {
            archive->setTeamOccupiedCities(static_cast<TeamType>(eTeamType_ZhangJiao + static_cast<int>(i)), forces_[i]);
        }
    }

    fs::path dir_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
    MapScroll* map_ = nullptr;
    std::vector<int> player_;
    std::vector<std::vector<int>> forces_;
    std::vector<int> targets_;
};

// Each benchmark builds its own map: one kept to the end of the process would outlive the scene
// that later benchmarks replace.
void BM_TerritoryFirstBuild(benchmark::State& state) {
    MapRun run;
    for (auto _ : state) {
        TerritoryMap* layer = TerritoryMap::create();
        benchmark::DoNotOptimize(layer);
        state.PauseTiming();
        s2d::AutoreleasePool::getInstance()->clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TerritoryFirstBuild)->Unit(benchmark::kMillisecond);

void BM_TerritoryRecolour(benchmark::State& state) {
    MapRun run;
    MapScroll* map = run.map();
    for (auto _ : state) map->updateCitys();
}
BENCHMARK(BM_TerritoryRecolour)->Unit(benchmark::kMillisecond);

// The catch-up and the next frame, which recolours once for all the cities that changed hands.
void BM_ForcesWarCatchUpWithTheMap(benchmark::State& state) {
    MapRun run;
    for (auto _ : state) {
        state.PauseTiming();
        run.resetWars(10, 100);
        state.ResumeTiming();
        ForcesWarManager::getInstance()->updateForcesWarCooldownTimes(kFourHours);
        run.harness().advanceFrames(1);
    }
}
BENCHMARK(BM_ForcesWarCatchUpWithTheMap)->Unit(benchmark::kMillisecond);

}  // namespace
