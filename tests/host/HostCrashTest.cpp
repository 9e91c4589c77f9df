#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <random>
#include <regex>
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

// One line of --trace-archive-writes: its number and statement.
struct TracedWrite {
    unsigned number;
    std::string sql;
};

std::vector<TracedWrite> tracedWrites(const std::string& output) {
    static const std::regex line("archive write ([0-9]+): (.*)");
    std::vector<TracedWrite> writes;
    for (const std::string& text : HostRun::linesMatching(output, line)) {
        std::smatch match;
        if (std::regex_match(text, match, line)) writes.push_back({static_cast<unsigned>(std::stoul(match[1])), match[2]});
    }
    return writes;
}

// The keys a write statement stores ("update T_GameSave set A = ?, B = ? where id = 1").
std::vector<std::string> keysWritten(const std::string& sql) {
    static const std::regex update("update T_GameSave set (.*) where id = 1");
    static const std::regex assignment("([A-Za-z0-9_]+) = \\?");
    std::smatch match;
    if (!std::regex_match(sql, match, update)) return {};
    std::vector<std::string> keys;
    const std::string assignments = match[1];
    for (std::sregex_iterator it(assignments.begin(), assignments.end(), assignment), end; it != end; ++it) {
        keys.push_back((*it)[1]);
    }
    return keys;
}

bool writesKey(const TracedWrite& write, const std::string& key) {
    const std::vector<std::string> keys = keysWritten(write.sql);
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The host wins level 2 of city 1 and is killed right before each archive statement of the
// battle's end in turn (its BEGIN, every write, its COMMIT), then right after its COMMIT: each
// time the archive holds either none of the step or all of it, all only once it was committed.
TEST(HostCrashTest, KilledAtEachArchiveWriteOfAWonBattlesEndTheArchiveHoldsNoneOfTheStepOrAllOfIt) {
    const std::string script =
        "wait 3\n"
        "save\n"        // the ledgers' columns are made before the fight, not inside its end
        "tap 444 248\n"  // city 1 on the map
        "wait 1\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "tap 256 138\n"  // the line-up's fight button
        "wait 30\n";
    const std::vector<std::string> args = {"--seed", "7", "--log-level", "off", "--archive-set", "kTutorialCount=26",
                                           "--archive-set", "kCurrentUnlocked_1_LevelIndex=1", "--archive-set",
                                           "HistorySquad_0_Data=0", "--archive-set", "HistorySquad_1_Data=1",
                                           "--archive-set", "HistorySquad_2_Data=2"};
    const auto withOptions = [&args](std::vector<std::string> more) {
        more.insert(more.begin(), args.begin(), args.end());
        return more;
    };

    HostRun reference;
    const HostRun::Result traced = reference.run(withOptions({"--trace-archive-writes"}), script);
    ASSERT_EQ(traced.exitCode, 0) << traced.output;
    ASSERT_EQ(reference.archiveValue("kCurrentUnlocked_1_LevelIndex"), "2") << "the level was not won";
    const std::vector<TracedWrite> writes = tracedWrites(traced.output);
    const auto win = std::find_if(writes.begin(), writes.end(),
                                  [](const TracedWrite& w) { return writesKey(w, "kCurrentUnlocked_1_LevelIndex"); });
    ASSERT_NE(win, writes.end()) << traced.output;
    const auto begin = std::find_if(std::make_reverse_iterator(win), writes.rend(),
                                    [](const TracedWrite& w) { return w.sql == "BEGIN IMMEDIATE"; });
    const auto commit = std::find_if(win, writes.end(), [](const TracedWrite& w) { return w.sql == "COMMIT"; });
    ASSERT_NE(begin, writes.rend()) << "the win is not written in a scope";
    ASSERT_TRUE(std::none_of(begin.base(), win, [](const TracedWrite& w) { return w.sql == "COMMIT"; }))
        << "the win is not written in a scope";
    ASSERT_NE(commit, writes.end());
    std::vector<std::string> keys;
    for (auto w = begin.base() - 1; w != commit; ++w) {
        for (const std::string& key : keysWritten(w->sql)) {
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
        }
    }
    for (const char* prize : {"kCurrentUnlocked_1_LevelIndex", "kCurrentPrestige", "General_0_ArtifactValue"}) {
        ASSERT_NE(std::find(keys.begin(), keys.end(), prize), keys.end()) << prize << " is not in the battle's end";
    }
    const unsigned first = begin->number;
    const unsigned last = commit->number + 1;  // right after the COMMIT
    SCOPED_TRACE("statements " + std::to_string(first) + " to " + std::to_string(commit->number));

    // Every kill is a run of its own, a few at a time.
    using Stored = std::vector<std::optional<std::string>>;
    std::map<unsigned, Stored> stored;
    constexpr unsigned kAtOnce = 4;
    for (unsigned from = first; from <= last; from += kAtOnce) {
        std::vector<std::future<std::pair<unsigned, Stored>>> runs;
        for (unsigned n = from; n < from + kAtOnce && n <= last; ++n) {
            runs.push_back(std::async(std::launch::async, [&, n] {
                HostRun killed;
                const HostRun::Result run = killed.run(withOptions({"--kill-at-archive-write", std::to_string(n)}), script);
                EXPECT_EQ(run.exitCode, 128 + SIGKILL) << "statement " << n << "\n" << run.output;
                Stored values;
                for (const std::string& key : keys) values.push_back(killed.archiveValue(key));
                return std::make_pair(n, values);
            }));
        }
        for (auto& run : runs) stored.insert(run.get());
    }
    const Stored& none = stored.at(first);
    const Stored& all = stored.at(last);
    for (const char* prize : {"kCurrentUnlocked_1_LevelIndex", "kCurrentPrestige", "General_0_ArtifactValue"}) {
        const size_t i = static_cast<size_t>(std::find(keys.begin(), keys.end(), prize) - keys.begin());
        EXPECT_NE(none[i], all[i]) << prize << " is the same before and after the step";
    }
    for (const auto& [n, values] : stored) {
        const Stored& expected = n == last ? all : none;
        for (size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(values[i], expected[i]) << "killed before statement " << n << ": " << keys[i];
        }
    }
}

}  // namespace
