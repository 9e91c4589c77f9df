#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "GamePlayData/BigInteger.h"
#include "HostRun.h"

namespace {

// The harem from the main screen: with city 2 held (its lady) and the tutorial over, the harem
// switch shows both stages; taps on the lower stage raise her intimacy, and her morale flows.
TEST(HaremHostTest, TheHaremSwitchShowsBothStagesAndTapsRaiseTheLadysIntimacy) {
    // The harem switch of the main screen's floating buttons, and the lower stage's middle (it
    // hangs from the harem strip's bottom edge, y 400, to the window's bottom).
    std::string script = "wait 3\ntap 40.6 644.8\n";
    for (int i = 0; i < 20; ++i) script += "tap 256 200\nwait 0.1\n";
    script += "dump\nsave\n";
    HostRun host;
    const HostRun::Result run = host.run(
        {"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set", "Team_1_OccupiedCities=2"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const size_t upper = run.output.find("HaremStageUp ");
    ASSERT_NE(upper, std::string::npos) << run.output;
    const std::string upperLine = run.output.substr(upper, run.output.find('\n', upper) - upper);
    EXPECT_EQ(upperLine.find("hidden"), std::string::npos) << upperLine;
    EXPECT_NE(run.output.find("MiniHarem ", upper), std::string::npos);
    const size_t lower = run.output.find("HaremStageDown ");
    ASSERT_NE(lower, std::string::npos);
    EXPECT_NE(run.output.find("JomboHarem ", lower), std::string::npos);

    const int intimacy = std::atoi(host.archiveValue("KIntimacy0").value_or("0").c_str());
    EXPECT_GE(intimacy, 190);
    EXPECT_LE(intimacy, 200);
    EXPECT_GT(stringToBigInteger(host.archiveValue("kCurrentPeople").value_or("0")), BigInteger(0));
}

}  // namespace
