#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"
#include "HostRun.h"

namespace {

// The ids of a range the run sets: its first and last, and the ones the tour meets (state 1,
// cities 1 and 2); an open range ends at the last city.
std::vector<int> idsOf(const ArchiveIdRange& range) {
    if (!range.isUsed()) return {0};
    constexpr int kLastCity = 92;
    std::set<int> ids = {range.first, range.last == INT_MAX ? kLastCity : range.last};
    for (int id : {1, 2}) {
        if (range.contains(id)) ids.insert(id);
    }
    return {ids.begin(), ids.end()};
}

enum class Bound { BelowTheLowest, AboveTheHighest, IntMin, IntMax, NotANumber };

// What tapping city 1 on the battle hub opens: its defence when the held-city lists read as the
// player holding it, its preparation when they read as no force holding it, nothing when the
// frontier lies past the last city (the hub shows the last state).
const char* cityOneScreen(Bound bound) {
    switch (bound) {
        case Bound::BelowTheLowest:  // every list reads [1]
            return "DefenceLayer";
        case Bound::IntMin:  // every list reads [0]
        case Bound::NotANumber:
            return "BattlePrepareLayer";
        case Bound::AboveTheHighest:
        case Bound::IntMax:
            return nullptr;
    }
    return nullptr;
}

// The text just outside the key's range (a big number's range is its digits and its sign).
std::string textOf(const ArchiveKeyDef& def, Bound bound) {
    const ArchiveValueRange& r = def.values;
    const bool big = def.encoding == ArchiveEncoding::Big;
    switch (bound) {
        case Bound::BelowTheLowest:
            return big ? "-1" : std::to_string(r.low - 1);
        case Bound::AboveTheHighest:
            return big ? "1" + std::string(ArchiveValue::kBigDigits, '0') : std::to_string(r.high + 1);
        case Bound::IntMin:
            return std::to_string(INT_MIN);
        case Bound::IntMax:
            return std::to_string(INT_MAX);
        case Bound::NotANumber:
            return "x7";
    }
    return {};
}

// Every number family at the bound, but the tutorial's counter and first-start flag: held
// inside, they would start the tutorial, which keeps the tour off the screens (their ranges
// are held like the others', ArchiveRangeTableTest).
std::vector<std::pair<std::string, std::string>> everyFamilyAt(Bound bound) {
    std::vector<std::pair<std::string, std::string>> values = {{"kTutorialCount", "26"}, {"firstInGame", "0"}};
    for (int k = 0; k < static_cast<int>(ArchiveKey::Count); ++k) {
        const ArchiveKeyDef& def = ArchiveKeyTable::get(static_cast<ArchiveKey>(k));
        if (def.encoding == ArchiveEncoding::Text || def.key == ArchiveKey::TutorialCount ||
            def.key == ArchiveKey::FirstInGame) {
            continue;
        }
        for (int id : idsOf(def.ids)) {
            for (int subId : idsOf(def.subIds)) {
                const std::optional<std::string> name = ArchiveKeyTable::keyName(def.key, id, subId);
                if (name) values.emplace_back(*name, textOf(def, bound));
            }
        }
    }
    return values;
}

class ArchiveBoundsHostTest : public ::testing::TestWithParam<Bound> {};

// Every key family just outside its range: the main screen, the court, the map and a battle's
// preparation run without a crash, an abort or a hang, and the values are logged as held.
TEST_P(ArchiveBoundsHostTest, TheGameRunsThroughItsScreensWithEveryKeyFamilyJustOutsideItsRange) {
    HostRun host;
    ASSERT_EQ(host.run({"--log-level", "off"}, "save\n").exitCode, 0);
    ASSERT_TRUE(host.storeArchiveValues(everyFamilyAt(GetParam())));
    const std::string tour =
        "wait 3\ndump\n"
        "tap 179.2 48\nwait 1\ndump\n"  // court tab
        "tap 128 48\nwait 1\ndump\n"    // map tab
        "tap 444 248\nwait 1\ndump\n"   // city 1: its preparation (or its defence when it is held)
        "tap 256 122\nwait 1\ndump\n"   // the preparation's fight
        "save\n";
    const HostRun::Result run = host.run({"--seconds", "30"}, tour);
    const std::string tail = run.output.substr(run.output.size() > 20000 ? run.output.size() - 20000 : 0);
    ASSERT_EQ(run.exitCode, 0) << tail;
    EXPECT_EQ(HostRun::linesMatching(run.output, std::regex("^MainGameScene ")).size(), 5u) << tail;
    EXPECT_NE(run.output.find("seconds run"), std::string::npos);
    EXPECT_NE(run.output.find(", outside its range; read as "), std::string::npos);
    if (const char* screen = cityOneScreen(GetParam())) {
        EXPECT_FALSE(HostRun::linesMatching(run.output, std::regex(std::string("^ +") + screen + " ")).empty()) << screen;
    }
}

// The two values that stopped the game: a negative level index aborted city 1's preparation,
// a city id at the int limit hung the loading screen.
TEST(ArchiveFaultHostTest, ANegativeLevelIndexOpensThePreparationAndACityIdAtTheLimitLoadsTheMainScreen) {
    HostRun host;
    const HostRun::Result negative = host.run({"--archive-set", "kTutorialCount=26", "--archive-set",
                                               "kCurrentUnlocked_1_LevelIndex=-1"},
                                              "wait 3\ntap 444 248\nwait 1\ndump\n");
    ASSERT_EQ(negative.exitCode, 0) << negative.output;
    EXPECT_FALSE(HostRun::linesMatching(negative.output, std::regex("^ +NormalCityPanel ")).empty()) << negative.output;
    EXPECT_NE(negative.output.find("GameArchiveManager: kCurrentUnlocked_1_LevelIndex holds -1, outside its range; "
                                   "read as 0"),
              std::string::npos);

    HostRun other;
    const HostRun::Result limit = other.run({"--seconds", "30", "--archive-set", "kTutorialCount=26", "--archive-set",
                                             "kCurrentUnlocked_1_CityID=2147483647"},
                                            "wait 3\ndump\n");
    ASSERT_EQ(limit.exitCode, 0) << limit.output;
    EXPECT_EQ(HostRun::linesMatching(limit.output, std::regex("^MainGameScene ")).size(), 1u) << limit.output;
}

std::string boundName(const ::testing::TestParamInfo<Bound>& info) {
    constexpr const char* kNames[] = {"BelowTheLowest", "AboveTheHighest", "IntMin", "IntMax", "NotANumber"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Bounds, ArchiveBoundsHostTest,
                         ::testing::Values(Bound::BelowTheLowest, Bound::AboveTheHighest, Bound::IntMin, Bound::IntMax,
                                           Bound::NotANumber),
                         boundName);

// A balance of a million digits is read as the thousand-digit bound: the run plays as any
// other and saves the bound back.
TEST(ArchiveFaultHostTest, AMillionDigitBalanceIsReadAsTheBoundAndSavedBackSo) {
    HostRun host;
    ASSERT_EQ(host.run({"--log-level", "off"}, "save\n").exitCode, 0);
    ASSERT_TRUE(host.storeArchiveValues({{"kTutorialCount", "26"}, {"kCurrentCoins", "1" + std::string(1000000, '0')}}));
    const HostRun::Result run = host.run({"--seconds", "20"}, "wait 3\ntap 179.2 48\nwait 1\nsave\n");
    ASSERT_EQ(run.exitCode, 0) << run.output.substr(0, 4000);
    EXPECT_NE(run.output.find("GameArchiveManager: kCurrentCoins holds 1000000000000000000000000000000000000000... "
                              "(1000001 characters), outside its range; read as "),
              std::string::npos);
    const std::optional<std::string> coins = host.archiveValue("kCurrentCoins");
    ASSERT_TRUE(coins.has_value());
    EXPECT_GE(coins->size(), ArchiveValue::kBigDigits - 1);
    EXPECT_LE(coins->size(), ArchiveValue::kBigDigits + 1);
}

}  // namespace
