/*
 * Runs the HTTP client against servers on the loopback interface, then checks the URL helpers on
 * their own. In the client tests a request's callback copies the reply into a shared Outcome, the
 * HttpClient singleton sends it, and the main thread is pumped until the callback has run; the
 * assertions then read the Outcome. The client and the main-thread queue live for the whole
 * process, so the fixture empties the queue and resets the time-outs and CA file before each test.
 * Anything a server's handler captures has to outlive that server.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "s2d/HttpClient.h"
#include "s2d/HttpUrl.h"
#include "s2d/MainThreadQueue.h"
#include "testkit/Harness.h"
#include "testkit/HttpJournal.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

using namespace s2d;
using testkit::HttpReply;
using testkit::LoopbackHttpServer;
using testkit::ReceivedRequest;

// What the callback saw, copied out so it can be checked after the response is gone. The default
// code of -1 differs from the 0 reported by a transfer that got no HTTP status, so a callback that
// never ran does not look like a failed transfer.
struct Outcome {
    bool called = false;
    bool onMainThread = false;
    bool succeed = false;
    long code = -1;
    std::string body;
    std::string error;
    std::string clientError;
    std::string tag;
};

// The callback holds the shared_ptr by value, so the Outcome stays valid for as long as the
// request keeps its callback, even when a failed ASSERT has already ended the test.
std::shared_ptr<HttpRequest> makeRequest(const std::string& url, const std::string& tag,
                                         std::shared_ptr<Outcome> outcome) {
    auto request = std::make_shared<HttpRequest>();
    request->setUrl(url);
    request->setRequestType(HttpRequest::Type::GET);
    request->setTag(tag);
    request->setResponseCallback([outcome](HttpClient* client, HttpResponse* response) {
        outcome->called = true;
        outcome->onMainThread = MainThreadQueue::getInstance()->isMainThread();
        outcome->succeed = response->isSucceed();
        outcome->code = response->getResponseCode();
        outcome->body = response->getResponseDataString();
        outcome->error = response->getErrorBuffer();
        // This buffer belongs to the singleton and not to one reply, so it is sampled while the
        // callback runs.
        outcome->clientError = client->getErrorBuffer();
        outcome->tag = response->getHttpRequest()->getTag();
    });
    return request;
}

// Sends one GET tagged "fetch" and blocks until it is answered, successfully or not.
std::shared_ptr<Outcome> fetch(const std::string& url) {
    auto outcome = std::make_shared<Outcome>();
    HttpClient::getInstance()->send(makeRequest(url, "fetch", outcome));
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this function
    // returns one. If the pump gives up, the caller gets an Outcome still at its defaults, with
    // code -1.
    EXPECT_TRUE(testkit::pumpMainThreadUntil([&] { return outcome->called; }));
    return outcome;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainThreadQueue::getInstance()->drain();
        // These settings stay on the singleton between tests: one test cuts the read time-out to
        // 300 ms and the TLS tests name their own CA file, which would otherwise carry over into
        // whatever runs next.
        HttpClient::getInstance()->setTimeoutForConnect(std::chrono::seconds(5));
        HttpClient::getInstance()->setTimeoutForRead(std::chrono::seconds(10));
        HttpClient::getInstance()->setSslCaFile("");
    }
};

TEST_F(HttpClientTest, CallbackRunsOnlyInsideAFrameOnTheMainThread) {
    testkit::Harness harness;
    LoopbackHttpServer server([](const ReceivedRequest&) { return HttpReply{200, R"({"ok":1})"}; });
    auto outcome = std::make_shared<Outcome>();
    HttpClient::getInstance()->send(makeRequest(server.baseUrl() + "/?a=1", "first", outcome));

    // Waits until the network thread has queued the reply, without running it. That makes the next
    // check meaningful: the callback had its chance to run too early and did not.
    ASSERT_TRUE(MainThreadQueue::getInstance()->waitForTask(std::chrono::seconds(10)));
    EXPECT_FALSE(outcome->called);  // the reply is in, but waits for the frame
    harness.advanceFrames(1);

    ASSERT_TRUE(outcome->called);
    EXPECT_TRUE(outcome->onMainThread);
    EXPECT_TRUE(outcome->succeed);
    EXPECT_EQ(outcome->code, 200);
    EXPECT_EQ(outcome->body, R"({"ok":1})");
    EXPECT_EQ(outcome->tag, "first");
    EXPECT_EQ(server.received().at(0).target, "/?a=1");
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);
}

struct StatusCase {
    int status;
    std::string body;
    bool succeed;
};

// gtest finds PrintTo by argument-dependent lookup and uses it to name the case in failure
// messages.
void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.status << " '" << c.body << "'"; }

class HttpStatusTest : public HttpClientTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(HttpStatusTest, StatusDecidesSuccessAndTheBodyIsKept) {
    const StatusCase c = GetParam();
    // The handler reads c by reference while serving; c is declared before the server and so is
    // destroyed after it.
    LoopbackHttpServer server([&](const ReceivedRequest&) { return HttpReply{c.status, c.body}; });
    const auto outcome = fetch(server.baseUrl() + "/");
    EXPECT_EQ(outcome->succeed, c.succeed);
    EXPECT_EQ(outcome->code, c.status);
    EXPECT_EQ(outcome->body, c.body);
    // The error text is empty exactly when the request succeeded. A 404 with the body "missing"
    // therefore delivers both the body and an error, while a 200 with an empty body is still a
    // success.
    EXPECT_EQ(outcome->error.empty(), c.succeed);
}

INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{200, "{}", true}, StatusCase{200, "", true},
                                           StatusCase{404, "missing", false}, StatusCase{504, "", false}));

struct ReplyCapCase {
    size_t cap;  // 0: the request's default
    size_t bodyBytes;
    bool chunked;
    bool succeed;
};

void PrintTo(const ReplyCapCase& c, std::ostream* os) {
    *os << "cap " << c.cap << ", " << c.bodyBytes << " bytes" << (c.chunked ? " chunked" : "");
}

class HttpReplyCapTest : public HttpClientTest, public ::testing::WithParamInterface<ReplyCapCase> {};

// The cap is inclusive: 1000 bytes under a cap of 1000 pass, 1001 fail. A chunked reply announces
// no total length, so those rows fail only if the client counts the bytes as they arrive.
TEST_P(HttpReplyCapTest, ReplyOverTheRequestsCapFailsWithNoData) {
    const ReplyCapCase c = GetParam();
    LoopbackHttpServer server([&](const ReceivedRequest&) {
        HttpReply reply{200, std::string(c.bodyBytes, 'x')};
        reply.chunked = c.chunked;
        return reply;
    });
    auto outcome = std::make_shared<Outcome>();
    auto request = makeRequest(server.baseUrl() + "/", "capped", outcome);
    if (c.cap > 0) request->setMaxResponseBytes(c.cap);
    // Read back from the request so that the expected error names the limit in force even when the
    // case keeps the default. The rows put that default at 1 << 20: 1048576 bytes pass and 1048577
    // do not.
    const size_t cap = request->getMaxResponseBytes();
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(testkit::pumpMainThreadUntil([&] { return outcome->called; }));

    EXPECT_EQ(outcome->succeed, c.succeed);
    if (c.succeed) {
        EXPECT_EQ(outcome->body.size(), c.bodyBytes);
    } else {
        // Not even the part that fitted under the cap is handed over.
        EXPECT_TRUE(outcome->body.empty());
        EXPECT_EQ(outcome->error, "reply larger than " + std::to_string(cap) + " bytes");
    }
}

INSTANTIATE_TEST_SUITE_P(Caps, HttpReplyCapTest,
                         ::testing::Values(ReplyCapCase{1000, 1000, false, true}, ReplyCapCase{1000, 1001, false, false},
                                           ReplyCapCase{1000, 1000, true, true}, ReplyCapCase{1000, 9000, true, false},
                                           ReplyCapCase{0, size_t{1} << 20, true, true},
                                           ReplyCapCase{0, (size_t{1} << 20) + 1, false, false},
                                           ReplyCapCase{0, (size_t{1} << 20) + 1, true, false}));

TEST_F(HttpClientTest, GarbageInsteadOfHttpFailsWithAnErrorText) {
    testkit::RawReplyServer server("this is not http\r\n\r\n");
    const auto outcome = fetch(server.baseUrl() + "/");
    EXPECT_FALSE(outcome->succeed);
    // The callback ran but no status line could be parsed, hence 0 and not the Outcome's initial
    // -1.
    EXPECT_EQ(outcome->code, 0);
    EXPECT_FALSE(outcome->error.empty());
    EXPECT_EQ(outcome->clientError, outcome->error);
}

TEST_F(HttpClientTest, SlowReplyPastTheTimeOutFailsWithAnErrorText) {
    LoopbackHttpServer server([](const ReceivedRequest&) {
        HttpReply reply{200, "late"};
        // A held reply is not sent until it is released, and this test never releases it, so only
        // the client's own time-out can end the transfer.
        reply.hold = true;
        return reply;
    });
    // Replaces the 10 seconds from SetUp, for this test only, as the next SetUp sets them again.
    HttpClient::getInstance()->setTimeoutForRead(std::chrono::milliseconds(300));
    const auto outcome = fetch(server.baseUrl() + "/slow");
    EXPECT_FALSE(outcome->succeed);
    EXPECT_EQ(outcome->code, 0);
    // Leaves out the first letter so that both "Timed out" and "timed out" match.
    EXPECT_NE(outcome->error.find("imed out"), std::string::npos) << outcome->error;
    // The request did reach the server, so it was the wait for the reply that ran out and not the
    // connect.
    EXPECT_EQ(server.heldCount(), 1u);
}

TEST_F(HttpClientTest, SeveralRequestsAreInFlightAtOnceAndEachGetsItsOwnReply) {
    // Each reply echoes its request's target, so a mixed-up pair would show as a wrong body.
    LoopbackHttpServer server([](const ReceivedRequest& r) {
        HttpReply reply{200, r.target};
        reply.hold = true;
        return reply;
    });
    std::vector<std::shared_ptr<Outcome>> outcomes;
    for (int i = 0; i < 3; ++i) {
        outcomes.push_back(std::make_shared<Outcome>());
        HttpClient::getInstance()->send(
            makeRequest(server.baseUrl() + "/r" + std::to_string(i), "t" + std::to_string(i), outcomes.back()));
    }
    // All three reach the server before any is answered: one network thread, three transfers.
    ASSERT_TRUE(server.waitForHeld(3, std::chrono::seconds(10)));
    // Released only after all three have arrived. A client that ran one transfer at a time would
    // stay stuck on the first held reply, and the wait above would fail.
    server.releaseHeldReplies();
    ASSERT_TRUE(testkit::pumpMainThreadUntil([&] {
        return outcomes[0]->called && outcomes[1]->called && outcomes[2]->called;
    }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(outcomes[i]->tag, "t" + std::to_string(i));
        EXPECT_EQ(outcomes[i]->body, "/r" + std::to_string(i));
    }
}

TEST_F(HttpClientTest, RefusedConnectionFails) {
    int port = 0;
    {
        // Started only to obtain a port; leaving the block destroys the server, so nothing listens
        // there when the request goes out.
        LoopbackHttpServer gone([](const ReceivedRequest&) { return HttpReply{}; });
        port = gone.port();
    }
    const auto outcome = fetch("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(outcome->succeed);
    EXPECT_FALSE(outcome->error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    // A client that honoured this scheme could return the contents of a local file as the body,
    // which is why the body is checked as well as the failure.
    const auto outcome = fetch("file:///etc/hostname");
    EXPECT_FALSE(outcome->succeed);
    EXPECT_TRUE(outcome->body.empty());
}

TEST_F(HttpClientTest, JournalRecordsEverySentRequest) {
    LoopbackHttpServer server([](const ReceivedRequest&) { return HttpReply{}; });
    // Created before the fetch, since the request has to be sent while the journal exists to be
    // counted.
    testkit::HttpJournal journal;
    fetch(server.baseUrl() + "/x?y=2");
    ASSERT_EQ(journal.count(), 1u);
    EXPECT_EQ(journal.entries()[0].url, server.baseUrl() + "/x?y=2");
    EXPECT_EQ(journal.entries()[0].tag, "fetch");
}

// A local server answers its own origin in process, a frame later, and sends on nothing else.
TEST_F(HttpClientTest, LocalServerAnswersItsOriginOnlyAndAsATransferWould) {
    testkit::Harness harness;
    LoopbackHttpServer network([](const ReceivedRequest&) { return HttpReply{200, "network"}; });
    std::vector<std::string> asked;
    const auto answer = [&](const HttpRequest& request) {
        // Only requests answered in process are noted here, so the size of asked tells them apart
        // from those that went to the network.
        asked.push_back(request.getUrl());
        if (request.getUrl().find("/missing") != std::string::npos) return HttpClient::LocalReply{404, "no"};
        return HttpClient::LocalReply{200, R"({"server_time":7})"};
    };
    HttpClient::getInstance()->setLocalServer("https://local.invalid", answer);
    testkit::HttpJournal journal;

    auto answered = std::make_shared<Outcome>();
    HttpClient::getInstance()->send(makeRequest("https://local.invalid/?cmd=x", "local", answered));
    // Even an answer that needs no network is not delivered inside send(): the request counts as
    // pending until the next frame, as a real transfer would.
    EXPECT_FALSE(answered->called);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1u);
    harness.advanceFrames(1);
    ASSERT_TRUE(answered->called);
    EXPECT_TRUE(answered->onMainThread);
    EXPECT_TRUE(answered->succeed);
    EXPECT_EQ(answered->body, R"({"server_time":7})");
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0u);

    const auto missing = fetch("https://local.invalid/missing");
    EXPECT_FALSE(missing->succeed);
    EXPECT_EQ(missing->code, 404);
    EXPECT_EQ(missing->clientError, "HTTP status 404");
    auto capped = std::make_shared<Outcome>();
    auto request = makeRequest("https://local.invalid/", "capped", capped);
    // The local reply's body is 17 characters long, so a cap of 5 rejects it just as it would a
    // network reply.
    request->setMaxResponseBytes(5);
    HttpClient::getInstance()->send(request);
    ASSERT_TRUE(testkit::pumpMainThreadUntil([&] { return capped->called; }));
    EXPECT_FALSE(capped->succeed);
    EXPECT_TRUE(capped->body.empty());
    EXPECT_EQ(asked.size(), 3u);
    EXPECT_EQ(journal.count(), 3u);  // the journal still hears of every request

    // An origin that is only the start of another one's (port 123 of 1234) is not the server's.
    const std::string base = network.baseUrl();
    // With the last digit of the port cut off, the registered origin is a plain string prefix of
    // the URL. The request must still go to the network, so origins have to be compared whole.
    HttpClient::getInstance()->setLocalServer(base.substr(0, base.size() - 1), answer);
    EXPECT_EQ(fetch(base + "/")->body, "network");
    // The origin now matches exactly, but a null handler switches local answering off. It also
    // leaves the singleton without a handler that refers to this test's locals.
    HttpClient::getInstance()->setLocalServer(base, nullptr);
    EXPECT_EQ(fetch(base + "/")->body, "network");
    EXPECT_EQ(asked.size(), 3u);
}

const std::string tlsDir = std::string(QUINDAR_BINARY_DIR) + "/tests/tls/";

// The same server is asked twice. Its certificate is refused under the setting from SetUp and
// accepted once that very certificate is named as the authority, so the CA file alone makes the
// difference.
TEST_F(HttpClientTest, HttpsVerifiesThePeerAgainstTheConfiguredAuthorities) {
    LoopbackHttpServer server([](const ReceivedRequest&) { return HttpReply{200, "secret"}; },
                              tlsDir + "loopback.pem", tlsDir + "loopback.key");
    const auto untrusted = fetch(server.baseUrl() + "/");
    EXPECT_FALSE(untrusted->succeed);
    EXPECT_TRUE(untrusted->body.empty());

    HttpClient::getInstance()->setSslCaFile(tlsDir + "loopback.pem");
    const auto trusted = fetch(server.baseUrl() + "/");
    EXPECT_TRUE(trusted->succeed) << trusted->error;
    EXPECT_EQ(trusted->body, "secret");
}

TEST_F(HttpClientTest, HttpsRefusesACertificateForAnotherHost) {
    LoopbackHttpServer server([](const ReceivedRequest&) { return HttpReply{200, "secret"}; },
                              tlsDir + "otherhost.pem", tlsDir + "otherhost.key");
    // The server's own certificate is the configured authority, so the chain check has nothing to
    // object to and the host name is left as the ground for refusal.
    HttpClient::getInstance()->setSslCaFile(tlsDir + "otherhost.pem");
    const auto outcome = fetch(server.baseUrl() + "/");
    EXPECT_FALSE(outcome->succeed);
    EXPECT_TRUE(outcome->body.empty());
}

// The fields after parses are compared only when it is true; rejected rows fill them with
// placeholders.
struct UrlCase {
    std::string url;
    bool parses;
    std::string scheme;
    std::string host;
    int port;
    std::string pathAndQuery;
};

void PrintTo(const UrlCase& c, std::ostream* os) { *os << c.url; }

class HttpUrlTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(HttpUrlTest, ParsesTheHostTheTransferWouldReach) {
    const UrlCase c = GetParam();
    const auto parsed = parseHttpUrl(c.url);
    ASSERT_EQ(parsed.has_value(), c.parses) << c.url;
    // Reached with no value only when the rejection was expected; reading through the empty
    // optional below would be undefined.
    if (!parsed) return;
    EXPECT_EQ(parsed->scheme, c.scheme);
    EXPECT_EQ(parsed->host, c.host);
    EXPECT_EQ(parsed->port, c.port);
    EXPECT_EQ(parsed->pathAndQuery, c.pathAndQuery);
}

// The accepted rows show the normalising: the host is lowercased, a missing port becomes 443 or 80
// by scheme, an empty path becomes "/", and the brackets of an IPv6 host are dropped. In the URL
// with "localhost:80@" that part is user info and the real host follows the "@", so it is rejected
// outright.
INSTANTIATE_TEST_SUITE_P(
    Urls, HttpUrlTest,
    ::testing::Values(UrlCase{"https://API.Example.com/?cmd=a&b=1", true, "https", "api.example.com", 443, "/?cmd=a&b=1"},
                      UrlCase{"http://127.0.0.1:8080", true, "http", "127.0.0.1", 8080, "/"},
                      UrlCase{"http://127.0.0.1.evil.example/", true, "http", "127.0.0.1.evil.example", 80, "/"},
                      UrlCase{"http://[::1]:81/p", true, "http", "::1", 81, "/p"},
                      UrlCase{"http://localhost:80@evil.example/", false, "", "", 0, ""},
                      UrlCase{"ftp://example.com/", false, "", "", 0, ""},
                      UrlCase{"not a url", false, "", "", 0, ""}));

TEST(HttpUrlHelpersTest, LoopbackHostsAreOnlyNumericLoopbackLocalhostAndIpv6One) {
    EXPECT_TRUE(isLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(isLoopbackHost("127.5.6.7"));
    EXPECT_TRUE(isLoopbackHost("localhost"));
    EXPECT_TRUE(isLoopbackHost("::1"));
    EXPECT_FALSE(isLoopbackHost("127.0.0.1.evil.example"));
    EXPECT_FALSE(isLoopbackHost("128.0.0.1"));
    EXPECT_FALSE(isLoopbackHost("10.0.0.1"));
}

TEST(HttpUrlHelpersTest, PercentEncodingKeepsOnlyUnreservedCharacters) {
    EXPECT_EQ(percentEncode("AZaz09-._~"), "AZaz09-._~");
    EXPECT_EQ(percentEncode("a b&c=d"), "a%20b%26c%3Dd");
    // Encoding works byte by byte, so one three-byte UTF-8 character becomes three escapes, with
    // upper-case hex digits.
    EXPECT_EQ(percentEncode("\xE5\x85\x83"), "%E5%85%83");
    EXPECT_EQ(percentEncode(""), "");
}

}  // namespace
