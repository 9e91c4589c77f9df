/*
 * Checks how AssetsUserId fetches the user's details and hands them to the Java side, and which
 * addresses it may ask. One test goes through a local HTTP server; the others give the reply
 * handler a response built here, or check that no request leaves. The Java bridge is replaced by
 * one that records its calls, so a rejected reply shows as a missing getUserInfo call. The log is
 * captured as well, to check what is reported and what is kept out of it.
 */
#include <gtest/gtest.h>

#include "Common/GameSettings.h"
#include "GamePlayData/AssetsUserId.h"
#include "phone/InProcessJavaBridge.h"
#include "s2d/HttpClient.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"
#include "testkit/HttpJournal.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

// The additional member, a number, shows that fields beyond the six expected ones do no harm.
const char* const kUserReply =
    R"({"id":"7","name":"Tester","avatar":"a.png","sex":"1","area":"CN","nick":"T","extra":3})";

class AssetsUserIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        phone::setJavaBridge(java);
        // Work still queued from earlier is run off here, so it cannot turn up in the middle of a
        // test.
        s2d::MainThreadQueue::getInstance()->drain();
    }
    void TearDown() override {
        phone::setJavaBridge(nullptr);
        // The settings are shared by the whole program. Left as they are, the loopback permission
        // and the host list would change the outcome of later tests.
        GameSettings::getInstance()->setAllowsLoopbackHttp(false);
        GameSettings::getInstance()->setUserInfoHosts({});
    }

    // Runs the reply handler on a response made here.
    void reply(bool succeed, const std::string& body) {
        auto request = std::make_shared<s2d::HttpRequest>();
        request->setTag("AssetsUserId::getCurrentUserId");
        s2d::HttpResponse response(request);
        response.setSucceed(succeed);
        response.setResponseCode(succeed ? 200 : 404);
        response.setResponseData(std::vector<char>(body.begin(), body.end()));
        // The handler is called directly, so its effects can be checked as soon as this returns.
        // The request and response live only for the length of the call.
        AssetsUserId::getInstance()->onHttpRequestCompleted(s2d::HttpClient::getInstance(), &response);
    }

    std::vector<std::string> userInfoTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : java->calls()) {
            // The bridge records other methods too, so the calls are filtered by name. Both at(0)
            // and std::get throw if the first argument is missing or not a text.
            if (call.method == "getUserInfo") texts.push_back(std::get<std::string>(call.args.at(0)));
        }
        return texts;
    }

    std::shared_ptr<phone::InProcessJavaBridge> java = std::make_shared<phone::InProcessJavaBridge>();
    s2d::ScopedLogCapture capture;
};

TEST_F(AssetsUserIdTest, ReplyFromTheLoopbackServerIsJoinedAndHandedToTheActivityWithoutLoggingIt) {
    s2d::testkit::LoopbackHttpServer server(
        [](const s2d::testkit::ReceivedRequest&) { return s2d::testkit::HttpReply{200, kUserReply}; });
    // The permission must come before the request, because a loopback address is refused without
    // it.
    GameSettings::getInstance()->setAllowsLoopbackHttp(true);
    const std::string address = server.baseUrl() + "/user?token=abc123";

    AssetsUserId::getInstance()->getCurrentUserId(address);
    // The reply arrives through the main thread's queue, which has to be pumped until the call
    // shows up.
    ASSERT_TRUE(s2d::testkit::pumpMainThreadUntil([&] { return !userInfoTexts().empty(); }));

    // The six values are joined by hyphens in the order id, name, avatar, sex, area, nick.
    EXPECT_EQ(userInfoTexts(), std::vector<std::string>{"7-Tester-a.png-1-CN-T"});
    EXPECT_EQ(server.received().at(0).target, "/user?token=abc123");
    EXPECT_TRUE(capture.sink().contains("AssetsUserId::getCurrentUserId completed"));
    // Neither the token from the address nor the user's name may reach the log.
    EXPECT_FALSE(capture.sink().containsSubstring("abc123"));
    EXPECT_FALSE(capture.sink().containsSubstring("Tester"));
}

TEST_F(AssetsUserIdTest, FailedOrEmptyReplyCallsNothingOnTheJavaSide) {
    reply(false, "");
    EXPECT_TRUE(capture.sink().contains("response failed"));
    // A successful response with an empty body is dropped as well. The counts below cover both
    // replies, and no context is even asked for.
    reply(true, "");
    EXPECT_EQ(java->count("getUserInfo"), 0u);
    EXPECT_EQ(java->count("getContext"), 0u);
}

class AssetsUserIdBadReplyTest : public AssetsUserIdTest, public ::testing::WithParamInterface<const char*> {};

// The replies cover text that is not JSON, JSON that is not an object, a missing nick, a number as
// id and a null name. Nothing is converted or filled in: one wrong field rejects the whole reply.
TEST_P(AssetsUserIdBadReplyTest, ReplyWithoutSixTextsCallsNothing) {
    reply(true, GetParam());
    EXPECT_EQ(java->count("getUserInfo"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Replies, AssetsUserIdBadReplyTest,
                         ::testing::Values("not json", "[1,2]", R"("text")",
                                           R"({"id":"7","name":"Tester","avatar":"a.png","sex":"1","area":"CN"})",
                                           R"({"id":7,"name":"Tester","avatar":"a.png","sex":"1","area":"CN","nick":"T"})",
                                           R"({"id":"7","name":null,"avatar":"a.png","sex":"1","area":"CN","nick":"T"})"));

TEST_F(AssetsUserIdTest, DeeplyNestedReplyCallsNothingAndDoesNotCrash) {
    // A parser that calls itself for each bracket could run out of stack at this depth, so the
    // reply has to be turned down in good time.
    reply(true, std::string(130000, '['));
    EXPECT_TRUE(userInfoTexts().empty());
    EXPECT_TRUE(capture.sink().contains("AssetsUserId: the reply is not a JSON object"));
}

TEST_F(AssetsUserIdTest, MissingActivityMethodMeansNothingIsCalled) {
    java->removeMethod(phone::kActivityClass, "getUserInfo");
    // The reply is valid, so the removed method is the only reason for the missing call.
    reply(true, kUserReply);
    EXPECT_EQ(java->count("getUserInfo"), 0u);
}

TEST_F(AssetsUserIdTest, AddressOutsideTheAllowListIsNotRequested) {
    s2d::testkit::HttpJournal journal;
    GameSettings::getInstance()->setUserInfoHosts({"users.quindar.example"});
    // The cases are plain HTTP, another host, the allowed name as the front of a longer one,
    // loopback without permission, the allowed name as user part before another host, and a file
    // path.
    for (const char* address : {"http://users.quindar.example/u", "https://evil.example/u",
                                "https://users.quindar.example.evil.example/u", "http://127.0.0.1:9/u",
                                "https://users.quindar.example@evil.example/u", "file:///etc/passwd"}) {
        AssetsUserId::getInstance()->getCurrentUserId(address);
    }
    EXPECT_EQ(journal.count(), 0u);
    // The log gives the length instead of the address. Only the first address has 30 bytes (7 for
    // the scheme, 21 for the host, 2 for the path), hence one match.
    EXPECT_EQ(capture.sink().count("AssetsUserId::getCurrentUserId refused an address of 30 bytes"), 1u);
}

struct UserInfoUrlCase {
    std::string url;
    bool allowed;
};

// Lets the test framework print a case as its address.
void PrintTo(const UserInfoUrlCase& c, std::ostream* os) { *os << c.url; }

class UserInfoAllowListTest : public ::testing::TestWithParam<UserInfoUrlCase> {
protected:
    void SetUp() override {
        // The backend host is a shared setting, so the old value is kept and put back in TearDown.
        previousHost_ = GameSettings::getInstance()->getBackendHost();
        GameSettings::getInstance()->setBackendHost("https://api.quindar.example");
    }
    void TearDown() override { GameSettings::getInstance()->setBackendHost(previousHost_); }
    std::string previousHost_;
};

// With no hosts set, the list follows from the backend host without its first label. That domain
// and its subdomains pass in upper or lower case, but only over HTTPS. A match must begin at a
// dot, so a longer name with the same ending fails, and so does the bare top label.
TEST_P(UserInfoAllowListTest, DefaultAllowListIsTheBackendDomainOverHttps) {
    EXPECT_EQ(GameSettings::getInstance()->isAllowedUserInfoUrl(GetParam().url), GetParam().allowed) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(Urls, UserInfoAllowListTest,
                         ::testing::Values(UserInfoUrlCase{"https://quindar.example/u?x=1", true},
                                           UserInfoUrlCase{"https://users.quindar.example/u", true},
                                           UserInfoUrlCase{"https://USERS.Quindar.Example/u", true},
                                           UserInfoUrlCase{"http://users.quindar.example/u", false},
                                           UserInfoUrlCase{"https://badquindar.example/u", false},
                                           UserInfoUrlCase{"https://quindar.example.evil.example/u", false},
                                           UserInfoUrlCase{"https://example/u", false}));

}  // namespace
