#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GamePlayData/BigInteger.h"
#include "HostRun.h"

namespace {

// The main screen's court advancement button (the middle of its right end, below the tapping
// stage, whose touches pass on to what lies beneath), then the dialog's advance button once its
// pop-in is over.
std::string advanceScript(bool tap) {
    return std::string("wait 3\n") + (tap ? "tap 481 420\n" : "") + "wait 1\n" + (tap ? "tap 256 160\n" : "") +
           "wait 1\ndump\nsave\n";
}

const std::vector<std::string> kPresets = {
    "--archive-set", "kTutorialCount=26",    "--archive-set", "CurrentCourtLevel=4",        "--archive-set",
    "kCurrentPrestige=60", "--archive-set", "LastCourtExperience=30", "--archive-set", "kCurrentCoins=1000"};

BigInteger savedCoins(const HostRun& host) { return stringToBigInteger(host.archiveValue("kCurrentCoins").value_or("-1")); }

TEST(CourtDialogsHostTest, AdvancingFromTheMainScreenPaysAndShowsTheNoticeAboveTheMessage) {
    // The court's idle yield runs in both: the advancement is the difference.
    HostRun idle;
    ASSERT_EQ(idle.run(kPresets, advanceScript(false)).exitCode, 0);
    HostRun host;
    const HostRun::Result result = host.run(kPresets, advanceScript(true));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const size_t message = result.output.find("MessageLayer");
    const size_t notice = result.output.find("CourtUpgPromptLayer");
    ASSERT_NE(message, std::string::npos) << result.output;
    ASSERT_NE(notice, std::string::npos) << result.output;
    EXPECT_LT(message, notice);
    EXPECT_EQ(result.output.find("UpgradeCourtLayer"), std::string::npos);
    EXPECT_EQ(host.archiveValue("CurrentCourtStep").value_or("<none>"), "2");
    EXPECT_EQ(host.archiveValue("CurrentCourtLevel").value_or("<none>"), "5");
    // The price is paid, and no tap counts as a kowtow.
    EXPECT_EQ(savedCoins(host), BigInteger(800));
    EXPECT_EQ(savedCoins(idle), BigInteger(1000));
    EXPECT_EQ(idle.archiveValue("CurrentCourtStep").value_or("1"), "1");
}

}  // namespace
