// The game-data file "gameplay" as the game reads it, over any SQLite file: the bytes are taken
// as a plain database, encrypted with the game's key the way the package is, opened by the
// database layer and read by every loader and by the catalogue.
#include <sqlcipher/sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Data/DatabaseKey.h"
#include "Data/DerivedKeyCache.h"
#include "Data/GameDatabase.h"
#include "FuzzSupport.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/FileUtils.h"
#include "s2d/Ref.h"

namespace {

// An encrypted file whose salt every encrypted copy takes, so the key is derived once a run.
std::string saltSource() { return fuzz::scratchFolder() + "salt-source"; }
std::string packageFolder() { return fuzz::scratchFolder() + "package/"; }

// What one statement may cost: a damaged file can make SQLite walk a long way.
int stopLongStatements(void*) {
    static int calls = 0;
    return ++calls % 100000 == 0;
}

void encryptInto(const std::string& plain, const std::string& encrypted) {
    std::filesystem::remove(encrypted);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(plain.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, 1 << 20);
        sqlite3_progress_handler(db, 1000, stopLongStatements, nullptr);
        const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForCopyOf(saltSource(), DatabaseKey::key());
        sqlite3_stmt* attach = nullptr;
        if (keySpec && sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS game KEY ?2", -1, &attach, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(attach, 1, encrypted.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(attach, 2, keySpec->c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(attach);
        }
        sqlite3_finalize(attach);
        sqlite3_exec(db, "SELECT sqlcipher_export('game')", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

void readEveryTable(GameDatabase* d) {
    d->getBattleData();
    d->getAllSoldierBattleAnimationInfos();
    d->queryBattleAnimationID("Soldier");
    d->getMinisterAddtionDatas();
    d->getMinisterSkillInfoDatas();
    d->getMinisterConsumeData();
    d->getRunnersDatas();
    d->getSodrunOfficeData();
    d->getCourtLevelData();
    d->getCourtStepData();
    d->getSodrunDrumsDatas();
    d->getStateInfos();
    d->getAllCityInfos();
    d->getInitTeamInfos();
    d->getAllLevelInfos();
    d->getEliteLevelInfos();
    d->getEnemySoldierDatas();
    for (int table = 0; table < 4; ++table) d->getSoldierBaseDatas(table);
    d->getSoldierTrainDatas();
    for (int kind = 0; kind < 4; ++kind) d->getStateTechnologyData(StateTechnologyType(kind));
    d->getMyGeneralOverviewDatas();
    d->getMyGeneralPropertyDatas(GENERAL_TYPES(0));
    for (const EnemyGeneralOverviewData& general : d->getEnemyGeneralOverviewDatas()) {
        d->getEnemyGeneralPropertyDatas(general.name);
    }
    d->getArtifactDatas();
    d->getMyEquipDescribeDatas();
    d->getMyGeneralBuffDatas();
    d->getGeneralEquipData();
    d->getGeneralAwakenData();
    d->getGeneralSkillUpgData();
    d->getDefCampDataVec();
    d->getDefWallDataVec();
    d->getDefMoatDataVec();
    d->getDefATDataVec();
    d->getStoreData();
    d->getCardDatas();
    d->getAchievementScroll();
    d->getAchievementData();
    d->getActiveEventData();
    d->getMsgBoxData();
    d->getHaremDataVec();
    d->getHaremDialogContentDataMap();
    d->getHaremDialogDataVec();
    d->getValueForKeyFromGamePlay("InitialCoins", "T_Assets", 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    fuzz::useScratchFolder();
    std::filesystem::create_directories(packageFolder());
    s2d::FileUtils::getInstance()->setSearchPaths({packageFolder()});
    sqlite3* db = nullptr;
    // The salt file every input is encrypted with; made once, with a fresh salt.
    const std::optional<std::string> keySpec = DerivedKeyCache::keySpecForFile(saltSource(), DatabaseKey::key());
    if (!keySpec) std::abort();
    sqlite3_open(saltSource().c_str(), &db);
    sqlite3_key(db, keySpec->data(), static_cast<int>(keySpec->size()));
    sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS salt (id INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string plain = fuzz::scratchFolder() + "plain.db";
    std::ofstream(plain, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    encryptInto(plain, packageFolder() + GameDatabase::kGamePlayFileName);
    // A new start: the archive manager keeps the database it was made with.
    GameArchiveManager::destroyInstance();
    GameDatabase::resetInstance();
    readEveryTable(GameDatabase::getInstance());
    GamePlayData::resetInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
    s2d::AutoreleasePool::getInstance()->clear();
    return 0;
}
