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

// What the archive held after kills right before each archive statement of one step (its
// BEGIN, every write, its COMMIT) and right after its COMMIT.
struct StepKills {
    std::vector<std::string> keys;  // every key the step writes
    using Stored = std::vector<std::optional<std::string>>;
    std::map<unsigned, Stored> stored;  // by the statement killed at, the keys' stored texts
    unsigned first = 0;                 // the step's BEGIN
    unsigned last = 0;                  // right after its COMMIT

    const Stored& none() const { return stored.at(first); }
    const Stored& all() const { return stored.at(last); }
    size_t indexOf(const std::string& key) const {
        return static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    }
};

// Runs the host once with --trace-archive-writes to find the scope that writes `anchorKey`
// (which must also write every key of `within`), then once killed at each of its statements.
StepKills killAtEachWriteOfTheStep(const std::vector<std::string>& args, const std::string& script,
                                   const std::string& anchorKey, const std::vector<std::string>& within) {
    const auto withOptions = [&args](std::vector<std::string> more) {
        more.insert(more.begin(), args.begin(), args.end());
        return more;
    };
    StepKills kills;
    HostRun reference;
    const HostRun::Result traced = reference.run(withOptions({"--trace-archive-writes"}), script);
    EXPECT_EQ(traced.exitCode, 0) << traced.output;
    const std::vector<TracedWrite> writes = tracedWrites(traced.output);
    const auto anchor = std::find_if(writes.begin(), writes.end(),
                                     [&anchorKey](const TracedWrite& w) { return writesKey(w, anchorKey); });
    if (anchor == writes.end()) {
        ADD_FAILURE() << anchorKey << " is never written\n" << traced.output;
        return kills;
    }
    const auto begin = std::find_if(std::make_reverse_iterator(anchor), writes.rend(),
                                    [](const TracedWrite& w) { return w.sql == "BEGIN IMMEDIATE"; });
    const auto commit = std::find_if(anchor, writes.end(), [](const TracedWrite& w) { return w.sql == "COMMIT"; });
    if (begin == writes.rend() || commit == writes.end() ||
        std::any_of(begin.base(), anchor, [](const TracedWrite& w) { return w.sql == "COMMIT"; })) {
        ADD_FAILURE() << anchorKey << " is not written in a scope\n" << traced.output;
        return kills;
    }
    for (auto w = begin.base() - 1; w != commit; ++w) {
        for (const std::string& key : keysWritten(w->sql)) {
            if (std::find(kills.keys.begin(), kills.keys.end(), key) == kills.keys.end()) kills.keys.push_back(key);
        }
    }
    for (const std::string& key : within) {
        if (std::find(kills.keys.begin(), kills.keys.end(), key) == kills.keys.end()) {
            ADD_FAILURE() << key << " is not in the step of " << anchorKey;
            return kills;
        }
    }
    kills.first = begin->number;
    kills.last = commit->number + 1;

    // Every kill is a run of its own, a few at a time.
    constexpr unsigned kAtOnce = 4;
    for (unsigned from = kills.first; from <= kills.last; from += kAtOnce) {
        std::vector<std::future<std::pair<unsigned, StepKills::Stored>>> runs;
        for (unsigned n = from; n < from + kAtOnce && n <= kills.last; ++n) {
            runs.push_back(std::async(std::launch::async, [&, n] {
                HostRun killed;
                const HostRun::Result run = killed.run(withOptions({"--kill-at-archive-write", std::to_string(n)}), script);
                EXPECT_EQ(run.exitCode, 128 + SIGKILL) << "statement " << n << "\n" << run.output;
                StepKills::Stored values;
                for (const std::string& key : kills.keys) values.push_back(killed.archiveValue(key));
                return std::make_pair(n, values);
            }));
        }
        for (auto& run : runs) kills.stored.insert(run.get());
    }
    return kills;
}

// Each kill left none of the step or all of it, all only once it was committed; the keys of
// `changed` differ between the two.
void expectNoneOrAll(const StepKills& kills, const std::vector<std::string>& changed) {
    ASSERT_FALSE(kills.stored.empty());
    SCOPED_TRACE("statements " + std::to_string(kills.first) + " to " + std::to_string(kills.last - 1));
    for (const std::string& key : changed) {
        EXPECT_NE(kills.none()[kills.indexOf(key)], kills.all()[kills.indexOf(key)]) << key << " is the same before and after the step";
    }
    for (const auto& [n, values] : kills.stored) {
        const StepKills::Stored& expected = n == kills.last ? kills.all() : kills.none();
        for (size_t i = 0; i < kills.keys.size(); ++i) {
            EXPECT_EQ(values[i], expected[i]) << "killed before statement " << n << ": " << kills.keys[i];
        }
    }
}

// Wins level 2 of city 1 with generals 0, 1 and 2 in the lanes.
const std::string kWinLevelTwoScript =
    "wait 3\n"
    "save\n"        // the ledgers' columns are made before the fight, not inside its end
    "tap 444 248\n"  // city 1 on the map
    "wait 1\n"
    "tap 256 122\n"  // the preparation dialog's fight
    "wait 1\n"
    "tap 256 138\n"  // the line-up's fight button
    "wait 30\n";
const std::vector<std::string> kWinLevelTwoArgs = {
    "--seed", "7", "--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set",
    "kCurrentUnlocked_1_LevelIndex=1", "--archive-set", "HistorySquad_0_Data=0", "--archive-set",
    "HistorySquad_1_Data=1", "--archive-set", "HistorySquad_2_Data=2"};

// The host wins level 2 of city 1 and is killed right before each archive statement of the
// battle's end in turn, then right after its COMMIT: each time the archive holds either none of
// the step or all of it.
TEST(HostCrashTest, KilledAtEachArchiveWriteOfAWonBattlesEndTheArchiveHoldsNoneOfTheStepOrAllOfIt) {
    const std::vector<std::string> prizes = {"kCurrentUnlocked_1_LevelIndex", "kCurrentPrestige", "General_0_ArtifactValue"};
    const StepKills kills = killAtEachWriteOfTheStep(kWinLevelTwoArgs, kWinLevelTwoScript, "kCurrentUnlocked_1_LevelIndex", prizes);
    expectNoneOrAll(kills, prizes);
    if (kills.stored.empty()) return;
    EXPECT_EQ(kills.all()[kills.indexOf("kCurrentUnlocked_1_LevelIndex")], "2");
}

// The won battle's prestige carries the court from level 3 past the 30 of level 4, which the
// next tick raises it to: killed at each archive statement of that level-up, the archive holds
// the old baseline and level or the new ones with the prestige that earned them, never the
// baseline without the level.
TEST(HostCrashTest, KilledAtEachArchiveWriteOfACourtLevelUpTheArchiveHoldsTheOldCourtOrTheWholeNewOne) {
    std::vector<std::string> args = kWinLevelTwoArgs;
    for (const char* preset : {"CurrentCourtLevel=3", "LastCourtExperience=15", "kCurrentPrestige=29"}) {
        args.insert(args.end(), {"--archive-set", preset});
    }
    const std::vector<std::string> court = {"LastCourtExperience", "CurrentCourtLevel", "kMinister_0_Level"};
    std::vector<std::string> within = court;
    within.push_back("kCurrentPrestige");
    const StepKills kills = killAtEachWriteOfTheStep(args, kWinLevelTwoScript, "LastCourtExperience", within);
    expectNoneOrAll(kills, court);
    if (kills.stored.empty()) return;
    EXPECT_EQ(kills.none()[kills.indexOf("CurrentCourtLevel")], "3");
    EXPECT_EQ(kills.all()[kills.indexOf("CurrentCourtLevel")], "4");
    EXPECT_EQ(kills.all()[kills.indexOf("kMinister_0_Level")], "4");
    EXPECT_EQ(kills.all()[kills.indexOf("LastCourtExperience")], kills.all()[kills.indexOf("kCurrentPrestige")]);
}

}  // namespace
