/*
 * Runs the server-time reply handler of AssetsTimer and checks what a return to the game pays out
 * and counts down. The first fixture fixes the wall clock, stores a leaving time in the archive
 * and hands the handler replies built in memory, so most tests need no network. A good reply gives
 * the server's time; its difference from the local clock is compared with the stored one before
 * coins, countdowns and the harem are settled over the time away. The second fixture sends real
 * requests to a loopback server to cover the foreground step from URL to settlement.
 */
#include <gtest/gtest.h>

#include "Common/GameSettings.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/OfflineSettlement.h"
#include "MainScreen/HaremManager.h"
#include "Map/ForcesWarManager.h"
#include "s2d/HttpClient.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Ref.h"
#include "s2d/WallClock.h"
#include "testkit/HttpJournal.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

// 2026-12-26 12:00:00 UTC; the test clock's local zone is UTC.
constexpr long long kNoon = 1798286400;

// Drives the timer with a clock that moves only when a test moves it, so each time away is an
// exact number of seconds. The observer counts NC_TIME_BACKSTAGE posts, which the tests use as the
// sign that a settlement went through.
class ServerTimeTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        archive_->setMinisterLevel(1, 2);  // a yield of 102 a second
        // The yield has to be worked out again after the minister's level changes, since the
        // expected totals are all multiples of 102.
        AssetsCoin::getInstance()->updateCurrentCoinYieldSpeed();
        timer_ = AssetsTimer::getInstance();
        s2d::NotificationCenter::getInstance()->addObserver(
            &observer_, [this](s2d::Ref*) { ++backstagePosts_; }, "NC_TIME_BACKSTAGE");
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to leave the shared notification center
        // before the fixture is destroyed.
        s2d::NotificationCenter::getInstance()->removeAllObservers(&observer_);
        EconomyTest::TearDown();
    }

    // Stores the leaving moment in local clock seconds, as the decimal text the archive keeps.
    void leftAt(long long seconds) { archive_->setLastAppEnterBackgroundTime(std::to_string(seconds)); }
    // Calls the completion handler directly, in the test's own thread, so its effects can be
    // checked on the next line. A failed reply carries code 504 and a successful one 200.
    void reply(const std::string& body, bool succeed = true) {
        auto request = std::make_shared<s2d::HttpRequest>();
        request->setTag(OfflineSettlement::kRequestTag);
        s2d::HttpResponse response(request);
        response.setSucceed(succeed);
        response.setResponseCode(succeed ? 200 : 504);
        response.setResponseData(std::vector<char>(body.begin(), body.end()));
        timer_->onHttpRequestCompleted(s2d::HttpClient::getInstance(), &response);
    }
    void serverSays(long long server) { reply("{\"server_time\":" + std::to_string(server) + "}"); }
    BigInteger offlineTotal() { return archive_->getOnHookCoinTotal(); }
    // Force 2's next-war cooldown: the war's step lowers it by the seconds it is given.
    long long warCooldown() { return ForcesWarManager::getInstance()->getCooldowns()[0]; }

    // Milliseconds here, while setSeconds() and advanceSeconds() take seconds. The clock is
    // declared before the scope that installs it, because members are built in order.
    std::shared_ptr<s2d::ManualWallClock> clock_ = std::make_shared<s2d::ManualWallClock>(kNoon * 1000);
    s2d::ScopedWallClock scopedClock_{clock_};
    s2d::ScopedLogCapture capture_;
    AssetsTimer* timer_ = nullptr;
    struct Observer : s2d::Ref {} observer_;
    int backstagePosts_ = 0;
};

// With no leaving time stored there is no absence to pay: the reply stores server minus local,
// 1798286450 - 1798286400 = 50, and marks the connection as up. The leaving time stays "0", and
// even the war does not move.
TEST_F(ServerTimeTest, FirstReplyOnAFreshArchiveOnlyLearnsTheDifference) {
    const long long war = warCooldown();
    serverSays(kNoon + 50);
    EXPECT_EQ(archive_->getNetworkAndLocalDifftime(), "50");
    EXPECT_TRUE(timer_->isNetworkConnected());
    EXPECT_EQ(offlineTotal(), 0);
    EXPECT_EQ(backstagePosts_, 0);
    EXPECT_EQ(warCooldown(), war);
    EXPECT_EQ(archive_->getLastAppEnterBackgroundTime(), "0");
    EXPECT_TRUE(capture_.sink().contains("server_time: 1798286450"));
}

// The 600 s away reach each receiver once: 102 x 600 = 61200 coins, 1000 - 600 = 400 s left on one
// countdown, and 600 s for the war and the harem. The 100 s countdown stops at 0 instead of going
// negative. The leaving time then moves up to now, so the same absence is not paid by the next
// reply.
TEST_F(ServerTimeTest, TenMinutesAwaySettleCoinsCountdownsWarAndHarem) {
    leftAt(kNoon - 600);
    timer_->doReduceEnemyDefCooldown(1000);
    timer_->doAddMyAtkCooldown(100);
    const long long war = warCooldown();
    serverSays(kNoon);

    EXPECT_EQ(offlineTotal(), 102 * 600);
    EXPECT_EQ(*timer_->getReduceEnemyDefCDRemainTimes(), 400);
    EXPECT_EQ(*timer_->getAddMyAtkCDRemainTimes(), 0);
    EXPECT_EQ(war - warCooldown(), 600);
    EXPECT_EQ(HaremManager::getInstance()->getLastBackgroundSeconds(), 600);
    EXPECT_EQ(backstagePosts_, 1);
    EXPECT_EQ(archive_->getLastAppEnterBackgroundTime(), std::to_string(kNoon));
    EXPECT_TRUE(capture_.sink().contains("后台时间：600 61200"));
}

// Coins, countdowns and the harem count at most 14400 s of the 21600 s away. The countdown starts
// at 20000 so that the cap shows: it keeps 5600 s, where the whole absence would have emptied it.
TEST_F(ServerTimeTest, SixHoursAwayCapCoinsAndCountdownsButNotTheWar) {
    leftAt(kNoon - 21600);
    timer_->doReduceEnemyDefCooldown(20000);
    const long long war = warCooldown();
    serverSays(kNoon);
    EXPECT_EQ(offlineTotal(), 102 * 14400);
    EXPECT_EQ(*timer_->getReduceEnemyDefCDRemainTimes(), 20000 - 14400);
    // The whole absence reached the war: every cooldown ran out and restarted with a new war.
    EXPECT_EQ(warCooldown(), war);
    EXPECT_EQ(ForcesWarManager::getInstance()->getFightingTimes(), std::vector<long long>(11, 25));
    EXPECT_EQ(HaremManager::getInstance()->getLastBackgroundSeconds(), 14400);
}

// The offer's countdown depends on the calendar day as well as on the length of the absence. Both
// absences last 600 s, but the second crosses midnight, so 7200 falls to 6600 once and then stays
// there. Two posts show that the second return was still settled.
TEST_F(ServerTimeTest, OfferRunsOverTheWholeAbsenceOnlyWhenLeftTheSameDay) {
    timer_->doPreferentialCooldown();  // 7200 s
    leftAt(kNoon - 600);
    serverSays(kNoon);
    EXPECT_EQ(*timer_->getPreferentialCooldownRemainTimes(), 6600);

    // Left yesterday evening: the new day's offer keeps its time.
    clock_->setSeconds(kNoon + 86400 - 12 * 3600 + 300);  // 00:05 the next day
    leftAt(kNoon + 11 * 3600 + 55 * 60);                   // 23:55
    serverSays(clock_->nowSeconds());
    EXPECT_EQ(*timer_->getPreferentialCooldownRemainTimes(), 6600);
    EXPECT_EQ(backstagePosts_, 2);
}

// Follows the cheating flag through three returns of 600 s each. The first finds the difference
// 300 s away from the stored 0 and raises the flag without paying. The second is within 120 s, so
// it clears the flag and stores -60, still without paying. The third matches the stored -60 and
// pays 102 x 600.
TEST_F(ServerTimeTest, ClockMovedForwardWhileAwayRaisesTheFlagAndTheNextTwoReturnsClearThenSettle) {
    archive_->setNetworkAndLocalDifftime("0");
    leftAt(kNoon - 600);
    timer_->doReduceEnemyDefCooldown(1000);
    const long long war = warCooldown();
    serverSays(kNoon - 300);  // the local clock runs 5 minutes ahead
    EXPECT_TRUE(archive_->getIsCheating());
    EXPECT_EQ(offlineTotal(), 0);
    EXPECT_EQ(*timer_->getReduceEnemyDefCDRemainTimes(), 1000);
    EXPECT_EQ(backstagePosts_, 0);
    EXPECT_EQ(war - warCooldown(), 600);  // the war runs whatever the check finds

    clock_->setSeconds(kNoon + 1000);
    leftAt(kNoon + 400);
    serverSays(kNoon + 1000 - 60);  // within 120 s of the local clock
    EXPECT_FALSE(archive_->getIsCheating());
    EXPECT_EQ(offlineTotal(), 0);
    EXPECT_EQ(archive_->getNetworkAndLocalDifftime(), "-60");

    // The server is again 60 s behind the local clock, so the difference has not changed since the
    // last return.
    clock_->setSeconds(kNoon + 2000);
    leftAt(kNoon + 1400);
    serverSays(kNoon + 2000 - 60);
    EXPECT_EQ(offlineTotal(), 102 * 600);
    EXPECT_EQ(backstagePosts_, 1);
}

// The leaving time lies 60 s after the current local time, which makes the absence negative. The
// server's difference of 30 s is small enough not to raise the flag, so it is the negative absence
// alone that stops the settlement.
TEST_F(ServerTimeTest, ClockMovedBackGivesNoTimeAwayAndRunsNothing) {
    archive_->setNetworkAndLocalDifftime("0");
    timer_->doPreferentialCooldown();
    timer_->doReduceEnemyDefCooldown(1000);
    leftAt(kNoon + 60);
    const long long war = warCooldown();
    // A marker value: had the harem step run, even with 0 seconds, the 7 would be gone.
    HaremManager::getInstance()->onUpdateBackgroundTimes(7);
    serverSays(kNoon + 30);
    EXPECT_EQ(offlineTotal(), 0);
    EXPECT_EQ(*timer_->getReduceEnemyDefCDRemainTimes(), 1000);
    EXPECT_EQ(*timer_->getPreferentialCooldownRemainTimes(), 7200);
    EXPECT_EQ(warCooldown(), war);
    EXPECT_EQ(HaremManager::getInstance()->getLastBackgroundSeconds(), 7);
    EXPECT_EQ(backstagePosts_, 0);
    EXPECT_FALSE(archive_->getIsCheating());
}

// A successful request with an unusable body leaves the connected flag, the stored difference and
// the coins as they were. The cases cover a wrong root type, an absent key, and values that are
// text, negative, fractional, null or one past the 32-bit unsigned range (4294967296).
TEST_F(ServerTimeTest, ReplyWithoutAnUnsignedServerTimeSettlesNothingAndKeepsTheFlag) {
    timer_->setIsConnected(true);
    leftAt(kNoon - 600);
    // One archive for all the cases: opening one costs more than the cases themselves.
    for (const char* body : {"", "garbage", "[1798286400]", "{}", R"({"server_time":"1798286400"})",
                             R"({"server_time":-5})", R"({"server_time":1798286400.5})",
                             R"({"server_time":4294967296})", R"({"server_time":null})"}) {
        reply(body);
        EXPECT_TRUE(timer_->isNetworkConnected()) << body;
        EXPECT_EQ(offlineTotal(), 0) << body;
        EXPECT_EQ(archive_->getNetworkAndLocalDifftime(), "0") << body;
    }
    EXPECT_EQ(backstagePosts_, 0);
    EXPECT_TRUE(capture_.sink().contains("解析网络时间失败: HasParseError"));
    // Of the nine bodies, the first two fail to parse; the other seven are valid JSON without a
    // usable time.
    EXPECT_EQ(capture_.sink().count("AssetsTimer: the reply has no usable server_time"), 7u);
}

// A body of 130000 open brackets would take a parser that recurses per level very deep. The good
// reply that follows shows that the handler still works after the refusal.
TEST_F(ServerTimeTest, DeeplyNestedReplyIsRefusedWithoutCrashingAndBodiesAreLoggedBySizeOnly) {
    reply(std::string(130000, '['));
    EXPECT_TRUE(capture_.sink().contains("解析网络时间失败: HasParseError"));
    EXPECT_TRUE(capture_.sink().contains("AssetsTimer::onHttpRequestCompleted: 130000 bytes"));
    serverSays(kNoon + 50);
    EXPECT_EQ(archive_->getNetworkAndLocalDifftime(), "50");
    // The quote and colon are part of the search on purpose: the handler does log a line with
    // "server_time: " and the number, and only the raw JSON form must be absent.
    EXPECT_FALSE(capture_.sink().containsSubstring("server_time\":"));
    EXPECT_FALSE(capture_.sink().containsSubstring("[[["));
}

TEST_F(ServerTimeTest, FailedRequestClearsTheConnectedFlagAndLogsTheError) {
    timer_->setIsConnected(true);
    reply("", false);
    EXPECT_FALSE(timer_->isNetworkConnected());
    EXPECT_TRUE(capture_.sink().contains("AssetsTimer::getCurrentNetworkTime completed"));
    EXPECT_TRUE(capture_.sink().contains("response failed"));
}

// Leaving the game stores a time only after a reply has been received. Otherwise the first start
// would leave a time behind that no server time had confirmed.
TEST_F(ServerTimeTest, BackgroundStepStoresNothingBeforeFirstContact) {
    timer_->onEnterBackground();
    EXPECT_EQ(archive_->getLastAppEnterBackgroundTime(), "0");
    serverSays(kNoon);
    clock_->advanceSeconds(30);
    timer_->onEnterBackground();
    EXPECT_EQ(archive_->getLastAppEnterBackgroundTime(), std::to_string(kNoon + 30));
}

// Losing the connection later does not undo the first contact, so leaving still stores the moment.
// If it did not, the next return would count from noon and pay 960 s instead of 60.
TEST_F(ServerTimeTest, AfterAFailedRequestTheBackgroundMomentIsStillStored) {
    leftAt(kNoon - 600);
    serverSays(kNoon);
    reply("", false);
    clock_->advanceSeconds(900);  // played on without a connection
    timer_->onEnterBackground();
    EXPECT_EQ(archive_->getLastAppEnterBackgroundTime(), std::to_string(kNoon + 900));

    clock_->advanceSeconds(60);
    serverSays(kNoon + 960);
    EXPECT_EQ(offlineTotal(), 102 * 600 + 102 * 60);  // the 900 s of play are not paid again
}

// Adds a real back end to the fixture. The host and the loopback switch are global settings, so
// they are put back before the base teardown.
class ServerTimeRequestTest : public ServerTimeTest {
protected:
    void TearDown() override {
        GameSettings::getInstance()->setBackendHost(previousHost_);
        GameSettings::getInstance()->setAllowsLoopbackHttp(false);
        ServerTimeTest::TearDown();
    }
    // Read while the fixture is built, before a test body can change the host.
    std::string previousHost_ = GameSettings::getInstance()->getBackendHost();
};

TEST_F(ServerTimeRequestTest, ForegroundStepSendsOneRequestToTheBackendWhoseReplySettles) {
    s2d::testkit::LoopbackHttpServer server([](const s2d::testkit::ReceivedRequest&) {
        return s2d::testkit::HttpReply{200, "{\"server_time\":" + std::to_string(kNoon) + ",\"other\":1}"};
    });
    GameSettings::getInstance()->setBackendHost(server.baseUrl());
    GameSettings::getInstance()->setAllowsLoopbackHttp(true);
    leftAt(kNoon - 600);
    s2d::testkit::HttpJournal journal;

    timer_->onEnterForeground();
    // The reply comes back through the main thread, so the test has to pump it until the
    // settlement posts its notification.
    ASSERT_TRUE(s2d::testkit::pumpMainThreadUntil([&] { return backstagePosts_ > 0; }));

    ASSERT_EQ(journal.count(), 1u);
    EXPECT_EQ(journal.entries()[0].tag, "AssetsTimer::getCurrentNetworkTime");
    EXPECT_EQ(server.received().at(0).target, "/?cmd=login.login&game_id=1");
    EXPECT_EQ(offlineTotal(), 102 * 600);
}

// The padding alone is as long as the cap, so the whole body is over it whatever the JSON around
// it adds. The reply holds a valid time, yet it counts as a failed request: the connected flag
// drops and nothing is paid.
TEST_F(ServerTimeRequestTest, ReplyOverTheGamesCapFailsTheRequestAndSettlesNothing) {
    const std::string padded =
        "{\"server_time\":" + std::to_string(kNoon) + ",\"pad\":\"" + std::string(GameSettings::kGameReplyMaxBytes, 'x') + "\"}";
    // The handler captures the body by reference; the string is declared first and so outlives the
    // server.
    s2d::testkit::LoopbackHttpServer server(
        [&](const s2d::testkit::ReceivedRequest&) { return s2d::testkit::HttpReply{200, padded}; });
    GameSettings::getInstance()->setBackendHost(server.baseUrl());
    GameSettings::getInstance()->setAllowsLoopbackHttp(true);
    leftAt(kNoon - 600);
    timer_->setIsConnected(true);

    timer_->onEnterForeground();
    ASSERT_TRUE(s2d::testkit::pumpMainThreadUntil([&] { return capture_.sink().contains("response failed"); }));
    EXPECT_TRUE(capture_.sink().contains("error buffer: reply larger than 65536 bytes"));
    EXPECT_FALSE(timer_->isNetworkConnected());
    EXPECT_EQ(offlineTotal(), 0);
}

TEST_F(ServerTimeRequestTest, WithoutABackendNothingIsAskedAndNothingMoreIsSaid) {
    GameSettings::getInstance()->setBackendHost("");
    s2d::testkit::HttpJournal journal;
    timer_->onEnterForeground();
    EXPECT_EQ(journal.count(), 0u);
    EXPECT_FALSE(capture_.sink().containsSubstring("back-end")) << capture_.sink().lines().size();
}

// The URL is still built for such a host; it is the sending step that declines, so the journal
// stays empty.
TEST_F(ServerTimeRequestTest, PlainHttpBackendOutsideTheLoopbackSwitchIsNotAsked) {
    GameSettings::getInstance()->setBackendHost("http://api.quindar.example");
    s2d::testkit::HttpJournal journal;
    timer_->onEnterForeground();
    EXPECT_EQ(journal.count(), 0u);
    EXPECT_EQ(OfflineSettlement::requestUrl(), "http://api.quindar.example/?cmd=login.login&game_id=1");
}

}  // namespace
