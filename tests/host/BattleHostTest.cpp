/*
 * Plays one scripted battle from the map to the settlement and looks at it through scene dumps and
 * saved archive values. The same arguments and script then run on a second host, whose dumps must
 * equal the first's, so the test covers both the path through the screens and the repeatability of
 * a seeded fight.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

int unitsOfSide(const std::string& dump, int side) {
    int count = 0;
    std::istringstream lines(dump);
    std::string line;
    // The trailing " lane" closes the number, so side 1 does not also count a line of side 12.
    const std::string mark = " side " + std::to_string(side) + " lane";
    while (std::getline(lines, line)) {
        if (line.find("Soldier") != std::string::npos && line.find(mark) != std::string::npos) ++count;
    }
    return count;
}

// From the main screen's city button through the line-up to the settlement, on the seeded host.
TEST(BattleHostTest, TheCityButtonLeadsThroughALineUpToASettlementAndASeedReplaysIt) {
    const std::string script =
        "wait 3\n"
        "tap 444 248\n"  // city 1 on the map
        "wait 1\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "tap 256 138\n"  // the line-up's fight button
        "wait 1\n"
        "dump\n"
        "wait 240\n"
        "dump\n"
        "save\n";
    const std::vector<std::string> args = {"--seed", "7", "--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentUnlocked_1_LevelIndex=1",
                                           "--archive-set", "HistorySquad_0_Data=0", "--archive-set", "HistorySquad_1_Data=1",
                                           "--archive-set", "HistorySquad_2_Data=2", "--log-level", "off"};
    HostRun first;
    const HostRun::Result run = first.run(args, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    // Both dumps are indexed below, so any other count has to stop the test here.
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    EXPECT_NE(dumps[0].find("FightingStageGrid"), std::string::npos) << dumps[0];
    EXPECT_EQ(unitsOfSide(dumps[0], 1), 15) << dumps[0];
    EXPECT_EQ(unitsOfSide(dumps[0], 2), 15) << dumps[0];
    EXPECT_EQ(dumps[1].find("FightingStage"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("AccountLayer"), std::string::npos) << dumps[1];
    // The lanes were preset to 0, 1 and 2, and the battle must leave them so.
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(first.archiveValue("HistorySquad_" + std::to_string(lane) + "_Data"), std::to_string(lane));
    }
    // Either outcome passes: a win moves the level index from its preset 1 to 2, a loss brings
    // PassStageUseTime to 2. A value absent from the archive compares unequal, so it counts as
    // neither.
    const bool won = first.archiveValue("kCurrentUnlocked_1_LevelIndex") == std::string("2");
    const bool lost = first.archiveValue("PassStageUseTime") == std::string("2");
    EXPECT_TRUE(won || lost);

    // A new HostRun, since the first one's archive already holds the result of the battle.
    HostRun second;
    const HostRun::Result again = second.run(args, script);
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_EQ(HostRun::dumpsOf(again.output), dumps);
}

}  // namespace
