#include <gtest/gtest.h>

#include "HostRun.h"

namespace {

// Past the tutorial, the court tab from the main screen and minister 1's summon on its row;
// window points from the main screen's layout (the court list between the court strip and the
// bottom bar, the ruler's row above minister 1's).
TEST(CourtHostTest, CourtTabAndMinisterOnesSummonFromTheMainScreen) {
    HostRun host;
    const HostRun::Result result = host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26"},
                                            "wait 3\n"
                                            "tap 179.2 48\n"   // court tab
                                            "wait 1\n"
                                            "tap 467 171\n"    // minister 1's summon
                                            "wait 1\n"
                                            "dump\n"
                                            "save\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("OfficeUpgradeScroll"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("rows=0,1,2"), std::string::npos) << result.output;
    EXPECT_EQ(host.archiveValue("kMinister_1_Level").value_or(""), "1");
}

}  // namespace
