#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

// From the main screen: city 1 on the map, the preparation dialog's fight, the line-up's fight;
// the first level is won, the banner plays and the settlement of a win opens; its confirm and a
// save leave the level recorded and the lanes cleared, as the first level does.
TEST(BattleStageHostTest, CityOneLeadsThroughTheFightToTheWinSettlementAndTheRecordedLevel) {
    const std::string script =
        "wait 3\n"
        "tap 444 248\n"  // city 1
        "wait 1\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "tap 256 138\n"  // the line-up's fight
        "wait 240\n"
        "dump\n"
        "tap 256 132\n"  // the settlement's confirm
        "wait 1\n"
        "dump\n"
        "save\n";
    const std::vector<std::string> args = {
        "--seed", "7", "--log-level", "off", "--archive-set", "kTutorialCount=26",
        "--archive-set", "kGeneral_0_Level=100", "--archive-set", "kGeneral_1_Level=100",
        "--archive-set", "kGeneral_2_Level=100", "--archive-set", "HistorySquad_0_Data=0",
        "--archive-set", "HistorySquad_1_Data=1", "--archive-set", "HistorySquad_2_Data=2"};
    HostRun host;
    const HostRun::Result run = host.run(args, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto settlements = HostRun::linesMatching(run.output, std::regex("^ +AccountLayer .*type=5 level=1 normal=1 sure=256,132"));
    ASSERT_EQ(settlements.size(), 1u) << run.output;
    EXPECT_TRUE(HostRun::linesMatching(run.output, std::regex("^ +FightingStage ")).empty()) << run.output;
    EXPECT_EQ(host.archiveValue("kCurrentUnlocked_1_LevelIndex"), std::string("1"));
    for (int lane = 0; lane < 3; ++lane) {
        EXPECT_EQ(host.archiveValue("HistorySquad_" + std::to_string(lane) + "_Data"), std::string("-1"));
    }
}

}  // namespace
