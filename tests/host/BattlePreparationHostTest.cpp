#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

std::size_t countOf(const std::string& dump, const char* pattern) {
    return HostRun::linesMatching(dump, std::regex(pattern)).size();
}

// From the main screen's map tab: city 1 opens the preparation dialog, whose fight opens the
// line-up of the first battle with the ruler, Guan Yu and Zhang Fei in its three lanes.
TEST(BattlePreparationHostTest, CityOneAndTheDialogsFightOpenTheFirstLineUpWithItsPresetCards) {
    const std::string script =
        "wait 3\n"
        "tap 444 248\n"  // city 1
        "wait 1\n"
        "dump\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "dump\n";
    HostRun host;
    const HostRun::Result run = host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    EXPECT_EQ(countOf(dumps[0], "^ +BattlePrepareLayer "), 1u) << dumps[0];
    EXPECT_EQ(countOf(dumps[0], "^ +NormalCityPanel "), 1u) << dumps[0];
    EXPECT_EQ(countOf(dumps[1], "^ +BattlePrepareLayer "), 0u) << dumps[1];
    EXPECT_EQ(countOf(dumps[1], "^ +DoubtfulLayer "), 1u) << dumps[1];
    const auto cards = HostRun::linesMatching(dumps[1], std::regex("MyGeneralItem .*lane=[0-2] general=-?[0-9]+$"));
    ASSERT_EQ(cards.size(), 3u) << dumps[1];
    EXPECT_NE(cards[0].find("lane=0 general=20"), std::string::npos) << cards[0];
    EXPECT_NE(cards[1].find("lane=1 general=17"), std::string::npos) << cards[1];
    EXPECT_NE(cards[2].find("lane=2 general=15"), std::string::npos) << cards[2];
}

// A held city with its six levels won: its defence screen's elite door opens the preparation
// dialog on the elite panel; the elite battle is fought from the line-up and given up from the
// pause dialog. An elite loss leaves the elite index and the pass counter alone and costs one
// battle token.
TEST(BattlePreparationHostTest, TheEliteDoorLeadsToAnEliteBattleWhoseGiveUpCostsATokenAndNothingElse) {
    const std::vector<std::string> args = {"--seed", "7", "--log-level", "off",
                                           "--archive-set", "kTutorialCount=26",
                                           "--archive-set", "Team_1_OccupiedCities=1",
                                           "--archive-set", "kCurrentUnlocked_1_LevelIndex=6",
                                           "--archive-set", "HistorySquad_0_Data=0"};
    HostRun untouched;
    ASSERT_EQ(untouched.run(args, "wait 3\nsave\n").exitCode, 0);
    const std::optional<std::string> tokensBefore = untouched.archiveValue("kCurrentAvailableToken");
    ASSERT_TRUE(tokensBefore.has_value());

    const std::string script =
        "wait 3\n"
        "tap 464 284\n"  // city 1, the player's: its defence screen
        "wait 1\n"
        "tap 424 378\n"  // the defence screen's elite door
        "wait 1\n"
        "dump\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "tap 256 138\n"  // the line-up's fight
        "wait 2\n"
        "tap 478 358\n"  // the fighting screen's pause
        "wait 1\n"
        "dump\n"
        "tap 146 238\n"  // the pause dialog's give-up
        "wait 3\n"
        "dump\n"
        "save\n";
    HostRun host;
    const HostRun::Result run = host.run(args, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 3u) << run.output;
    EXPECT_EQ(countOf(dumps[0], "^ +EliteCityPanel "), 1u) << dumps[0];
    EXPECT_EQ(countOf(dumps[0], "^ +DefenceLayer "), 0u) << dumps[0];
    EXPECT_EQ(countOf(dumps[1], "^ +FightingStage "), 1u) << dumps[1];
    EXPECT_EQ(countOf(dumps[1], "^ +PauseLayer "), 1u) << dumps[1];
    // The give-up ends the fight with the elite loss's settlement.
    EXPECT_EQ(countOf(dumps[2], "^ +FightingStage "), 0u) << dumps[2];
    EXPECT_EQ(countOf(dumps[2], "^ +PauseLayer "), 0u) << dumps[2];
    EXPECT_EQ(countOf(dumps[2], "^ +AccountLayer .*type=6 level=1 normal=0 "), 1u) << dumps[2];
    EXPECT_EQ(host.archiveValue("kCurrentUnlocked_1_EliteLevelIndex").value_or("0"), "0");
    EXPECT_EQ(host.archiveValue("PassStageUseTime").value_or("1"), "1");
    EXPECT_EQ(host.archiveValue("kCurrentAvailableToken"), std::to_string(std::stoll(*tokensBefore) - 1));
}

// Cities 1 to 6 held and five of Guangling's (city 7) levels won: a tap on Guangling prepares
// the state boss's battle, whose story is told first; when it closes, the preparation offers the
// general of the level's buff row, Huang Zhong (13), unless he is bought already.
TEST(BattlePreparationHostTest, TheStateBossStoryIsToldThenTheGeneralWhoBreaksHimIsOfferedUnlessBought) {
    std::string script = "wait 3\ntap 440.8 248\nwait 2\ndump\n";  // Guangling
    for (int page = 0; page < 8; ++page) script += "tap 256 384\nwait 0.6\n";  // the story read
    script += "wait 0.4\ndump\n";
    const struct {
        const char* bought;
        size_t offers;
    } cases[] = {{"0", 1}, {"40", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bought);
        HostRun host;
        const HostRun::Result run = host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set",
                                              "Team_1_OccupiedCities=1-2-3-4-5-6", "--archive-set", "kCurrentUnlocked_1_CityID=7",
                                              "--archive-set", "kCurrentUnlocked_7_LevelIndex=5", "--archive-set",
                                              std::string("isGeneral_13_Buy=") + c.bought},
                                             script);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        // The first dump is of the story's own scene, the second of the main scene after it.
        const size_t storyEnds = run.output.find("MainGameScene");
        ASSERT_NE(storyEnds, std::string::npos) << run.output;
        EXPECT_EQ(countOf(run.output.substr(0, storyEnds), "^ +TutorialLayer "), 1u) << run.output;
        const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
        ASSERT_EQ(dumps.size(), 1u) << run.output;
        EXPECT_EQ(countOf(dumps[0], "^ +TutorialLayer "), 0u) << dumps[0];
        EXPECT_EQ(countOf(dumps[0], "^ +BattlePrepareLayer "), 1u) << dumps[0];
        EXPECT_EQ(countOf(dumps[0], "^ +BuyGeneralLayer "), c.offers) << dumps[0];
        if (c.offers == 0) continue;
        const size_t offer = dumps[0].find("BuyGeneralLayer");
        EXPECT_NE(dumps[0].find("text=黄忠", offer), std::string::npos) << dumps[0].substr(offer);
    }
}

}  // namespace
