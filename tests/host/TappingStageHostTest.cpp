/*
 * Runs one script with taps and once more without them, each on its own host, and compares the
 * saved coins. Whatever the game pays without tapping is in both totals and cancels out.
 */
#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"
#include "GamePlayData/BigInteger.h"

namespace {

// After the tutorial, 30 taps on the middle of the tapping stage, a tenth of a second apart.
std::string tappingScript(bool tap) {
    std::string script = "wait 3\n";
    // Both variants wait 30 * 0.1 = 3 seconds here, so they differ in the taps alone. The dump
    // comes before the final wait, soon after the last tap.
    for (int i = 0; i < 30; ++i) script += tap ? "tap 256 568\nwait 0.1\n" : "wait 0.1\n";
    return script + "dump\nwait 3\nsave\n";
}

BigInteger savedCoins(const HostRun& host) {
    const auto text = host.archiveValue("kCurrentCoins");
    return stringToBigInteger(text.value_or("-1"));
}

TEST(TappingStageHostTest, ThirtyTapsOnTheStageEarnSixtyCoinsAtCourtLevelOne) {
    HostRun idle;
    const HostRun::Result quiet = idle.run({"--archive-set", "kTutorialCount=26"}, tappingScript(false));
    ASSERT_EQ(quiet.exitCode, 0) << quiet.output;

    HostRun tapping;
    const HostRun::Result tapped = tapping.run({"--archive-set", "kTutorialCount=26"}, tappingScript(true));
    ASSERT_EQ(tapped.exitCode, 0) << tapped.output;
    EXPECT_NE(tapped.output.find("KowtowStage"), std::string::npos);
    EXPECT_NE(tapped.output.find("CoinSprite"), std::string::npos);
    EXPECT_EQ(quiet.output.find("CoinSprite"), std::string::npos);
    // 60 coins for 30 taps is 2 a tap.
    EXPECT_EQ(savedCoins(tapping), savedCoins(idle) + 60);
}

}  // namespace
