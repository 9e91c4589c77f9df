/*
 * Drives the task screen with scripts of taps at fixed window points. What a claim stores is
 * checked in the archive after a save, and what the screen shows is checked in the printed dump or
 * labels. Each test starts its own host with the tutorial counter at 26 and seeds the further
 * archive entries its case needs. The caption tests share expectButtonCaptions, which matches rows
 * to buttons by their order in the output.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Common/DateHelper.h"
#include "HostRun.h"
#include "ShownTexts.h"

namespace {

// Window points of the main screen's task button and of the task screen's controls, as the
// layouts place them on the 512 x 768 window (see a run's dump).
constexpr const char* kTaskButton = "472.8 735.6";
constexpr const char* kAchievementTab = "258.4 561.2";
constexpr const char* kDailyTab = "120 561.2";
constexpr const char* kCloseButton = "444.8 639.6";
// This point and the next belong to a row's place in its list, so a test has to bring that same
// row to its target first: type 2 for the achievement, type 1 for the daily task.
constexpr const char* kSecondAchievementClaim = "413.4 390.9";
constexpr const char* kFirstDailyClaim = "427 376.2";
constexpr const char* kStageCentre = "256 568";
// Where the rows' first texts start, in window points.
constexpr float kAchievementTextLeft = 59.7f;
// Rows are recognised by this x with a tolerance of less than 1, so a layout change that moves the
// texts has to be followed here.
constexpr float kDailyTextLeft = 132.9f;

// The half second after the tap gives the screen time to change before the next command, so calls
// can be chained.
std::string tap(const char* at) { return std::string("tap ") + at + "\nwait 0.5\n"; }

TEST(TaskScreenHostTest, TheTaskButtonOpensBothListsAndTheFirstEntryStoresToday) {
    HostRun host;
    const std::string script = "wait 4\n" + tap(kTaskButton) + tap(kAchievementTab) + "dump\n" + tap(kCloseButton) + "save\n";
    const HostRun::Result result = host.run({"--archive-set", "kTutorialCount=26"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    // Counting starts at the task screen's own node, so matches printed earlier do not add to the
    // totals.
    const size_t screen = out.find("TaskLayer");
    ASSERT_NE(screen, std::string::npos) << out;
    size_t daily = 0;
    size_t achievements = 0;
    // Searching on from at + 1 steps past the match just counted; without it the loop would find
    // the same one forever.
    for (size_t at = out.find("ActiveEventItem", screen); at != std::string::npos; at = out.find("ActiveEventItem", at + 1)) ++daily;
    for (size_t at = out.find("AchievementItem", screen); at != std::string::npos; at = out.find("AchievementItem", at + 1)) ++achievements;
    EXPECT_EQ(daily, 12u);
    EXPECT_EQ(achievements, 7u);
    const auto stored = host.archiveValue("ActiveDays");
    ASSERT_TRUE(stored.has_value());
    // Only the first eight characters are compared, so the rest of the stored value may differ
    // from the present one.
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
    // Claiming level 1 leaves a mark for that level and moves kAchievement_2_type on to 2. The
    // diamonds and the active value show that the rewards were stored along with the marks.
    EXPECT_EQ(host.archiveValue("kAchievement_2_type"), "2");
    EXPECT_EQ(host.archiveValue("kGotAchievement_2_type_1_level"), "1");
    EXPECT_EQ(host.archiveValue("kCurrentDiamond"), "60");
    EXPECT_EQ(host.archiveValue("kGotActiveEvent_1_type"), "1");
    EXPECT_EQ(host.archiveValue("CurrentHasActiveValue"), "10");
}

TEST(TaskScreenHostTest, AHundredKowtowsOnTheStageMakeTheFirstDailyTaskClaimable) {
    HostRun host;
    std::string script = "wait 4\n";
    // The loop variable hides the function tap() here, so the command is written out. It also
    // waits 0.1 instead of 0.5 seconds, which makes the hundred taps take 10 game seconds and not
    // 50.
    for (int tap = 0; tap < 100; ++tap) script += std::string("tap ") + kStageCentre + "\nwait 0.1\n";
    // Nothing seeds the daily progress in this test, so the claim can only succeed through the
    // taps above.
    script += "wait 3\n" + tap(kTaskButton) + tap(kFirstDailyClaim) + "save\n";
    const HostRun::Result result = host.run({"--seed", "7", "--archive-set", "kTutorialCount=26"}, script);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_EQ(host.archiveValue("kGotActiveEvent_1_type"), "1");
    EXPECT_EQ(host.archiveValue("CurrentHasActiveValue"), "10");
    EXPECT_EQ(host.archiveValue("kActiveComplete_1_type"), "100");
}

// A list's rows by their first text, each with its claim button's caption: the rows' texts start
// at `left` (right of the top bar's counters), and the buttons are the captions of `words`, one
// a row, in the same order.
struct ClaimRow {
    // Compared with the whole label, not a part of it.
    const char* text;
    // Used only in the failure message, to say which case a row stands for.
    const char* state;
    const char* caption;
};

// Entries are taken whether or not they are clipped, so rows outside the list's view count too. An
// ASSERT here leaves only this function; the calling test goes on.
void expectButtonCaptions(const std::string& output, float left, const std::vector<std::string>& words,
                          const std::vector<ClaimRow>& rows) {
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    for (const ShownText& shown : shownTexts(output)) {
        const bool rowStart = std::abs(shown.box.x - left) < 1;
        // rfind with position 0 tests for a prefix: progress labels would otherwise count as rows
        // of their own and shift the pairing.
        if (shown.kind == "label" && rowStart && shown.text.rfind("进度", 0) != 0) texts.push_back(shown.text);
        // Captions not in `words` are passed over, so `words` has to hold each caption a row's
        // button may show.
        if (shown.kind == "caption" && std::find(words.begin(), words.end(), shown.text) != words.end()) {
            buttons.push_back(shown.text);
        }
    }
    // Pairing by position means something only when there is one button to each row text.
    ASSERT_EQ(texts.size(), buttons.size()) << output;
    for (const ClaimRow& row : rows) {
        SCOPED_TRACE(std::string(row.text) + ": " + row.state);
        const auto at = std::find(texts.begin(), texts.end(), row.text);
        ASSERT_NE(at, texts.end()) << output;
        // The text's offset in `texts` is its row number: the third text goes with buttons[2].
        EXPECT_EQ(buttons[static_cast<size_t>(at - texts.begin())], row.caption);
    }
}

// One picture serves every achievement state that cannot be claimed, so its caption says just
// that; only a reached, unclaimed level reads as a claim.
TEST(TaskScreenHostTest, EachAchievementButtonReadsAsItsStateAllows) {
    HostRun host;
    // Type 1 is left unseeded, type 2 has progress 100 and no claim, type 3 has level 1 claimed,
    // and type 4 has its level 5 claimed. These are the four rows expected below.
    const HostRun::Result result =
        host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set", "kAchieveComplete_2_type=100",
                  "--archive-set", "kGotAchievement_3_type_1_level=1", "--archive-set", "kAchievement_4_type=5",
                  "--archive-set", "kGotAchievement_4_type_5_level=1", "--archive-set", "kAchieveComplete_4_type=92"},
                 "wait 4\n" + tap(kTaskButton) + tap(kAchievementTab) + "labels\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // "已领取" is expected on no row but is still listed, so a button that shows it is counted and
    // fails at its own row instead of upsetting the sizes.
    expectButtonCaptions(result.output, kAchievementTextLeft, {"领取", "不可领取", "已领取"},
                         {{"购买商品", "not reached (0 of 1)", "不可领取"},
                          {"磕头", "reached, not claimed", "领取"},
                          {"获得铜钱", "claimed, next level not reached", "不可领取"},
                          {"占领城池", "every level claimed", "不可领取"}});
}

// A daily task below its target shows its disabled button as not done, not as a claim.
TEST(TaskScreenHostTest, EachDailyButtonReadsAsItsStateAllows) {
    HostRun host;
    // Only the first task is seeded, with the 100 its text asks for; the task for 500 stands for
    // the unfinished case.
    const HostRun::Result result =
        host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set",
                  "ActiveDays=" + DateHelper::GetDateNow(), "--archive-set", "kActiveComplete_1_type=100"},
                 "wait 4\n" + tap(kTaskButton) + "labels\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    expectButtonCaptions(result.output, kDailyTextLeft, {"领取", "未完成"},
                         {{"磕头100次", "reached, not claimed", "领取"}, {"磕头500次", "below its target", "未完成"}});
}

}  // namespace
