/*
 * Judges whole host runs by two traces: the settled wars in the log, and the report slots and
 * targets left in the archive. The starting position is set through --archive-set before play, so
 * no run has to win its cities first. One test opens a preset report by taps, one lets a long run
 * settle wars by itself, and one stages a long absence from a past leave time and a loopback
 * server that supplies the clock. The scripted runs save last, because the archive is read only
 * after the host has ended.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "Common/ScopedEnvironment.h"
#include "HostRun.h"
#include "Map/DebrisJsonData.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

const std::string kTlsDir = std::string(QUINDAR_BINARY_DIR) + "/tests/tls/";
// Slots are compared with this as raw text, so it must match what the game stores character for
// character.
const std::string kNoReport = R"({"atkTime":"2016","atkTeamID":0,"atkCityID":0,"isWin":0,"isRead":0})";
// Group 2 is the city; the outcome may be a win or a loss, so lost attacks count as settled too.
const std::regex kSettledWar("势力([0-9]+) 作战cityID:([0-9]+) 作战(胜利|失败)");

// The cities of the settled wars the host logged, in order.
std::vector<int> settledCities(const std::string& output) {
    std::vector<int> cities;
    for (std::sregex_iterator it(output.begin(), output.end(), kSettledWar), end; it != end; ++it) {
        cities.push_back(std::stoi((*it)[2].str()));
    }
    return cities;
}

std::vector<std::string> presets() {
    // City 6 is not among the held cities 1-2-3, so finding 6 again afterwards shows that the
    // preset report itself was kept. isRead stays as none() gives it.
    DebrisJsonData unread = DebrisJsonData::none();
    unread.atkTime = "1798280100";
    unread.atkTeamID = 2;
    unread.atkCityID = 6;
    unread.enemyAtks = "10-1000-1000-1000";
    unread.myDefences = "20-2000-2000-2000";
    return {"--archive-set", "Team_1_OccupiedCities=1-2-3", "--archive-set", "kTutorialCount=26",
            "--archive-set", "GrandData_0_type=" + unread.toJson()};
}

// From the main screen: the war-report button at the map's bottom right, then the details of the
// one report, at the top of the list.
const char* const kReportsScript =
    "wait 5\n"
    "tap 476 132\n"
    "wait 1\n"
    "dump\n"
    "tap 392 491\n"
    "wait 1\n"
    "dump\n"
    "save\n";

TEST(HostForcesWarTest, TheWarReportButtonOpensTheReportsAndADetailsTapMarksTheReportRead) {
    HostRun host;
    const HostRun::Result result = host.run(presets(), kReportsScript);
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // The leading spaces and the trailing " z=" make the name match whole, not as the end or start
    // of a longer one.
    const size_t window = result.output.find("    ReportLayer z=");
    ASSERT_NE(window, std::string::npos) << result.output;
    EXPECT_NE(result.output.find("    ReportDetailLayer z=", window), std::string::npos);
    const std::optional<std::string> slot = host.archiveValue("GrandData_0_type");
    ASSERT_TRUE(slot.has_value());
    const std::optional<DebrisJsonData> report = DebrisJsonData::fromJson(*slot);
    ASSERT_TRUE(report.has_value()) << *slot;
    EXPECT_EQ(report->isRead, 1);
    EXPECT_EQ(report->atkCityID, 6);
}

TEST(HostForcesWarTest, TwentyMinutesOfPlaySettleWarsAndMoveTheTargets) {
    HostRun host;
    const HostRun::Result result = host.run([] {
        std::vector<std::string> args = presets();
        // 1300 seconds are 21 minutes 40. The wars are read from the log, hence the info level.
        args.insert(args.end(), {"--seconds", "1300", "--seed", "7", "--log-level", "info"});
        return args;
    }());
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_FALSE(settledCities(result.output).empty()) << result.output;
    const std::optional<std::string> targets = host.archiveValue("TeamFightCitys");
    ASSERT_TRUE(targets.has_value());
    EXPECT_NE(*targets, "0-0-0-0-0-0-0-0-0-0-0-0");
}

// The back end answers every request with the time now; the game left five hours ago.
TEST(HostForcesWarTest, FiveHoursAwayLeaveOneReportPerOfflineAttackNoneOnCityOne) {
    s2d::testkit::LoopbackHttpServer server(
        [](const s2d::testkit::ReceivedRequest&) {
            // The time is taken at each request, so a slow start of the host does not make the
            // answer stale.
            return s2d::testkit::HttpReply{200, "{\"server_time\":" + std::to_string(std::time(nullptr)) + "}"};
        },
        kTlsDir + "loopback.pem", kTlsDir + "loopback.key");
    // Both variables must be set before the run. The pem the server presents is also named as the
    // authority, which lets the host verify it.
    ScopedEnvironment backEnd("QUINDAR_BACKEND_HOST", server.baseUrl());
    ScopedEnvironment authorities("QUINDAR_CA_FILE", kTlsDir + "loopback.pem");

    HostRun host;
    std::vector<std::string> args = {"--log-level", "info", "--archive-set", "Team_1_OccupiedCities=1-2-3", "--archive-set", "kTutorialCount=26",
                                     "--archive-set", "kNetworkAndLocalDifftime=0", "--archive-set",
                                     "kLastAppEnterBackgroundTime=" + std::to_string(std::time(nullptr) - 5 * 3600)};
    const HostRun::Result result = host.run(args, "wait 3\nnetwait 30\nwait 1\nsave\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    // Without an answer from the server the checks below would say nothing about the absence.
    ASSERT_NE(result.output.find("server_time: "), std::string::npos) << result.output;

    std::vector<int> attacked;
    for (const int city : settledCities(result.output)) {
        // Wars between other forces are logged as well; only those on the three held cities can
        // have a report.
        if (city >= 1 && city <= 3) attacked.push_back(city);
    }
    std::vector<DebrisJsonData> reports;
    for (int slot = 0; slot < 20; ++slot) {
        const std::optional<std::string> text = host.archiveValue("GrandData_" + std::to_string(slot) + "_type");
        // An unset slot and one holding the empty report both count as free.
        if (!text || *text == kNoReport) continue;
        const std::optional<DebrisJsonData> report = DebrisJsonData::fromJson(*text);
        ASSERT_TRUE(report.has_value()) << *text;
        reports.push_back(*report);
    }
    // Three cities: up to two attacks, never on city 1, each city at most once.
    ASSERT_FALSE(reports.empty()) << result.output;
    EXPECT_LE(reports.size(), 2u);
    // Log and archive must agree: attacks logged on cities 2 and 3 need exactly two reports.
    EXPECT_EQ(reports.size(), attacked.size());
    std::set<int> cities;
    for (const DebrisJsonData& report : reports) {
        EXPECT_NE(report.atkCityID, 1);
        // Team 1 holds the attacked cities, so an attacker's number starts at 2.
        EXPECT_GE(report.atkTeamID, 2);
        // insert gives false for a city already seen, which catches a second report on it.
        EXPECT_TRUE(cities.insert(report.atkCityID).second);
    }
}

}  // namespace
