#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "Services/BackEndParamHelper.h"
#include "phone/DataEye.h"
#include "s2d/Log.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"
#include "testkit/Harness.h"

namespace {

class BackEndParamHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        phone::OnlineConfigStandIn::clearValues();
        params = BackEndParamHelper::getInstance();
    }
    void TearDown() override {
        // Drops the texts the test set, so that just the zeros below are in place when the lists
        // are parsed again.
        phone::OnlineConfigStandIn::clearValues();
        // The share lists keep what they held: every entry back to zero for the next test.
        std::string zeros = "0";
        // Builds "0-0-...-0" with one piece for each of the kShareListSize entries. A shorter text
        // would leave the remaining entries at the values of the last test.
        for (size_t i = 1; i < BackEndParamHelper::kShareListSize; ++i) zeros += "-0";
        for (const char* key : {"BannerProbability", "InterstitialProbability", "VideoAdsProbability"}) set(key, zeros);
        // Parses the zero texts into the lists at once. It must stand between setting them and the
        // second clear, or the lists would keep their old numbers.
        params->updateAdsProbabilitys();
        phone::OnlineConfigStandIn::clearValues();
    }
    static void set(const std::string& key, const std::string& value) {
        phone::OnlineConfigStandIn::setValue(key, value);
    }
    // Drains the release pool of the nodes made here.
    s2d::testkit::Harness harness;
    BackEndParamHelper* params = nullptr;
    s2d::ScopedLogCapture capture;
};

// Covers the defaults: an absent key reads as 0, false or an empty text.
TEST_F(BackEndParamHelperTest, WithNothingSetRemotelyEverythingIsOff) {
    EXPECT_EQ(params->getEnableInterstitial(), 0);
    EXPECT_EQ(params->getShowInterstitialHz(), 0);
    EXPECT_EQ(params->getWeChatRewards(), 0);
    EXPECT_EQ(params->getVideoRewardDiamonds(), 0);
    for (bool value : {params->getEnableWatchTvInShop(), params->getEnableYuanBaoInShop(),
                       params->isShowFreeDiamondButton(), params->isRateEnabled(), params->getEnableShare(),
                       params->getEnableBanner(), params->getEnableMoreGames(), params->getEnableXiaoMiRecommendGift(),
                       params->getEnable1006Tutorial()}) {
        EXPECT_FALSE(value);
    }
    EXPECT_EQ(params->getQXInterstitialUrl(), "");
    EXPECT_EQ(params->getMoreGameURL(), "");
    EXPECT_EQ(params->get1006TutorialURL(), "");
    EXPECT_TRUE(params->getWeChatShareTitles().empty());
    EXPECT_TRUE(params->getWeChatShareImages().empty());
    EXPECT_EQ(params->getWeChatShareURL(), "");
    // Decided once: with the default probability 0 no draw can win, and later values change nothing.
    EXPECT_FALSE(params->getVideoRewardsProbability());
    set("VideoRewardsProbability", "1.0");
    // The draw's outcome is held in the shared helper. No other test here asks for it, so the
    // first call above is the one that decides.
    EXPECT_FALSE(params->getVideoRewardsProbability());
    // The new text "1.0" was still read and logged in the second call; only the decision stayed as
    // it was.
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::getVideoRewardsProbability: 1.000000"));
}

TEST_F(BackEndParamHelperTest, InterstitialIntervalReadsAsAtoiClamped) {
    // Leading blanks are skipped and reading stops at the first other character, so "  12x" gives
    // 12 and "abc" gives 0. The eleven-digit numbers do not fit an int, where plain atoi has no
    // defined result, so the nearest limit is expected.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"3", 3}, {"abc", 0}, {"  12x", 12}, {"-4", -4}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
                 {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        set("EnableInterstitial", c.text);
        EXPECT_EQ(params->getEnableInterstitial(), c.value);
    }
    // The value reaches the log only as an argument of the fixed format.
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::getEnableInterstitial: abc"));
}

// Both "true" and "1" switch a parameter on. The address contains printf conversions, which must
// come back and be logged as ordinary characters.
TEST_F(BackEndParamHelperTest, SwitchesAndTextsAreReadAtCallTime) {
    set("EnableRate", "true");
    set("EnableShare", "1");
    set("EnableXIaoMiRecommend", "true");
    set("MoreGameURL", "https://more.example/%s%n");
    set("ShowInterstitialHz", "5");
    EXPECT_TRUE(params->isRateEnabled());
    EXPECT_TRUE(params->getEnableShare());
    EXPECT_TRUE(params->getEnableXiaoMiRecommendGift());
    // Its key is not set, so it stays off although other switches are on.
    EXPECT_FALSE(params->getEnableYuanBaoInShop());
    EXPECT_EQ(params->getMoreGameURL(), "https://more.example/%s%n");
    EXPECT_EQ(params->getShowInterstitialHz(), 5);
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::isRateEnabled: 1"));
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::getMoreGameURL: https://more.example/%s%n"));
}

TEST_F(BackEndParamHelperTest, ShareListsSkipEmptyPiecesAndKeepEarlierEntries) {
    set("VideoAdsProbability", "0.2--0.8");
    // The empty piece between the two dashes takes no place, so the list begins 0.2, 0.8. Vungle
    // reads the second entry and gets 0.8; had the empty piece counted, 0.8 would have landed in
    // the third.
    EXPECT_FLOAT_EQ(params->getVideoProbability_Youmi(), 0.2f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Unity(), 0.2f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Vungle(), 0.8f);

    set("InterstitialProbability", "0.1-0.2-0.3");
    EXPECT_FLOAT_EQ(params->getInterstitialProbability_QX(), 0.1f);
    set("VideoAdsProbability", "0.1-0.2-0.3");
    // The text has to be parsed here because the next one replaces it before any video getter is
    // called. Without this call 0.2 and 0.3 would never reach the list.
    params->updateAdsProbabilitys();
    set("VideoAdsProbability", "0.9");
    // "0.9" has a single piece, so only the first entry changes; the second and third keep 0.2 and
    // 0.3 from the text before.
    EXPECT_FLOAT_EQ(params->getVideoProbability_Youmi(), 0.9f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Vungle(), 0.2f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Pingcoo(), 0.3f);
    set("VideoAdsProbability", "1");
    // The text "1" changes nothing: the first entry is still 0.9.
    EXPECT_FLOAT_EQ(params->getVideoProbability_Youmi(), 0.9f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Vungle(), 0.2f);
    EXPECT_FLOAT_EQ(params->getVideoProbability_Pingcoo(), 0.3f);
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::getVideoAdsProbability: 0.9"));
}

TEST_F(BackEndParamHelperTest, ShareListsIgnorePiecesPastTheFiftiethAndOddNumbers) {
    std::string text;
    // Sixty pieces of 0.5, except for "nan" as the second and "1e99" as the third, so that the
    // getters reading those entries meet them.
    for (int i = 0; i < 60; ++i) text += (i ? "-" : "") + std::string(i == 1 ? "nan" : i == 2 ? "1e99" : "0.5");
    set("BannerProbability", text);
    EXPECT_FLOAT_EQ(params->getBannerProbability_GDT(), 0.5f);
    set("InterstitialProbability", text);
    // A piece that is not a number counts as 0, since NaN would make every comparison with it
    // false.
    EXPECT_FLOAT_EQ(params->getInterstitialProbability_GDT(), 0.0f);
    set("VideoAdsProbability", text);
    // 1e99 is beyond the range of a float, about 3.4e38. It is held to a large finite value and
    // must not become infinity.
    EXPECT_GT(params->getVideoProbability_Pingcoo(), 1e38f);
    EXPECT_TRUE(std::isfinite(params->getVideoProbability_Pingcoo()));
}

TEST_F(BackEndParamHelperTest, ShareContentTakesStringsOfArraysAndTheUrl) {
    set("WeChatShareContent",
        R"({"title":["First",7,"Second"],"imgUrl":["https://img.example/a.png"],"url":"https://share.example/"})");
    // The number 7 is skipped and the strings around it keep their order.
    EXPECT_EQ(params->getWeChatShareTitles(), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(params->getWeChatShareImages(), std::vector<std::string>{"https://img.example/a.png"});
    EXPECT_EQ(params->getWeChatShareURL(), "https://share.example/");

    set("WeChatShareContent", R"({"title":"only one","url":"https://share.example/b"})");
    // A title that is a plain string and not an array gives no titles, yet the url of the same
    // object is still read: each part stands by itself.
    EXPECT_TRUE(params->getWeChatShareTitles().empty());
    EXPECT_EQ(params->getWeChatShareURL(), "https://share.example/b");

    // Text that is no JSON, a root that is no object, a url of the wrong type, and deep nesting
    // that is never closed. After the good content above, the getters must fall back to empty and
    // not to the earlier values.
    for (const char* text : {"not json", "[1,2]", R"({"url":5})", "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["}) {
        SCOPED_TRACE(text);
        set("WeChatShareContent", text);
        EXPECT_TRUE(params->getWeChatShareTitles().empty());
        EXPECT_TRUE(params->getWeChatShareImages().empty());
        EXPECT_EQ(params->getWeChatShareURL(), "");
    }
}

TEST_F(BackEndParamHelperTest, CompletedUpdatePostsTheNoticeOnceOnTheMainThread) {
    int notices = 0;
    // The RefPtr keeps the node alive until the observer is removed at the end.
    s2d::RefPtr<s2d::Ref> observer(s2d::Node::create());
    s2d::NotificationCenter::getInstance()->addObserver(
        observer.get(), [&](s2d::Ref*) { ++notices; }, BackEndParamHelper::kUpdateCompleteNotice);
    DCConfigParams::update();
    set("BannerProbability", "0.7-0.6");
    // Empties the queue before the update completes, so that a notice counted later can only come
    // from the completion.
    s2d::MainThreadQueue::getInstance()->drain();
    EXPECT_TRUE(phone::OnlineConfigStandIn::completeUpdate());
    // One request can be completed once; the second call finds nothing outstanding.
    EXPECT_FALSE(phone::OnlineConfigStandIn::completeUpdate());
    EXPECT_EQ(notices, 0);  // not inside the kit's call
    s2d::MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(notices, 1);
    // The helper heard it too and parsed the lists.
    EXPECT_TRUE(capture.sink().contains("BackEndParamHelper::getBannerProbability: 0.7-0.6"));
    // The handler refers to the local counter, so it must be gone before the test returns.
    s2d::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

}  // namespace
