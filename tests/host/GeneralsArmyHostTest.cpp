#include <gtest/gtest.h>

#include "HostRun.h"

namespace {

// The generals tab from the main screen, a locked general's fragment popup, then the army tab's
// infantry level-up, on a fresh folder; window points from the main screen's layout (the
// lists between the court strip and the bottom bar).
TEST(GeneralsArmyHostTest, GeneralsTabFragmentPopupAndInfantryLevelUpFromTheMainScreen) {
    HostRun host;
    const HostRun::Result result = host.run(
        {"--log-level", "off", "--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentCoins=1000000",
         "--archive-set", "kCurrentDiamond=500", "--archive-set", "GeneralHasDebris_3_type=5", "--archive-set",
         "General_1_EquipHave_0=1"},
        "wait 15\n"
        "tap 281.6 48\n"  // generals tab
        "wait 1\n"
        "dump\n"
        "drag 256 200 256 420 0.5\n"  // general 3's row, the last, scrolled into view
        "wait 2\n"
        "tap 431.6 172\n"  // general 3's lock
        "wait 1\n"
        "dump\n"
        "tap 433.6 626\n"  // close
        "wait 1\n"
        "tap 230.4 48\n"  // army tab
        "wait 1\n"
        "tap 431.6 351.6\n"  // infantry level-up
        "wait 1\n"
        "save\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::string& out = result.output;
    const size_t list = out.find("GeneralUpgradeScroll z=0 pos=(0,400) scale=(1,1) box=");
    ASSERT_NE(list, std::string::npos) << out;
    // The first dump ends where the second begins.
    const std::string first = out.substr(list, out.find("MainGameScene", list) - list);
    size_t rows = 0;
    for (size_t at = first.find("GeneralUpgradeItem"); at != std::string::npos; at = first.find("GeneralUpgradeItem", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 4u);
    for (const char* portrait : {"ui_general_portrait_liushan.png", "ui_general_portrait_zhangbao.png",
                                 "ui_general_portrait_guanping.png", "ui_general_portrait_liaohua.png"}) {
        EXPECT_NE(first.find(portrait), std::string::npos) << portrait;
    }
    EXPECT_EQ(out.find("ui_general_portrait_zhoucang.png"), std::string::npos);
    EXPECT_NE(out.find("DebrisLayer"), std::string::npos) << out;
    EXPECT_EQ(host.archiveValue("kSoldierLevelInfantry").value_or(""), "2");
    EXPECT_EQ(host.archiveValue("kCurrentCoins").value_or(""), "999995");
}

}  // namespace
