// Re-opens the packaged files and checks every rule the game's code assumes of them.
// Usage: quindar_gamedata_check <packaged data dir> [territory picture]; exit status 1 and one
// line per problem on failure.
#include "gamedata/GameDataValidator.h"
#include "gamedata/Tsv.h"

#include "Data/DatabaseKey.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s <packaged data dir> [territory picture]\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    try {
        for (const char* name : {"gameplay", "gameA"}) {
            // An unencrypted SQLite database starts with this text. Searching backwards from
            // position 0 can match only at the very start, so this is a prefix test. It runs on
            // the raw bytes before either database is opened.
            if (gamedata::readFile(dir + "/" + name).rfind("SQLite format 3", 0) == 0) {
                std::fprintf(stderr, "%s: not encrypted\n", name);
                return 1;
            }
        }
        const std::string key = DatabaseKey::key();
        gamedata::SqlDb gameplay(dir + "/gameplay", key);
        // With SQLCipher a wrong key shows up at the first read, not when the key is set, so the
        // database is probed here before validation relies on it.
        if (!gameplay.readable()) {
            std::fprintf(stderr, "gameplay: cannot be read with the database key\n");
            return 1;
        }
        gamedata::SqlDb archive(dir + "/gameA", key);
        if (!archive.readable()) {
            std::fprintf(stderr, "gameA: cannot be read with the database key\n");
            return 1;
        }
        // Declared outside the if so that it outlives the pointer passed to validate. Without the
        // optional argument it stays default-constructed and validate gets a null pointer instead.
        gamedata::TerritoryPicture picture;
        if (argc == 3) {
            picture = gamedata::TerritoryPicture::readPng(argv[2]);
        }
        const auto problems = gamedata::GameDataValidator::validate(
            gameplay, &archive, gamedata::readFile(dir + "/Storyline.json"), argc == 3 ? &picture : nullptr);
        // The whole list is printed before the exit status is decided, so one run shows all the
        // problems validate returned.
        for (const auto& problem : problems) {
            std::fprintf(stderr, "%s\n", problem.c_str());
        }
        if (!problems.empty()) {
            std::fprintf(stderr, "game data check failed: %zu problems\n", problems.size());
            return 1;
        }
    } catch (const std::exception& error) {
        // A standard exception from opening, reading or validating ends with the same status 1 as
        // a failed check; status 2 is kept for wrong usage.
        std::fprintf(stderr, "game data check failed: %s\n", error.what());
        return 1;
    }
    return 0;
}
