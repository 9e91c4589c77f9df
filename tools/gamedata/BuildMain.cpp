// Builds the packaged files from data/: "gameplay", "gameA" and "Storyline.json".
// Usage: quindar_gamedata_build <data dir> <output dir>
#include "gamedata/GameDataBuilder.h"

#include "Data/DatabaseKey.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data dir> <output dir>\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    const std::string outDir = argv[2];
    try {
        const std::string key = DatabaseKey::key();
        gamedata::buildGameplay(dataDir, outDir + "/gameplay", key);
        gamedata::buildArchiveTemplate(outDir + "/gameA", key);
        std::filesystem::copy_file(dataDir + "/Storyline.json", outDir + "/Storyline.json",
                                   std::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game data build failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
