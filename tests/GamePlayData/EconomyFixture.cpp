#include "GamePlayData/EconomyFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"

std::unique_ptr<DatabaseFixture> EconomyTest::files_;

namespace {

std::string readSchema() {
    const std::filesystem::path path = std::filesystem::path(QUINDAR_TEST_FIXTURES) / ".." / ".." / "data" / "schema.sql";
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::string EconomyTest::gamePlaySql() {
    std::ostringstream sql;
    sql << readSchema();
    sql << "INSERT INTO T_Assets VALUES (1, '100', '50', '7', '10');";
    for (int m = 0; m < kMinisters; ++m) {
        sql << "INSERT INTO Minister VALUES (" << m << ", 'minister" << m << "', 't', '0', 0.0, '0', 0.0, '1+1', "
            << "'kowtow_m" << m << "_-1-4', '0.5-0.5', 'portrait', '', '', '', '', 1, '0.05', '0', '" << m * 7 << "');";
    }
    for (int level = 1; level <= kLadderLevels; ++level) {
        sql << "INSERT INTO MinisterData VALUES (" << level;
        for (int m = 0; m < 28; ++m) sql << ", '" << m * 1000 + level * 10 << "', '" << m * 100 + level << "', ''";
        sql << ");";
    }
    for (int r = 0; r < kRunners; ++r) {
        sql << "INSERT INTO T_Runners VALUES (" << r << ", 'runner', 'd', 0.4, 0.1, '40', 1.5, '1+1', "
            << "'kowtow_r_-1-4', '0.1-0.2', 'pic');";
    }
    sql << "INSERT INTO Office VALUES (1, 0, 'first');INSERT INTO Office VALUES (2, 5, 'second');";
    for (int level = 1; level <= kCourtLevels; ++level) {
        sql << "INSERT INTO CourtLevelData VALUES (" << level << ", '" << level * 100 << "', '" << level * 5 << "');";
    }
    for (int step = 1; step <= kCourtSteps; ++step) {
        sql << "INSERT INTO CourtStepData VALUES (" << step << ", '" << step * 2 << "', '" << step * 1000 << "', '1.5');";
    }
    sql << "INSERT INTO DrumsDatas VALUES (0, '100', '2', '0.25', '10+20+30');";
    return sql.str();
}

void EconomyTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    files_->packageGamePlay(gamePlaySql());
}

void EconomyTest::TearDownTestSuite() {
    resetSingletons();
    files_.reset();
}

void EconomyTest::resetSingletons() {
    AssetsTimer::destroyInstance();
    AssetsCoin::destroyInstance();
    AssetsDiamond::destroyInstance();
    AssetsPeople::destroyInstance();
    AssetsPrestige::destroyInstance();
    AssetsAwakenDan::destroyInstance();
    AssetsToken::destroyInstance();
    AssetsBattle::destroyInstance();
    CourtManager::destroyInstance();
    MinisterDataHelper::destroyInstance();
    GamePlayData::resetInstance();
    GameArchiveManager::destroyInstance();
}

void EconomyTest::SetUp() {
    resetSingletons();
    GameDatabase::resetInstance();
    std::filesystem::remove(files_->writableDir() / GameDatabase::kArchiveFileName);
    restart();
}

void EconomyTest::TearDown() { resetSingletons(); }

void EconomyTest::restart() {
    resetSingletons();
    files_->start();
    archive_ = GameArchiveManager::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
}

std::string EconomyTest::stored(const std::string& key) const {
    return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
}
