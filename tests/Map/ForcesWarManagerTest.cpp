#include <gtest/gtest.h>

#include "Map/ForcesWarManager.h"
#include "s2d/Log.h"

namespace {

TEST(ForcesWarManagerTest, ReportsKeepTheNewestTwentyAndReadMissingFieldsAsDefaults) {
    s2d::ScopedLogCapture capture;
    auto* war = ForcesWarManager::getInstance();
    for (int i = 0; i < 25; ++i) {
        war->addNewDebrisData("{\"atkTeamID\":" + std::to_string(i) +
                              ",\"atkTime\":\"100\",\"atkCityID\":7,\"isWin\":1,\"isRead\":0,"
                              "\"enemyAtks\":\"1-2-3-4\"}");
    }
    war->addNewDebrisData("not json");
    war->addNewDebrisData("[1,2]");
    const auto& reports = war->getDebrisDatas();
    ASSERT_EQ(reports.size(), ForcesWarManager::kMaxReports);
    EXPECT_EQ(reports.front().atkTeamID, 5);
    EXPECT_EQ(reports.back().atkTeamID, 24);
    EXPECT_EQ(reports.back().atkCityID, 7);
    EXPECT_EQ(reports.back().enemyAtks, "1-2-3-4");
    EXPECT_EQ(reports.back().myDefences, "0-0-0-0");
    EXPECT_EQ(capture.sink().lines().size(), 2u);
}

}  // namespace
