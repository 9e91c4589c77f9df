#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

// From the main screen's city button through the line-up into the fighting screen, and on to
// the settlement, on the seeded host after the tutorial.
TEST(FightingStageHostTest, TheCityButtonOpensTheFightingScreenWithItsBarsButtonsAndPauseButton) {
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
        "dump\n";
    HostRun host;
    const HostRun::Result run = host.run({"--seed", "7", "--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentUnlocked_1_LevelIndex=1",
                                           "--archive-set", "HistorySquad_0_Data=0", "--archive-set", "HistorySquad_1_Data=1",
                                           "--archive-set", "HistorySquad_2_Data=2", "--log-level", "info"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("战斗类型：0"), std::string::npos);
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    const std::string& fight = dumps[0];
    EXPECT_EQ(HostRun::linesMatching(fight, std::regex("^ +FightingStage z=100 ")).size(), 1u) << fight;
    // Both hit-point labels show money text, no longer the "10" they are built with.
    const auto hpLabels = HostRun::linesMatching(fight, std::regex("Label z=10 .* text=[0-9]+(\\.[0-9]+)?[A-Za-z]*$"));
    ASSERT_EQ(hpLabels.size(), 2u) << fight;
    for (const std::string& label : hpLabels) EXPECT_EQ(label.find("text=10\n"), std::string::npos);
    for (const char* general : {"general=0", "general=1", "general=2"}) {
        EXPECT_EQ(HostRun::linesMatching(fight, std::regex(std::string("GeneralSkillButton .*") + general + "$")).size(), 1u)
            << general;
    }
    for (const char* name : {"text=刘禅", "text=张苞", "text=关平"}) {
        EXPECT_NE(fight.find(name), std::string::npos) << name;
    }
    const auto pause = HostRun::linesMatching(fight, std::regex("MenuItemSprite .*frame=ui_zhandou_zhanting.png"));
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_EQ(pause[0].find("hidden"), std::string::npos);
    const auto clock = HostRun::linesMatching(fight, std::regex("Label z=2 .* text=-?[0-9]+$"));
    ASSERT_EQ(clock.size(), 1u) << fight;
    EXPECT_NE(clock[0].find("hidden"), std::string::npos);

    EXPECT_EQ(dumps[1].find("FightingStage"), std::string::npos);
    EXPECT_TRUE(dumps[1].find("AccountLayer") != std::string::npos) << dumps[1];
}

}  // namespace
