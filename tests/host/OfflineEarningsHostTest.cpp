#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "ShownTexts.h"

namespace {

constexpr long long kClosedAt = 1798286400;  // run on the host's own clock: --wall-clock
constexpr long long kFirstRunSeconds = 5;
constexpr long long kOfflineCap = 4 * 3600;
constexpr long long kCoinsPerCollection = 25;  // the popup pays out in 5 waves of 5 coins

long long stored(const HostRun& host, const std::string& key) {
    return std::atoll(host.archiveValue(key).value_or("-1").c_str());
}

std::string tapAt(const SceneDump::Box& box) {
    return "tap " + std::to_string(box.centreX()) + " " + std::to_string(box.centreY());
}

// The popup's free choice: the "领取" on the line of its "双倍领取 20元宝".
std::optional<SceneDump::Box> freeChoice(const std::vector<ShownText>& shown) {
    const std::optional<SceneDump::Box> doubled = captioned(shown, "双倍领取 20元宝");
    if (!doubled) return std::nullopt;
    for (const ShownText& one : shown) {
        if (one.kind == "caption" && one.text == "领取" && std::abs(one.box.centreY() - doubled->centreY()) < 1) return one.box;
    }
    return std::nullopt;
}

struct AwayCase {
    const char* name;
    long long seconds;
};

// A closed game earns: with no back end set the host answers the server-time question from its
// own clock, so the relaunch banks the court's output a second for the time away (at most four
// hours), the offline-earnings icon shows, and its popup pays the bank out.
TEST(OfflineEarningsHostTest, ARelaunchWithoutABackEndCollectsTheOutputOfTheTimeAway) {
    const AwayCase cases[] = {{"an hour", 3600}, {"five hours, of which four are paid", 5 * 3600}};
    for (const AwayCase& away : cases) {
        SCOPED_TRACE(away.name);
        ASSERT_EQ(std::getenv("QUINDAR_BACKEND_HOST"), nullptr);
        HostRun host;
        const HostRun::Result first =
            host.run({"--log-level", "off", "--wall-clock", std::to_string(kClosedAt - kFirstRunSeconds), "--archive-set",
                      "kTutorialCount=26", "--archive-set", "kMinister_1_Level=5"},
                     "wait " + std::to_string(kFirstRunSeconds) + "\nlabels\n");
        ASSERT_EQ(first.exitCode, 0) << first.output;
        const std::optional<long long> output = outputASecond(shownTexts(first.output));
        ASSERT_TRUE(output.has_value()) << first.output;
        ASSERT_GT(*output, 0);
        // Closing sent the game to the background at the clock's moment.
        ASSERT_EQ(stored(host, "kLastAppEnterBackgroundTime"), kClosedAt);

        HostSession again(host, {"--log-level", "off", "--wall-clock", std::to_string(kClosedAt + away.seconds)});
        again.send("wait 3");
        const std::vector<ShownText> main = shownTexts(again.send("labels"));
        const std::optional<SceneDump::Box> icon = captioned(main, "离线收益");
        ASSERT_TRUE(icon.has_value()) << "no offline-earnings icon";
        // The settlement moved the background moment to the reply's: the time away ends there.
        const long long settledAt = stored(host, "kLastAppEnterBackgroundTime");
        ASSERT_GE(settledAt - kClosedAt, away.seconds);
        ASSERT_LT(settledAt - kClosedAt, away.seconds + 3);
        const long long banked = *output * std::min(settledAt - kClosedAt, kOfflineCap);
        EXPECT_EQ(stored(host, "KOnHookCoinTotal"), banked);

        again.send("save");
        const long long coinsBefore = stored(host, "kCurrentCoins");
        const long long playBefore = stored(host, "GameTimes");
        again.send(tapAt(*icon));
        again.send("wait 0.5");
        const std::optional<SceneDump::Box> collect = freeChoice(shownTexts(again.send("labels")));
        ASSERT_TRUE(collect.has_value()) << "no free choice in the offline-earnings popup";
        again.send(tapAt(*collect));
        again.send("wait 5");
        again.send("save");
        // The bank in whole waves of coins, and the court's own output meanwhile.
        const long long played = stored(host, "GameTimes") - playBefore;
        EXPECT_EQ(stored(host, "kCurrentCoins") - coinsBefore,
                  banked / kCoinsPerCollection * kCoinsPerCollection + *output * played);
        EXPECT_EQ(stored(host, "KOnHookCoinTotal"), 0);
        EXPECT_FALSE(captioned(shownTexts(again.send("labels")), "离线收益").has_value());
        EXPECT_EQ(again.finish(), 0);
    }
}

}  // namespace
