/*
 * Empties and recreates a temporary folder, points the file utilities and the game singletons at
 * it, and on destruction closes the database and removes the folder.
 */
#include "PackagedDataFolder.h"

#include <system_error>

#include "Data/GameDatabase.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/FileUtils.h"
#include "s2d/Log.h"

namespace fs = std::filesystem;

PackagedDataFolder::PackagedDataFolder(const std::string& name, Logging logging)
    : dir_(fs::temp_directory_path() / name) {
    if (logging == Logging::kOff) s2d::setLogLevel(s2d::LogLevel::Off);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    s2d::FileUtils* files = s2d::FileUtils::getInstance();
    // Both paths must be set before the singletons below start reading and writing files.
    files->setWritablePath(dir_.string() + "/");
    files->setSearchPaths({std::string(QUINDAR_GAMEDATA_DIR) + "/"});
    GameDatabase::getInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();
}

PackagedDataFolder::~PackagedDataFolder() {
    GameDatabase::resetInstance();
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}
