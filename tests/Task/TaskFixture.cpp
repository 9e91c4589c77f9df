/*
 * Gives each task test its own copy of the game data and archive, with the singletons started anew
 * on top. SetUp lays out the files and then calls restart(), which tests also call to reload state
 * from the archive alone. The other helpers read and write raw archive keys, count accesses and
 * make commits fail.
 */
#include "Task/TaskFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "Common/GameSingletons.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "Task/AchievementManager/AchievementManager.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Ref.h"

namespace fs = std::filesystem;

std::string TaskTest::schemaSql() {
    std::ifstream in(fs::path(QUINDAR_GAMEDATA_SOURCES) / "schema.sql");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void TaskTest::SetUp() {
    // Singletons left by an earlier test go first, before the new files are laid out.
    resetSingletons();
    files_ = std::make_unique<DatabaseFixture>();
    const std::string sql = gamePlaySql();
    // A test without SQL of its own gets the built game data; any SQL is run on the bare schema
    // instead.
    if (sql.empty()) {
        fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / GameDatabase::kGamePlayFileName,
                      files_->packageDir() / GameDatabase::kGamePlayFileName);
    } else {
        files_->packageGamePlay(schemaSql() + sql);
    }
    fs::copy_file(fs::path(QUINDAR_GAMEDATA_DIR) / GameDatabase::kArchiveFileName,
                  files_->packageDir() / GameDatabase::kArchiveFileName);
    restart();
}

void TaskTest::TearDown() {
    // The hook is static and would outlive this test, so it's cleared before anything else.
    GameDatabase::setArchiveFaultHook(nullptr);
    resetSingletons();
    s2d::AutoreleasePool::getInstance()->clear();
    files_.reset();
}

// Pointers a test kept from before are stale after this. The files are started before the first
// getInstance(), and the shared game data is loaded before the two managers load theirs.
void TaskTest::restart() {
    resetSingletons();
    files_->start();
    archive_ = GameArchiveManager::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    achievements_ = AchievementManager::getInstance();
    achievements_->loadDataFromGamePlay();
    daily_ = ActiveEventManager::getInstance();
    daily_->loadDataFromGamePlay();
}

std::string TaskTest::stored(const std::string& key) const {
    // The fallback text tells a key that was never written from one holding "0".
    return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
}

void TaskTest::storeRaw(const std::string& key, const std::string& value) const {
    // Goes past the managers, so a running one may not see the value until restart().
    GameDatabase::getInstance()->setGameAValueForKey(key, value);
}

long long TaskTest::archiveAccesses() const { return GameDatabase::getInstance()->getArchiveKeyAccessCount(); }

void TaskTest::failCommits() {
    // Matches the COMMIT statement alone, so a transaction's writes run and fail only at its end.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql == "COMMIT"; });
}

void TaskTest::resetSingletons() {
    AchievementManager::destroyInstance();
    ActiveEventManager::destroyInstance();
    GameSingletons::reset();
}
