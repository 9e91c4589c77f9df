/*
 * Tests archive presets from the inside out: first the table that turns a column name into a key
 * and two ids, then the text each encoding accepts, then the check that applies both to a list of
 * name and value pairs. These parts are called directly, without a game. The last test passes the
 * same kind of pairs to the host on its command line and judges by exit code, output and the
 * archive left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "ArchivePresets.h"
#include "HostRun.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveValue.h"

namespace {

// Each name must survive a round trip: findName splits it into key, id and subId, and keyName
// builds the same text from those three. Team_12_OccupiedCities gives id 12 and subId 0, while a
// name without numbers gives 0 for both.
TEST(ArchiveKeyNamesTest, FindsTheKeyAndIdsOfAColumnName) {
    const struct {
        const char* name;
        ArchiveKey key;
        int id;
        int subId;
    } cases[] = {
        {"kCurrentCoins", ArchiveKey::CurrentCoins, 0, 0},
        {"kTutorialCount", ArchiveKey::TutorialCount, 0, 0},
        {"Team_12_OccupiedCities", ArchiveKey::TeamOccupiedCities, 12, 0},
        {"MinisterID_0_SKILL_4_RemainTimes", ArchiveKey::MinistersCooldownRemainTimes, 0, 4},
        {"GrandData_0_type", ArchiveKey::GrandData, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ref = ArchiveKeyTable::findName(c.name);
        // Has to be an ASSERT, which leaves the test at once, because the lines below dereference
        // ref.
        ASSERT_TRUE(ref.has_value());
        EXPECT_EQ(ref->key, c.key);
        EXPECT_EQ(ref->id, c.id);
        EXPECT_EQ(ref->subId, c.subId);
        EXPECT_EQ(ArchiveKeyTable::keyName(ref->key, ref->id, ref->subId), c.name);
    }
}

// Near misses of real names. Team ids 0 and 13 are refused while 1 and 12 are accepted elsewhere
// in these tests, so both ends of that range are pinned. Team_01 must fail too: its id would be
// written back as Team_1, giving one column two names. Case counts as well.
TEST(ArchiveKeyNamesTest, RefusesNamesOutsideTheTable) {
    for (const char* name : {"", "kCurrentCoin", "kCurrentCoinsX", "Team_13_OccupiedCities", "Team_0_OccupiedCities",
                             "Team_01_OccupiedCities", "Team_-1_OccupiedCities", "Team__OccupiedCities",
                             "MinisterID_1_SKILL_0_RemainTimes", "KDef93_0", "City_1_BattleType_0",
                             "kGotAchievement_1_type_6_level", "kCurrentUnlocked_0_LevelIndex", "kcurrentcoins"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ArchiveKeyTable::findName(name).has_value());
    }
}

TEST(ArchiveValueTest, WellFormedTextIsExactlyWhatEachEncodingWrites) {
    using E = ArchiveEncoding;
    // The number cases sit on the limits: 2147483648 is one more than a 32-bit int holds, and
    // -9223372036854775808 is the lowest 64-bit value. In lists the dash separates, so 1--2 has a
    // missing element, not a negative one.
    const struct {
        E encoding;
        const char* text;
        bool wellFormed;
    } cases[] = {
        {E::Int, "26", true},          {E::Int, "-3", true},          {E::Int, "2147483648", false},
        {E::Int, "26x", false},        {E::Int, "", false},           {E::Int, " 1", false},
        {E::Flag, "1", true},          {E::Flag, "2", false},         {E::Int64, "-9223372036854775808", true},
        {E::Int64, "9223372036854775808", false},                     {E::Real, "0.5", true},
        {E::Real, "inf", false},       {E::Real, "1e", false},        {E::Big, "123456789012345678901234567890", true},
        {E::Big, "-", false},          {E::Big, "1.5", false},        {E::Text, "", true},
        {E::IntList, "1-2-3", true},   {E::IntList, "2", true},       {E::IntList, "1--2", false},
        {E::IntList, "1-", false},     {E::IntList, "a-b", false},    {E::Int64List, "0-4294967296", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ArchiveValue::isWellFormed(c.encoding, c.text), c.wellFormed);
    }
}

TEST(ArchivePresetsTest, ChecksEveryPresetAndNamesTheFirstBadOne) {
    EXPECT_EQ(checkArchivePresets({{"kTutorialCount", "26"}, {"Team_1_OccupiedCities", "1-2-3"},
                                   {"Team_2_OccupiedCities", "NONE"}, {"GrandData_3_type", "{}"}}),
              "");
    // A good pair ahead of the bad one must not hide it. An unknown name and an unfit value have
    // separate messages, and the second quotes the value before the key.
    EXPECT_EQ(checkArchivePresets({{"kTutorialCount", "26"}, {"kNoSuchKey", "1"}}),
              "--archive-set: 'kNoSuchKey' is not an archive key");
    EXPECT_EQ(checkArchivePresets({{"kCurrentCoins", "12abc"}}),
              "--archive-set: '12abc' is not a value of kCurrentCoins");
}

}  // namespace

namespace {

TEST(HostArchivePresetsTest, StoresPresetsBeforeLaunchAndRefusesBadOnesWritingNothing) {
    HostRun host;
    // The valid preset comes first on purpose: if presets were stored one by one as they were
    // read, kTutorialCount would already have created the archive when kNoSuchKey is refused.
    const HostRun::Result unknown =
        host.run({"--seconds", "1", "--archive-set", "kTutorialCount=26", "--archive-set", "kNoSuchKey=1"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.output.find("'kNoSuchKey' is not an archive key"), std::string::npos) << unknown.output;
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "gameA"));
    // Same data folder again, now with a known key and an unfit value; the archive must still be
    // absent.
    EXPECT_EQ(host.run({"--seconds", "1", "--archive-set", "kCurrentCoins=lots"}).exitCode, 2);
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "gameA"));

    // The game reads the preset: the court level it starts with is the one it saves.
    const HostRun::Result good = host.run({"--seconds", "1", "--archive-set", "CurrentCourtLevel=7",
                                           "--archive-set", "Team_2_OccupiedCities=NONE", "--archive-set",
                                           "kTutorialCount=26"});
    ASSERT_EQ(good.exitCode, 0) << good.output;
    EXPECT_EQ(host.archiveValue("CurrentCourtLevel"), "7");
    // "NONE" reads as never stored: the territory war's first step rebuilds the force's list
    // from the player's progress, and that stores it.
    EXPECT_EQ(host.archiveValue("Team_2_OccupiedCities"), "1-2-3-4-5-6-7-22-23-24-25-26-27-28");
    EXPECT_EQ(host.archiveValue("kTutorialCount"), "26");
}

}  // namespace
