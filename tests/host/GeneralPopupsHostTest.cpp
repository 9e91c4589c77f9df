#include <gtest/gtest.h>

#include <string>

#include "HostRun.h"

namespace {

// From the main screen's generals tab: general 0's details (a level-up, then the skill tab), general
// 3's fragments bought and the general recruited, general 1's weapon returned. Window points from
// the list's rows and the popups' layout at the host's image scale (0.8, about the window's centre).
TEST(GeneralPopupsHostTest, DetailsFragmentsRecruitAndRefundFromTheGeneralsTab) {
    HostRun host;
    const HostRun::Result result = host.run(
        {"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentCoins=1000000",
         "--archive-set", "kCurrentDiamond=500", "--archive-set", "GeneralHasDebris_3_type=5", "--archive-set",
         "General_1_EquipHave_0=1"},
        "wait 15\n"
        "tap 281.6 48\n"  // generals tab
        "wait 1\n"
        "tap 431.6 385\n"  // general 0's button
        "wait 1\n"
        "dump\n"
        "tap 223.7 295.9\n"  // level-up
        "wait 1\n"
        "tap 244.8 611.6\n"  // skill tab
        "wait 1\n"
        "dump\n"
        "tap 459.2 672.4\n"  // close the details
        "wait 1\n"
        "drag 256 200 256 420 0.5\n"  // general 3's row, the last, scrolled into view
        "wait 2\n"
        "tap 431.6 172\n"  // general 3's lock
        "wait 1\n"
        "tap 384 523.6\n"  // got: the missing fragments
        "wait 1\n"
        "tap 447.2 523.2\n"  // the message's close
        "wait 1\n"
        "tap 384 523.6\n"  // got: recruits
        "wait 1\n"
        "dump\n"
        "tap 447.2 468\n"  // the bought card's close
        "wait 1\n"
        "tap 433.6 626\n"  // the fragment popup's close
        "wait 1\n"
        "tap 431.6 389.9\n"  // general 1's refund
        "wait 1\n"
        "tap 256 273.1\n"  // OK
        "wait 1\n"
        "save\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const size_t second = out.find("MainGameScene", out.find("MainGameScene") + 1);
    const size_t third = out.find("MainGameScene", second + 1);
    ASSERT_NE(third, std::string::npos) << out;
    const std::string details = out.substr(0, second);
    const std::string skills = out.substr(second, third - second);
    const std::string bought = out.substr(third);
    EXPECT_NE(details.find("ArmyInfoPanel z=0 pos=(300,330) scale=(1,1) box="), std::string::npos);
    EXPECT_NE(skills.find("SkillInfoPanel z=0 pos=(300,330) scale=(1,1) box="), std::string::npos);
    EXPECT_NE(skills.find("ArmyInfoPanel z=0 pos=(300,330) scale=(1,1) hidden\n"), std::string::npos);
    const size_t fragments = bought.find("DebrisLayer");
    ASSERT_NE(fragments, std::string::npos);
    EXPECT_NE(bought.find("BuyGeneralInfoLayer", fragments), std::string::npos);

    EXPECT_EQ(host.archiveValue("kGeneral_0_Level").value_or(""), "2");
    EXPECT_EQ(host.archiveValue("isGeneral_3_Buy").value_or(""), "1");
    EXPECT_EQ(host.archiveValue("General_1_EquipHave_0").value_or(""), "0");
    EXPECT_EQ(host.archiveValue("kCurrentDiamond").value_or(""), "485");
}

}  // namespace
