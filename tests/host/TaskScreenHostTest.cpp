#include <gtest/gtest.h>

#include <string>

#include "Common/DateHelper.h"
#include "HostRun.h"

namespace {

// Window points of the main screen's task button and of the task screen's controls, as the
// layouts place them on the 512 x 768 window (see a run's dump).
constexpr const char* kTaskButton = "472.8 735.6";
constexpr const char* kAchievementTab = "258.4 561.2";
constexpr const char* kDailyTab = "120 561.2";
constexpr const char* kCloseButton = "444.8 639.6";
constexpr const char* kSecondAchievementClaim = "413.4 390.9";
constexpr const char* kFirstDailyClaim = "427 376.2";
constexpr const char* kStageCentre = "256 568";

std::string tap(const char* at) { return std::string("tap ") + at + "\nwait 0.5\n"; }

TEST(TaskScreenHostTest, TheTaskButtonOpensBothListsAndTheFirstEntryStoresToday) {
    HostRun host;
    const std::string script = "wait 4\n" + tap(kTaskButton) + tap(kAchievementTab) + "dump\n" + tap(kCloseButton) + "save\n";
    const HostRun::Result result = host.run({"--archive-set", "kTutorialCount=26"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const size_t screen = out.find("TaskLayer");
    ASSERT_NE(screen, std::string::npos) << out;
    size_t daily = 0;
    size_t achievements = 0;
    for (size_t at = out.find("ActiveEventItem", screen); at != std::string::npos; at = out.find("ActiveEventItem", at + 1)) ++daily;
    for (size_t at = out.find("AchievementItem", screen); at != std::string::npos; at = out.find("AchievementItem", at + 1)) ++achievements;
    EXPECT_EQ(daily, 12u);
    EXPECT_EQ(achievements, 7u);
    const auto stored = host.archiveValue("ActiveDays");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->substr(0, 8), DateHelper::GetDateNow().substr(0, 8));
}

TEST(TaskScreenHostTest, ClaimsFromBothListsReachTheArchive) {
    HostRun host;
    const std::string script = "wait 4\n" + tap(kTaskButton) + tap(kAchievementTab) + tap(kSecondAchievementClaim) +
                               tap(kDailyTab) + tap(kFirstDailyClaim) + "save\n";
    const HostRun::Result result =
        host.run({"--archive-set", "kTutorialCount=26", "--archive-set", "ActiveDays=" + DateHelper::GetDateNow(),
                  "--archive-set", "kActiveComplete_1_type=100", "--archive-set", "kAchieveComplete_2_type=100"},
                 script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(host.archiveValue("kAchievement_2_type"), "2");
    EXPECT_EQ(host.archiveValue("kGotAchievement_2_type_1_level"), "1");
    EXPECT_EQ(host.archiveValue("kCurrentDiamond"), "60");
    EXPECT_EQ(host.archiveValue("kGotActiveEvent_1_type"), "1");
    EXPECT_EQ(host.archiveValue("CurrentHasActiveValue"), "10");
}

TEST(TaskScreenHostTest, AHundredKowtowsOnTheStageMakeTheFirstDailyTaskClaimable) {
    HostRun host;
    std::string script = "wait 4\n";
    for (int tap = 0; tap < 100; ++tap) script += std::string("tap ") + kStageCentre + "\nwait 0.1\n";
    script += "wait 3\n" + tap(kTaskButton) + tap(kFirstDailyClaim) + "save\n";
    const HostRun::Result result = host.run({"--seed", "7", "--archive-set", "kTutorialCount=26"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(host.archiveValue("kGotActiveEvent_1_type"), "1");
    EXPECT_EQ(host.archiveValue("CurrentHasActiveValue"), "10");
    EXPECT_EQ(host.archiveValue("kActiveComplete_1_type"), "100");
}

}  // namespace
