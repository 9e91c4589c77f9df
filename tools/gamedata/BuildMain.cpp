// Builds the packaged files from data/: "gameplay", "gameA" and "Storyline.json" into the data
// folder, and the territory picture "statemap2.png" painted from the cities.
// Usage: quindar_gamedata_build <data dir> <output dir> <territory picture path>
#include "gamedata/GameDataBuilder.h"
#include "gamedata/TerritoryPicture.h"

#include "Data/DatabaseKey.h"

#include <cstdio>
#include <exception>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <data dir> <output dir> <territory picture path>\n", argv[0]);
        return 2;
    }
    const std::string dataDir = argv[1];
    const std::string outDir = argv[2];
    try {
        const std::string key = DatabaseKey::key();
        gamedata::buildGameplay(dataDir, outDir + "/gameplay", key);
        gamedata::buildArchiveTemplate(outDir + "/gameA", key, outDir + "/gameplay");
        {
            gamedata::SqlDb gameplay(outDir + "/gameplay", key);
            std::filesystem::create_directories(std::filesystem::path(argv[3]).parent_path());
            gamedata::TerritoryPicture::paint(gameplay).writePng(argv[3]);
        }
        std::filesystem::copy_file(dataDir + "/Storyline.json", outDir + "/Storyline.json",
                                   std::filesystem::copy_options::overwrite_existing);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "game data build failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
