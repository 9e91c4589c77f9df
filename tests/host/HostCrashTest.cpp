#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "Data/DatabaseKey.h"
#include "GamePlayData/BigInteger.h"
#include "HostRun.h"

namespace {

struct SavedFigures {
    bool opened = false;
    std::string integrity;
    std::optional<std::string> coins;
    std::optional<std::string> playSeconds;
};

// Opens the archive as the next run would (its journal replayed) and reads the two figures.
SavedFigures reopen(const std::filesystem::path& archive) {
    SavedFigures figures;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(archive.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return figures;
    }
    const std::string key = DatabaseKey::key();
    sqlite3_key(db, key.data(), static_cast<int>(key.size()));
    const auto text = [db](const char* sql) -> std::optional<std::string> {
        sqlite3_stmt* statement = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW &&
            sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        return value;
    };
    figures.integrity = text("PRAGMA integrity_check").value_or("no answer");
    figures.opened = true;
    figures.coins = text("SELECT kCurrentCoins FROM T_GameSave WHERE id = 1");
    figures.playSeconds = text("SELECT GameTimes FROM T_GameSave WHERE id = 1");
    sqlite3_close(db);
    return figures;
}

// The host saving several times a second is killed without warning at 20 moments; each time
// the archive left behind opens whole and holds one save: its coins and its play seconds
// belong together, so coins less the fixed yield times the play seconds never changes.
TEST(HostCrashTest, KilledAtTwentyMomentsOfFrequentSavesTheArchiveAlwaysHoldsOneWholeSave) {
    HostRun host;
    std::string script;
    for (int i = 0; i < 20000; ++i) script += "wait 0.1\nsave\n";
    std::mt19937 moments(21);  // the same moments on every run of the test
    std::uniform_int_distribution<int> delayMs(500, 4000);
    const std::vector<std::string> args = {"--seconds", "100000", "--log-level", "off", "--archive-set",
                                           "kMinister_1_Level=3"};

    struct Sample {
        long long seconds;
        BigInteger coins;
    };
    std::vector<Sample> samples;
    const auto sample = [&] {
        const SavedFigures figures = reopen(host.dataDir() / "gameA");
        ASSERT_TRUE(figures.opened);
        EXPECT_EQ(figures.integrity, "ok");
        ASSERT_EQ(figures.coins.has_value(), figures.playSeconds.has_value());
        if (figures.coins) samples.push_back({std::stoll(*figures.playSeconds), stringToBigInteger(*figures.coins)});
    };
    // Two whole runs first, so the yield shows whatever moments the kills fall on.
    for (const char* seconds : {"3", "6"}) {
        std::vector<std::string> whole = args;
        whole[1] = seconds;
        ASSERT_EQ(host.run(whole).exitCode, 0);
        sample();
    }
    for (int kill = 0; kill < 20; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const HostRun::Result run = host.runKilledAfter(args, script, std::chrono::milliseconds(delayMs(moments)));
        ASSERT_EQ(run.exitCode, 128 + SIGKILL) << run.output;
        sample();
    }
    // No reopening found the archive damaged.
    for (const auto& entry : std::filesystem::directory_iterator(host.dataDir())) {
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
    }

    ASSERT_EQ(samples.size(), 22u);
    const auto [first, last] = std::minmax_element(samples.begin(), samples.end(),
                                                   [](const Sample& a, const Sample& b) { return a.seconds < b.seconds; });
    ASSERT_GT(last->seconds, first->seconds) << "no play second was saved between the kills";
    const BigInteger span = last->coins - first->coins;
    const BigInteger yield = span / BigInteger(last->seconds - first->seconds);
    ASSERT_EQ(yield * BigInteger(last->seconds - first->seconds), span) << "coins are not a whole yield a second";
    for (const Sample& s : samples) {
        EXPECT_EQ(s.coins - yield * BigInteger(s.seconds), first->coins - yield * BigInteger(first->seconds))
            << s.seconds << " play seconds, " << bigIntegerToString(s.coins) << " coins";
    }
}

}  // namespace
