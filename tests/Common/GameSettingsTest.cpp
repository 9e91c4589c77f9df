/*
 * Checks which back-end addresses the settings accept, how HTTP limits reach the client, and which
 * host is asked for the server time. The tests share the one GameSettings instance, so each has to
 * put back what it changes: the URL rows do it in the fixture's TearDown, the others in their last
 * lines. Those bodies use EXPECT_ macros, which carry on after a failure and so still reach the
 * restoring lines.
 */
#include <gtest/gtest.h>

#include "Common/GameSettings.h"
#include "s2d/HttpClient.h"

namespace {

struct UrlRule {
    std::string url;
    // Given to setAllowsLoopbackHttp before the address is judged.
    bool loopbackSwitch;
    bool allowed;
};

// gtest finds this function by argument-dependent lookup and prints a failing row with it;
// otherwise it would show the struct as raw bytes.
void PrintTo(const UrlRule& r, std::ostream* os) { *os << r.url << (r.loopbackSwitch ? " with loopback" : ""); }

class GameSettingsUrlTest : public ::testing::TestWithParam<UrlRule> {
protected:
    // Runs after each row, failed or not, so a row that turned the switch on cannot loosen the
    // rule for later tests.
    void TearDown() override { GameSettings::getInstance()->setAllowsLoopbackHttp(false); }
};

TEST_P(GameSettingsUrlTest, HttpsAlwaysPlainHttpOnlyToLoopbackUnderTheTestSwitch) {
    const UrlRule rule = GetParam();
    GameSettings::getInstance()->setAllowsLoopbackHttp(rule.loopbackSwitch);
    EXPECT_EQ(GameSettings::getInstance()->isAllowedBackendUrl(rule.url), rule.allowed) << rule.url;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GameSettingsUrlTest,
    ::testing::Values(UrlRule{"https://api.quindar.example/?cmd=login.login&game_id=1", false, true},
                      UrlRule{"http://api.quindar.example/", true, false},
                      UrlRule{"http://127.0.0.1:8080/", false, false},
                      UrlRule{"http://127.0.0.1:8080/", true, true},
                      UrlRule{"http://localhost:9/", true, true},
                      UrlRule{"http://[::1]:9/", true, true},
                      // Look-alikes whose real host is elsewhere.
                      UrlRule{"http://127.0.0.1.evil.example/", true, false},
                      UrlRule{"http://localhost:80@evil.example/", true, false},
                      UrlRule{"http://localhost.evil.example/", true, false},
                      UrlRule{"ftp://127.0.0.1/", true, false}));

TEST(GameSettingsTest, ConfiguresTheHttpClientsLimitsAndAuthorities) {
    auto* settings = GameSettings::getInstance();
    auto* client = s2d::HttpClient::getInstance();
    const auto connect = settings->getHttpConnectTimeout();
    const auto read = settings->getHttpReadTimeout();
    // Two different numbers, so connect and read limits swapped on the way to the client would
    // show.
    settings->setHttpConnectTimeout(std::chrono::milliseconds(1234));
    settings->setHttpReadTimeout(std::chrono::milliseconds(5678));
    settings->setCaFile("/tmp/authorities.pem");
    settings->configureHttpClient(*client);
    EXPECT_EQ(client->getTimeoutForConnect(), std::chrono::milliseconds(1234));
    EXPECT_EQ(client->getTimeoutForRead(), std::chrono::milliseconds(5678));
    EXPECT_EQ(client->getSslCaFile(), "/tmp/authorities.pem");
    settings->setHttpConnectTimeout(connect);
    settings->setHttpReadTimeout(read);
    settings->setCaFile("");
    // The client is shared too, so the restored values are applied to it once more.
    settings->configureHttpClient(*client);
}

TEST(GameSettingsTest, AnEmptyBackendHostIsNone) {
    auto* settings = GameSettings::getInstance();
    const std::string previous = settings->getBackendHost();
    settings->setBackendHost("");
    EXPECT_FALSE(settings->hasBackendHost());
    EXPECT_TRUE(settings->getUserInfoHosts().empty());
    settings->setBackendHost("https://api.quindar.example");
    EXPECT_TRUE(settings->hasBackendHost());
    settings->setBackendHost(previous);
}

// The server time asks the back end when one is set, else the local clock, else nobody.
TEST(GameSettingsTest, TheServerTimeHostIsTheBackEndThenTheLocalClock) {
    auto* settings = GameSettings::getInstance();
    const std::string previous = settings->getBackendHost();
    settings->setBackendHost("");
    EXPECT_EQ(settings->getServerTimeHost(), "");
    settings->setLocalClockHost("https://clock.local.invalid");
    EXPECT_EQ(settings->getServerTimeHost(), "https://clock.local.invalid");
    settings->setBackendHost("https://api.quindar.example");
    // Both hosts are set by now, which shows that the back end wins over the local clock.
    EXPECT_EQ(settings->getServerTimeHost(), "https://api.quindar.example");
    settings->setLocalClockHost("");
    settings->setBackendHost(previous);
}

}  // namespace
