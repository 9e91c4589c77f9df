#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Common/ScopedEnvironment.h"
#include "HostRun.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

const std::string kTlsDir = std::string(QUINDAR_BINARY_DIR) + "/tests/tls/";

// From the main screen: the more tab, the gift-code button, the text box, the code typed, the
// keyboard's return key, OK, then the reply awaited.
const char* const kScript =
    "wait 8\n"
    "tap 384 48\n"
    "wait 1\n"
    "tap 256 238\n"
    "wait 1\n"
    "tap 256 405\n"
    "wait 0.5\n"
    "type Gift A&1=2\n"
    "enter\n"
    "wait 0.5\n"
    "tap 256 265\n"
    "netwait 30\n"
    "dump\n";

TEST(HostGiftCodeTest, CodeTypedOnTheGiftCodeScreenReachesTheBackEndOnceAndGrantsItsDiamonds) {
    s2d::testkit::LoopbackHttpServer server(
        [](const s2d::testkit::ReceivedRequest&) {
            return s2d::testkit::HttpReply{200, R"({"code":1,"message":"ok","data":[{"item":1,"num":50}]})"};
        },
        kTlsDir + "loopback.pem", kTlsDir + "loopback.key");
    ScopedEnvironment host("QUINDAR_BACKEND_HOST", server.baseUrl());
    ScopedEnvironment authorities("QUINDAR_CA_FILE", kTlsDir + "loopback.pem");

    HostRun run;
    const HostRun::Result result =
        run.run({"--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentDiamond=100"}, kScript);
    ASSERT_EQ(result.exitCode, 0) << result.output;

    // The back end also answers the cold start's server-time request.
    const std::string prefix = "/?act=gitbag.exchange&game_id=1002&login_id=";
    std::vector<std::string> checks;
    for (const auto& request : server.received()) {
        if (request.target.rfind(prefix, 0) == 0) checks.push_back(request.target);
    }
    ASSERT_EQ(checks.size(), 1u);
    const std::string& target = checks[0];
    const std::string suffix = "&code=Gift%20A%261%3D2";
    ASSERT_GT(target.size(), prefix.size() + suffix.size());
    EXPECT_EQ(target.substr(target.size() - suffix.size()), suffix);
    const std::string deviceId = target.substr(prefix.size(), target.size() - prefix.size() - suffix.size());

    EXPECT_EQ(run.archiveValue("kCurrentDiamond"), "150");
    EXPECT_NE(result.output.find("ExchangeLayer"), std::string::npos);
    EXPECT_NE(result.output.find("text=获得：元宝 X 50"), std::string::npos) << result.output;
    // The install keeps its device id; neither it nor the code reaches the log.
    std::ifstream idFile(run.dataDir() / "device-id");
    std::string kept;
    ASSERT_TRUE(std::getline(idFile, kept));
    EXPECT_EQ(kept, deviceId);
    // Only the text field's own line of the scene dump shows the code.
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_EQ(line.find(deviceId), std::string::npos) << line;
        EXPECT_EQ(line.find("%26"), std::string::npos) << line;
        if (line.find("TextFieldTTF") == std::string::npos) {
            EXPECT_EQ(line.find("A&1"), std::string::npos) << line;
        }
    }
}

}  // namespace
