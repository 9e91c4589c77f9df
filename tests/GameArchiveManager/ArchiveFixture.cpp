/*
 * Gives each archive test a packaged game-data file, a fresh archive manager and direct access to
 * stored values through GameDatabase.
 */
#include "GameArchiveManager/ArchiveFixture.h"

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"

std::string ArchiveTest::assetsSql() {
    return "CREATE TABLE T_Assets (id INTEGER PRIMARY KEY, InitialCoins TEXT, InitialDiamond TEXT, "
           "InitialPrestige TEXT, InitialToken TEXT);"
           "INSERT INTO T_Assets VALUES (1, '100', '50', '7', '10');";
}

void ArchiveTest::SetUp() {
    // Runs after construction, so a derived fixture's extraGamePlaySql() is the one called.
    files_.packageGamePlay(assetsSql() + extraGamePlaySql());
    restart();
}

void ArchiveTest::TearDown() { GameArchiveManager::destroyInstance(); }

void ArchiveTest::restart() {
    // The old manager goes before the files reopen, taking its cached values with it; archive_
    // must then be fetched anew.
    GameArchiveManager::destroyInstance();
    files_.start();
    archive_ = GameArchiveManager::getInstance();
}

std::string ArchiveTest::stored(const std::string& key) const {
    return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
}

void ArchiveTest::storeRaw(const std::string& key, const std::string& value) const {
    GameDatabase::getInstance()->setGameAValueForKey(key, value);
}
