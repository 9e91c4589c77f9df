/*
 * Drives the gift-code popup as a player would and follows a code from the text box to the saved
 * rewards. Taps and typed text go through the harness, RedemptionCodesManager sends the check over
 * HTTPS to a loopback server, and the reply moves the popup from Waiting to Success or Failure.
 * Replies are delivered while the main thread is pumped, so a test must wait before it looks at
 * the result. Diamonds, pills and generals are compared both in memory and in the stored archive.
 * The back-end host, CA file, device id and Java bridge are process-wide, so the fixture sets them
 * before the popup opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/GameSettings.h"
#include "Common/GameTypes.h"
#include "Common/JavaCallRouting.h"
#include "Common/SceneManager.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsDiamond.h"
#include "Services/ExchangeLayer.h"
#include "Services/RedemptionCodesManager.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/HttpClient.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Harness.h"
#include "testkit/HttpJournal.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

using s2d::testkit::HttpReply;
using s2d::testkit::ReceivedRequest;
using State = ExchangeLayer::State;

const std::string kTlsDir = std::string(QUINDAR_BINARY_DIR) + "/tests/tls/";
const char* const kDeviceId = "device-7f3a";

// The gift-code popup opened through the dispatcher, its back end a loopback HTTPS server.
class ExchangeLayerTest : public ArchiveTest {
protected:
    // Everything the popup and its manager use is in place before the popup is pushed. The old
    // host and CA file are noted first, so that TearDown can put them back.
    void SetUp() override {
        ArchiveTest::SetUp();
        phone::setJavaBridge(java);
        s2d::MainThreadQueue::getInstance()->drain();
        previousHost_ = GameSettings::getInstance()->getBackendHost();
        previousCa_ = s2d::HttpClient::getInstance()->getSslCaFile();
        // The lambda looks up handler_ at each request, so answer() can change the reply after the
        // server has started.
        server = std::make_unique<s2d::testkit::LoopbackHttpServer>(
            [this](const ReceivedRequest& request) { return handler_(request); }, kTlsDir + "loopback.pem",
            kTlsDir + "loopback.key");
        GameSettings::getInstance()->setBackendHost(server->baseUrl());
        // The same pem is the server's certificate and the client's CA file, which lets the client
        // verify the loopback server without a public authority.
        s2d::HttpClient::getInstance()->setSslCaFile(kTlsDir + "loopback.pem");
        RedemptionCodesManager::setDeviceId(kDeviceId);
        harness.runScene();
        SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_GiftCode);
        layer = dynamic_cast<ExchangeLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
        // The cast gives null when another kind of layer is on top. A fatal failure in SetUp keeps
        // the test body from running with a null layer.
        ASSERT_NE(layer, nullptr);
        harness.advance(0.5);
    }
    void TearDown() override {
        // Held replies go first: a request whose reply is held back stays pending, and the wait
        // below could not reach zero. The server is destroyed only after the client has nothing
        // outstanding.
        server->releaseHeldReplies();
        s2d::testkit::pumpMainThreadUntil([] { return s2d::HttpClient::getInstance()->pendingCount() == 0; });
        auto* top = SceneManager::getInstance()->getCurrentDisplayLayer();
        // Some tests close the popup themselves, so there may be no layer left to pop.
        if (top && top->getParent()) SceneManager::getInstance()->popLayer(top);
        harness.advanceFrames(2);
        server.reset();
        GameSettings::getInstance()->setBackendHost(previousHost_);
        s2d::HttpClient::getInstance()->setSslCaFile(previousCa_);
        phone::setJavaBridge(nullptr);
        ArchiveTest::TearDown();
    }

    void answer(int status, std::string body, bool hold = false) {
        // The status, body and hold flag are captured by copy because the handler runs after this
        // call has returned. With hold set, the server keeps the reply until releaseHeldReplies.
        handler_ = [status, body, hold](const ReceivedRequest&) { return HttpReply{status, body, "application/json", hold}; };
    }
    void tapItem(s2d::MenuItem* item) {
        const s2d::Size size = item->getContentSize();
        // Takes the middle in the item's own coordinates and converts it to the world: an item of
        // 100 by 40 is tapped at its (50, 20). The position is worked out at the moment of the
        // tap, so a moving panel must have settled first.
        harness.tap(item->convertToWorldSpace(s2d::Vec2(size.width / 2, size.height / 2)));
    }
    // Through the popup as the player does it: the text box, the keyboard, OK.
    void enterCode(const std::string& code) {
        tapItem(layer->getTextBoxButton());
        // Gives the panel time to finish moving with the keyboard before the next step.
        harness.advance(0.3);
        s2d::IMEDispatcher::getInstance()->insertText(code);
        // The line break ends the typing, as the enter key would.
        s2d::IMEDispatcher::getInstance()->insertText("\n");
        harness.advance(0.3);
    }
    void sendCode(const std::string& code) {
        enterCode(code);
        tapItem(layer->getOKButton());
    }
    // Runs frames until the check is answered.
    bool awaitResult() {
        return s2d::testkit::pumpMainThreadUntil([this] {
            harness.advanceFrames(1);
            // Any state other than Waiting ends the wait, so it also returns true at once when no
            // check was started. Callers therefore still look at the state itself.
            return layer->getState() != State::Waiting;
        });
    }
    std::string result() const { return layer->getResultLabel()->getString(); }
    std::string diamonds() const { return AssetsDiamond::getInstance()->getCurrentDiamondNumber().toString(); }

    // The height of 768 is what the keyboard test calculates the panel's position from.
    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    std::shared_ptr<phone::InProcessJavaBridge> java = std::make_shared<phone::InProcessJavaBridge>();
    std::unique_ptr<s2d::testkit::LoopbackHttpServer> server;
    ExchangeLayer* layer = nullptr;
    s2d::ScopedLogCapture capture;

private:
    // The reply of a test that never calls answer(): a refusal without a message, which ends the
    // waiting but grants nothing.
    s2d::testkit::LoopbackHttpServer::Handler handler_ = [](const ReceivedRequest&) {
        return HttpReply{200, R"({"code":0,"message":""})"};
    };
    std::string previousHost_;
    std::string previousCa_;
};

TEST_F(ExchangeLayerTest, CodeGoesOutPercentEncodedOverHttpsAndItsDiamondsAreGrantedAndSaved) {
    // Item 1 stands for diamonds, and num is how many are added.
    answer(200, R"({"code":1,"message":"ok","data":[{"item":1,"num":50}]})");
    const std::string before = diamonds();
    sendCode(" a&b=c ");
    EXPECT_EQ(layer->getState(), State::Waiting);
    EXPECT_TRUE(layer->getWaitingLabel()->isVisible());
    EXPECT_FALSE(layer->getOKButton()->isVisible());
    ASSERT_TRUE(awaitResult());

    const auto received = server->received();
    ASSERT_EQ(received.size(), 1u);
    // The blanks at both ends are sent too, not trimmed. Unencoded, the "&" would end the code
    // parameter after " a", so it travels as %26 and "=" as %3D.
    EXPECT_EQ(received[0].method, "GET");
    EXPECT_EQ(received[0].target,
              "/?act=gitbag.exchange&game_id=1002&login_id=device-7f3a&code=%20a%26b%3Dc%20");
    EXPECT_EQ(layer->getState(), State::Success);
    EXPECT_EQ(result(), "获得：元宝 X 50");
    EXPECT_EQ(diamonds(), (stringToBigInteger(before) + BigInteger(50)).toString());
    // The balance in memory and the one in the archive must agree, or the reward would be lost at
    // the next start.
    EXPECT_EQ(stored("kCurrentDiamond"), diamonds());  // the full save ran
    ASSERT_NE(layer->getSuccessButton(), nullptr);
    EXPECT_FALSE(layer->getRetryButton()->isVisible());
    EXPECT_FALSE(layer->getTextBoxButton()->isVisible());
    // Neither the code nor the device id nor the body reaches the log.
    for (const auto& line : capture.sink().lines()) {
        EXPECT_EQ(line.find("a&b"), std::string::npos) << line;
        EXPECT_EQ(line.find("%26"), std::string::npos) << line;
        EXPECT_EQ(line.find(kDeviceId), std::string::npos) << line;
        EXPECT_EQ(line.find("\"num\""), std::string::npos) << line;
    }
    // Also proves that the capture was recording, so the searches above did not pass on an empty
    // log.
    EXPECT_TRUE(capture.sink().contains("CheckCode completed"));

    tapItem(layer->getSuccessButton());
    harness.advance(0.5);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentDisplayLayer(), nullptr);
}

// OK is tapped without typing. An empty code is well formed, and the parameter is still present
// with nothing after its equals sign.
TEST_F(ExchangeLayerTest, EmptyCodeIsSentAsAnEmptyValue) {
    tapItem(layer->getOKButton());
    ASSERT_TRUE(awaitResult());
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->received()[0].target, "/?act=gitbag.exchange&game_id=1002&login_id=device-7f3a&code=");
}

TEST_F(ExchangeLayerTest, MalformedCodeSendsNothing) {
    s2d::testkit::HttpJournal journal;
    // One character too many, characters outside ASCII, and a control character.
    for (const std::string& code : {std::string(65, 'x'), std::string("代码"), std::string("tab\there")}) {
        SCOPED_TRACE(code);
        sendCode(code);
        // No wait is needed: the code is turned down before a request is made, so the failure is
        // there as soon as OK has been tapped.
        EXPECT_EQ(layer->getState(), State::Failure);
        EXPECT_EQ(result(), ExchangeLayer::kMalformedCodeText);
        EXPECT_TRUE(layer->getRetryButton()->isVisible());
        tapItem(layer->getRetryButton());
        // Retry empties the field; otherwise the next code would be added to the refused one.
        EXPECT_EQ(layer->getTextField()->getString(), "");
    }
    EXPECT_EQ(journal.count(), 0u);
    // The longest permitted code does go out, which also shows that the journal would have counted
    // the earlier ones.
    sendCode(std::string(64, 'x'));
    EXPECT_EQ(journal.count(), 1u);
}

TEST_F(ExchangeLayerTest, WithoutABackEndNothingIsSentAndThePopupSaysNoServerIsSet) {
    s2d::testkit::HttpJournal journal;
    // The host is emptied after the popup has opened, so the failure also shows that it is read
    // when a code is sent.
    GameSettings::getInstance()->setBackendHost("");
    sendCode("GIFT2026");
    EXPECT_EQ(layer->getState(), State::Failure);
    EXPECT_EQ(result(), "未设置服务器，无法兑换");
    EXPECT_EQ(journal.count(), 0u);
    EXPECT_TRUE(server->received().empty());
}

TEST_F(ExchangeLayerTest, OkStaysHiddenWhileACheckWaitsSoOnlyOneIsSent) {
    // The reply is held back, so the popup stays in Waiting through all the steps below.
    answer(200, R"({"code":1,"data":[{"item":1,"num":5}]})", true);
    enterCode("first");
    tapItem(layer->getTextBoxButton());  // the keyboard opens again while OK shows
    harness.advance(0.3);
    tapItem(layer->getOKButton());
    // Closing the keyboard restores the entry controls. While a check is running that must not
    // bring OK back.
    s2d::IMEDispatcher::getInstance()->closeKeyboard();
    harness.advance(0.3);
    EXPECT_FALSE(layer->getOKButton()->isVisible());
    EXPECT_TRUE(layer->getWaitingLabel()->isVisible());
    // Taps the place where OK was; a hidden button must not start a second check.
    tapItem(layer->getOKButton());
    // Waits until the request has reached the server, so the check is really under way before its
    // reply is let go.
    ASSERT_TRUE(server->waitForHeld(1, std::chrono::seconds(10)));
    server->releaseHeldReplies();
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(server->received().size(), 1u);
}

TEST_F(ExchangeLayerTest, ReplyDeliveredTwiceGrantsOnce) {
    // Holding the server's reply keeps the request pending while the test delivers replies by
    // hand.
    answer(200, "", true);
    sendCode("twice");
    const auto request = RedemptionCodesManager::sharedManager()->getPendingRequest();
    ASSERT_NE(request, nullptr);
    const std::string body = R"({"code":1,"data":[{"item":1,"num":7}]})";
    // The response is built on the pending request itself, so the manager takes it for the answer
    // to its own check.
    s2d::HttpResponse response(request);
    response.setSucceed(true);
    response.setResponseCode(200);
    response.setResponseData(std::vector<char>(body.begin(), body.end()));
    const std::string before = diamonds();
    RedemptionCodesManager::sharedManager()->onHttpRequestCompleted(s2d::HttpClient::getInstance(), &response);
    // The first delivery finished the check, so the second finds nothing to answer: 7 diamonds are
    // added, not 14.
    RedemptionCodesManager::sharedManager()->onHttpRequestCompleted(s2d::HttpClient::getInstance(), &response);
    EXPECT_EQ(diamonds(), (stringToBigInteger(before) + BigInteger(7)).toString());
    // The server's own late reply to the same check is dropped as well.
    server->releaseHeldReplies();
    s2d::testkit::pumpMainThreadUntil([] { return s2d::HttpClient::getInstance()->pendingCount() == 0; });
    EXPECT_EQ(diamonds(), (stringToBigInteger(before) + BigInteger(7)).toString());
}

// One server reply, given as status and body, and the text the popup must show for it.
struct TransferCase {
    int status;
    std::string body;
    const char* shown;
};

// gtest finds this overload through the parameter's namespace. Only 40 characters of the body are
// printed, as some bodies run to tens of thousands.
void PrintTo(const TransferCase& c, std::ostream* os) { *os << c.status << " " << c.body.substr(0, 40); }

// Adds the parameter to the existing popup fixture, so each case gets its own server and popup.
class ExchangeTransferTest : public ExchangeLayerTest, public ::testing::WithParamInterface<TransferCase> {};

TEST_P(ExchangeTransferTest, FailedOrRefusedReplyGrantsNothingAndOffersARetry) {
    answer(GetParam().status, GetParam().body);
    const std::string before = diamonds();
    // General 16 belongs to the pack of item 2. His unchanged mark shows that a good pack listed
    // before a bad reward was not granted either.
    const int general16 = GameArchiveManager::getInstance()->isGeneralBuy(static_cast<GENERAL_TYPES>(16));
    sendCode("CODE1");
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(layer->getState(), State::Failure);
    EXPECT_EQ(result(), GetParam().shown);
    EXPECT_TRUE(layer->getRetryButton()->isVisible());
    EXPECT_FALSE(layer->getOKButton()->isVisible());
    EXPECT_FALSE(layer->getWaitingLabel()->isVisible());
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(GameArchiveManager::getInstance()->isGeneralBuy(static_cast<GENERAL_TYPES>(16)), general16);

    // Retry must bring back the whole entry view, or the player could not try another code.
    tapItem(layer->getRetryButton());
    EXPECT_EQ(layer->getState(), State::Entry);
    EXPECT_TRUE(layer->getOKButton()->isVisible());
    EXPECT_TRUE(layer->getTextBoxButton()->isVisible());
    EXPECT_FALSE(layer->getResultLabel()->isVisible());
}

// A valid reward, placed in front of a faulty one in several cases to show that one bad entry
// refuses the whole reply.
const std::string kItem2 = R"({"item":2,"num":1})";

// HTTP errors have their own texts, with 504 shown as a timeout, and a body that cannot be used
// gives the general error. The code must be the number 1, not the string "1". For one reward
// 100001 is refused while 100000 is still accepted. A refusal shows the server's message unless
// that is empty. The 60,000 opening brackets stay below the 65,536 byte limit, so it is the parser
// that has to turn them down.
INSTANTIATE_TEST_SUITE_P(
    Replies, ExchangeTransferTest,
    ::testing::Values(TransferCase{404, "", ExchangeLayer::kReceiveFailedText},
                      TransferCase{504, "", ExchangeLayer::kTimeoutText},
                      TransferCase{200, "garbage", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":"1","data":[)" + kItem2 + "]}", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":1,"data":[{"item":1,"num":-5}]})", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":1,"data":[)" + kItem2 + R"(,{"item":1,"num":100001}]})",
                                   ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":1,"data":[)" + kItem2 + R"(,{"item":"2","num":1}]})",
                                   ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":1,"data":{"item":2}})", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":1,"data":[)" + kItem2 + R"(,7]})", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"code":0,"message":"兑换码已使用"})", "兑换码已使用"},
                      TransferCase{200, R"({"code":0,"message":""})", ExchangeLayer::kErrorText},
                      TransferCase{200, R"({"message":"no code"})", ExchangeLayer::kErrorText},
                      TransferCase{200, std::string(60000, '['), ExchangeLayer::kErrorText},
                      // One byte over the cap, although it would parse.
                      TransferCase{200,
                                   R"({"code":1,"data":[)" + kItem2 + "]" + std::string(64 * 1024 - 32, ' ') + "}",
                                   ExchangeLayer::kReceiveFailedText}));

// A reply of `count` copies of one reward.
std::string repeatedReply(const std::string& reward, int count) {
    std::string body = R"({"code":1,"data":[)";
    // The comma goes before each copy except the first, so three copies have two commas and the
    // array stays valid JSON.
    for (int i = 0; i < count; ++i) body += (i == 0 ? "" : ",") + reward;
    return body + "]}";
}

// A reply and its expected outcome. For a refused reply the diamonds, pills and rewards are all 0,
// even if some rewards had been read before the refusal.
struct ReplyCapCase {
    const char* name;
    std::string body;
    bool granted;
    long long diamonds;  // granted
    long long pills;
    size_t rewards;      // read
    const char* logged;  // empty for nothing to look for
};

void PrintTo(const ReplyCapCase& c, std::ostream* os) { *os << c.name; }

class ExchangeReplyCapTest : public ExchangeLayerTest, public ::testing::WithParamInterface<ReplyCapCase> {};

// A reply reads at most its first 20 rewards and may grant at most 200,000 diamonds and 20
// awakening pills; over that nothing of it is granted.
TEST_P(ExchangeReplyCapTest, ReplyGrantsAtMostTwentyRewardsAndTheCurrencyCaps) {
    const ReplyCapCase& c = GetParam();
    // The body must be within the byte limit; otherwise the refusal would come from its size and
    // say nothing about the reward caps.
    ASSERT_LE(c.body.size(), GameSettings::kGameReplyMaxBytes);
    const BigInteger diamondsBefore = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const BigInteger pillsBefore = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    const std::string storedBefore = stored("kCurrentDiamond");
    answer(200, c.body);
    sendCode("MANY");
    ASSERT_TRUE(awaitResult());

    EXPECT_EQ(layer->getState(), c.granted ? State::Success : State::Failure);
    EXPECT_EQ(layer->getRewards().size(), c.rewards);
    if (c.granted) {
        const std::string lines = result();
        // Lines are separated by line breaks, so 20 rewards show 19 of them, and adding one gives
        // the number of rewards. This holds only for a granted reply, because an empty text would
        // count as one line.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n') + 1, static_cast<long>(c.rewards)) << lines;
    } else {
        EXPECT_EQ(result(), ExchangeLayer::kReceiveFailedText);
        // The archive must be untouched as well: the same stored balance, and no mark for the pack
        // of item 2.
        EXPECT_EQ(stored("kCurrentDiamond"), storedBefore);
        EXPECT_EQ(stored("hasBought_201_Package"), "<none>");
    }
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber().toString(),
              (diamondsBefore + BigInteger(c.diamonds)).toString());
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber().toString(),
              (pillsBefore + BigInteger(c.pills)).toString());
    if (*c.logged) {
        EXPECT_TRUE(capture.sink().containsSubstring(c.logged));
    }
}

// The largest amount one reward may carry, so three of them break the total cap while each is
// valid alone.
const std::string kDiamondsReward = R"({"item":1,"num":100000})";
// One pack brings 80 diamonds and 2 pills, so ten packs give 800 and 20.
const std::string kNewbiePack = R"({"item":2,"num":1})";

// The cut to 20 rewards comes before the totals: 21 times 10,000 would be 210,000, but the last is
// dropped and 200,000 is granted. With 2600 rewards, 2580 are dropped and the remaining 20 still
// ask for 2,000,000. Three rewards of 100,000 fail on the total alone, and eleven packs on their
// 22 pills. The final lambda names the cases, and gtest needs those names to be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Replies, ExchangeReplyCapTest,
    ::testing::Values(
        // 62 KB asking for 260,000,000 diamonds: its first 20 rewards are still over the cap.
        ReplyCapCase{"Diamonds2600", repeatedReply(kDiamondsReward, 2600), false, 0, 0, 0, "2580 rewards of a reply"},
        // 38 KB of 2000 packs: 20 are read, their 40 pills are over the cap.
        ReplyCapCase{"Packs2000", repeatedReply(kNewbiePack, 2000), false, 0, 0, 0, "1980 rewards of a reply"},
        ReplyCapCase{"ThreeFullRewards", repeatedReply(kDiamondsReward, 3), false, 0, 0, 0, "300000 diamonds"},
        ReplyCapCase{"TwentyAtTheCap", repeatedReply(R"({"item":1,"num":10000})", 20), true, 200000, 0, 20, ""},
        ReplyCapCase{"TwentyOneKeepsTwenty", repeatedReply(R"({"item":1,"num":10000})", 21), true, 200000, 0, 20,
                     "1 rewards of a reply beyond the first 20 are dropped"},
        ReplyCapCase{"TenPacksAtThePillCap", repeatedReply(kNewbiePack, 10), true, 800, 20, 10, ""},
        ReplyCapCase{"ElevenPacksOverThePillCap", repeatedReply(kNewbiePack, 11), false, 0, 0, 0, "22 awakening pills"}),
    [](const ::testing::TestParamInfo<ReplyCapCase>& info) { return std::string(info.param.name); });

TEST_F(ExchangeLayerTest, BodyAtTheCapIsRead) {
    std::string body = R"({"code":1,"data":[{"item":1,"num":3}]})";
    // Pads with blanks before the closing brace, where JSON allows them. The body is then exactly
    // 65,536 bytes long and still parses, so the limit itself is included.
    body.insert(body.size() - 1, std::string(64 * 1024 - body.size(), ' '));
    ASSERT_EQ(body.size(), 64u * 1024u);
    answer(200, body);
    sendCode("CAP");
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(layer->getState(), State::Success);
}

// Diamonds, a pack with num 0 and an item 7 in one reply. The pack is granted once whatever its
// num says, and item 7 adds neither goods nor a line.
TEST_F(ExchangeLayerTest, PacksGrantTheirGoodsAndEveryRewardGetsItsLine) {
    int refreshes = 0;
    s2d::RefPtr<s2d::Node> observer(s2d::Node::create());
    s2d::NotificationCenter::getInstance()->addObserver(
        observer.get(), [&](s2d::Ref*) { ++refreshes; }, "NC_REFRESH_GENERALINFO");
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The stage id is the value written into the general's and the pack's marks, so it is read
    // before the grant.
    const int stage = archive->getCurrentStageID();
    const BigInteger diamondsBefore = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const BigInteger pillsBefore = AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber();
    answer(200, R"({"code":1,"data":[{"item":1,"num":50},{"item":2,"num":0},{"item":7,"num":3}]})");
    sendCode("NEWBIE");
    ASSERT_TRUE(awaitResult());

    EXPECT_EQ(result(), "获得：元宝 X 50\n获得：新手礼包");
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber().toString(),
              (diamondsBefore + BigInteger(130)).toString());
    EXPECT_EQ(AssetsAwakenDan::getInstance()->getCurrentAwakenDanNumber().toString(),
              (pillsBefore + BigInteger(2)).toString());
    EXPECT_EQ(stored("isGeneral_16_Buy"), std::to_string(stage));
    EXPECT_EQ(stored("kGeneral_16_Level"), std::to_string(stage));
    EXPECT_EQ(stored("hasBought_201_Package"), std::to_string(stage));
    // The whole reply sends one notice, so screens showing the generals refresh once.
    EXPECT_EQ(refreshes, 1);
    s2d::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

TEST_F(ExchangeLayerTest, GeneralAlreadyRecruitedKeepsHisMarkAndHigherLevel) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // General 16 starts out recruited, with mark 3 and level 80. The pack must not replace the
    // mark with the current stage or lower the level.
    archive->setGeneralBuy(static_cast<GENERAL_TYPES>(16), 3);
    archive->setGeneralLevel(static_cast<GENERAL_TYPES>(16), 80);
    archive->setGeneralLevel(static_cast<GENERAL_TYPES>(20), 0);
    answer(200, R"({"code":1,"data":[{"item":2,"num":1},{"item":3,"num":1},{"item":4,"num":1}]})");
    sendCode("AGAIN");
    ASSERT_TRUE(awaitResult());
    const int stage = archive->getCurrentStageID();
    EXPECT_EQ(stored("isGeneral_16_Buy"), "3");
    EXPECT_EQ(stored("kGeneral_16_Level"), "80");
    for (const char* general : {"20", "17", "15"}) {
        EXPECT_EQ(stored(std::string("isGeneral_") + general + "_Buy"), std::to_string(stage)) << general;
    }
    EXPECT_EQ(stored("hasBought_204_Package"), std::to_string(stage));
    // The equipment pack marks three slots of general 16, numbered from 0.
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(stored("General_16_EquipHave_" + std::to_string(slot)), std::to_string(stage)) << slot;
    }
    EXPECT_EQ(stored("hasBought_202_Package"), std::to_string(stage));
    // The lines follow the order of the rewards in the reply.
    EXPECT_EQ(result(), "获得：新手礼包\n获得：桃园结义礼包\n获得：赵云装备礼包");
}

TEST_F(ExchangeLayerTest, LastTwoPacksRecruitTheirGeneralsAndMarkNoBag) {
    const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    answer(200, R"({"code":1,"data":[{"item":5,"num":1},{"item":6,"num":1}]})");
    sendCode("SAGES");
    ASSERT_TRUE(awaitResult());
    for (const char* general : {"18", "7", "9", "8"}) {
        EXPECT_NE(stored(std::string("isGeneral_") + general + "_Buy"), "<none>") << general;
    }
    // Leaves 203, 205 and 206 to check. The three skipped numbers are those the other packs mark.
    for (int bag = 201; bag <= 206; ++bag) {
        if (bag != 201 && bag != 202 && bag != 204) {
            EXPECT_EQ(stored("hasBought_" + std::to_string(bag) + "_Package"), "<none>");
        }
    }
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber().toString(), (before + BigInteger(100)).toString());
    EXPECT_EQ(result(), "获得：卧龙凤雏礼包\n获得：女武神礼包");
}

// The grants are first made and then fail to be saved, so both the values in memory and the rows
// in the archive have to return to what they were.
TEST_F(ExchangeLayerTest, GrantsThatCannotBeStoredAreUndoneWhole) {
    const BigInteger before = AssetsDiamond::getInstance()->getCurrentDiamondNumber();
    const std::string storedBefore = stored("kCurrentDiamond");
    answer(200, R"({"code":1,"data":[{"item":1,"num":50},{"item":2,"num":1}]})");
    sendCode("DISKFULL");
    // rfind with position 0 matches only at the start, so just statements beginning with COMMIT
    // fail. The writes before it succeed, which makes this the latest point at which saving can
    // break.
    GameDatabase::setArchiveFaultHook([](const std::string& sql) { return sql.rfind("COMMIT", 0) == 0; });
    const bool answered = awaitResult();
    // Removed before the ASSERT, which would leave the test on failure and let the hook spoil the
    // saving of later tests.
    GameDatabase::setArchiveFaultHook(nullptr);
    ASSERT_TRUE(answered);
    EXPECT_EQ(layer->getState(), State::Failure);
    EXPECT_EQ(result(), ExchangeLayer::kErrorText);
    EXPECT_EQ(AssetsDiamond::getInstance()->getCurrentDiamondNumber().toString(), before.toString());
    EXPECT_EQ(stored("kCurrentDiamond"), storedBefore);
    EXPECT_EQ(stored("isGeneral_16_Buy"), "<none>");
    EXPECT_EQ(stored("hasBought_201_Package"), "<none>");
}

// The code 1 alone makes a success; an empty list of rewards is no error and simply leaves no
// lines to show.
TEST_F(ExchangeLayerTest, AcceptedReplyWithoutDataShowsAnEmptyLabelAndTheSuccessButton) {
    answer(200, R"({"code":1,"data":[]})");
    sendCode("EMPTY");
    ASSERT_TRUE(awaitResult());
    EXPECT_EQ(layer->getState(), State::Success);
    EXPECT_EQ(result(), "");
    EXPECT_NE(layer->getSuccessButton(), nullptr);
}

TEST_F(ExchangeLayerTest, ReplyAfterThePopupClosedIsDropped) {
    answer(200, R"({"code":1,"data":[{"item":1,"num":9}]})", true);
    sendCode("LATE");
    // The popup is closed while its check is still held at the server.
    tapItem(layer->getCloseButton());
    harness.advance(0.5);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentDisplayLayer(), nullptr);
    // The popup has to withdraw as delegate when it closes, or the late reply would call a layer
    // that is gone.
    EXPECT_EQ(RedemptionCodesManager::sharedManager()->getDelegate(), nullptr);
    const std::string before = diamonds();
    ASSERT_TRUE(server->waitForHeld(1, std::chrono::seconds(10)));
    server->releaseHeldReplies();
    // Lets the late reply arrive in full, so the unchanged balance below is the result of dropping
    // it and not of looking too early.
    s2d::testkit::pumpMainThreadUntil([] { return s2d::HttpClient::getInstance()->pendingCount() == 0; });
    EXPECT_EQ(diamonds(), before);
    EXPECT_TRUE(capture.sink().containsSubstring("no screen waits for the reply"));
}

TEST_F(ExchangeLayerTest, KeyboardMovesThePanelUpAndBack) {
    const float window = 768;
    tapItem(layer->getTextBoxButton());
    harness.advance(0.3);
    EXPECT_TRUE(layer->getTextField()->isAttachedWithIME());
    // The box cannot be tapped again while the keyboard is open.
    EXPECT_FALSE(layer->getTextBoxButton()->isEnabled());
    s2d::Scale9Sprite* panel = layer->getPanel();
    // Puts the panel's upper edge at the top of the window. A panel 300 high at scale 1 would have
    // its middle at 768 - 150 = 618, against 384 when the keyboard is closed.
    EXPECT_FLOAT_EQ(panel->getPositionY(), window - panel->getContentSize().height * panel->getScale() / 2);
    s2d::IMEDispatcher::getInstance()->closeKeyboard();
    harness.advance(0.3);
    EXPECT_FLOAT_EQ(panel->getPositionY(), window / 2);
    EXPECT_TRUE(layer->getTextBoxButton()->isEnabled());
    EXPECT_TRUE(layer->isKeyboardEnabled());
}

TEST_F(ExchangeLayerTest, WithoutADeviceIdNothingIsSentAndTheIdIsAskedAgain) {
    s2d::testkit::HttpJournal journal;
    // Connects the Java side's device id call to the manager; the ids delivered further down
    // arrive this way.
    installJavaCallRouting();
    RedemptionCodesManager::forgetDeviceId();
    // Forgets earlier calls, so the one counted below comes from this attempt to send.
    java->clearCalls();
    sendCode("NOID");
    EXPECT_EQ(layer->getState(), State::Failure);
    EXPECT_EQ(result(), ExchangeLayer::kReceiveFailedText);
    EXPECT_EQ(journal.count(), 0u);
    // A failed attempt asks Java for the id again, which gives a later retry the chance to
    // succeed.
    EXPECT_EQ(java->count("checkAndroidDeviceID"), 1u);

    // Ids too long or not printable are refused; a good one is kept.
    for (const std::string& id : {std::string(129, 'd'), std::string("bad\nid"), std::string("")}) {
        phone::javaCallReceivers().deviceId(id);
        EXPECT_FALSE(RedemptionCodesManager::hasDeviceId());
    }
    // 128 characters is the longest id accepted, one fewer than the first refused above.
    phone::javaCallReceivers().deviceId(std::string(128, 'e'));
    EXPECT_TRUE(RedemptionCodesManager::hasDeviceId());
    tapItem(layer->getRetryButton());
    // No new code is typed, but an empty one may be sent, so a single request shows that the
    // device id was all that had been missing.
    tapItem(layer->getOKButton());
    EXPECT_EQ(journal.count(), 1u);
    EXPECT_FALSE(capture.sink().containsSubstring("eeee"));
    // Takes the routing out again, as the receivers are shared with later tests.
    phone::setJavaCallReceivers({});
}

TEST(RedemptionCodesManagerTest, CodesOfAtMost64PrintableAsciiCharactersAreWellFormed) {
    // The tilde, 0x7e, is the last printable ASCII character and 0x7f the first beyond it. An
    // accented letter is two bytes above that range in UTF-8. The last code is built with an
    // explicit length of 3, because a plain literal would end at the zero byte and pass as "a".
    const struct {
        std::string code;
        bool ok;
    } cases[] = {{"", true}, {" a&b=c ", true}, {std::string(64, '~'), true}, {std::string(65, 'a'), false},
                 {"caf\xc3\xa9", false}, {"a\x7f", false}, {std::string("a\0b", 3), false}};
    for (const auto& c : cases) EXPECT_EQ(RedemptionCodesManager::isWellFormedCode(c.code), c.ok) << c.code;
}

}  // namespace
