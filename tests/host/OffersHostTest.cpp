#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

// The parts of the output between one scene dump and the next.
std::vector<std::string> dumpsOf(const std::string& out) {
    std::vector<std::string> dumps;
    size_t at = out.find("MainGameScene");
    while (at != std::string::npos) {
        const size_t next = out.find("MainGameScene", at + 1);
        dumps.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return dumps;
}

// From the main screen: the store's pill exchange (its notice closed), the drum upgrade short of
// diamonds (the diamond shortage closed), then the limited-time offer bought, the gift button's
// surprise box closed and the recommended gift bought. Window points from the popups' layout at
// the host's image scale (0.8, about the window's centre) and the store list's rows.
TEST(OffersHostTest, StoreExchangesShortfallOfferAndRecommendedGiftFromTheMainScreen) {
    HostRun host;
    const HostRun::Result result = host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26"},
                                            "wait 6\n"
                                            "tap 333 48\n"  // store, exchange tab
                                            "wait 0.5\n"
                                            "tap 395 106\n"  // row 4: two awaken pills for 30 diamonds
                                            "wait 0.5\n"
                                            "dump\n"
                                            "tap 256 278\n"  // the notice's OK
                                            "wait 0.5\n"
                                            "drag 256 200 256 420 0.5\n"  // row 6 scrolled into view
                                            "wait 1\n"
                                            "tap 395 192\n"  // row 6: the drum upgrade, 200 diamonds
                                            "wait 0.5\n"
                                            "dump\n"
                                            "tap 447.2 551.2\n"  // the diamond shortage's close
                                            "wait 0.5\n"
                                            "tap 474.4 704\n"  // the store's close
                                            "wait 0.5\n"
                                            "tap 484.9 662.1\n"  // the offer button
                                            "wait 0.5\n"
                                            "tap 256 168\n"  // buy
                                            "wait 0.5\n"
                                            "tap 435.2 611.2\n"  // the offer's close
                                            "wait 0.5\n"
                                            "tap 484.9 473.9\n"  // the gift button: the surprise box
                                            "wait 0.5\n"
                                            "tap 466.4 520\n"  // its close, nothing taken
                                            "wait 0.5\n"
                                            "tap 484.9 473.9\n"  // the gift button: the recommended gift
                                            "wait 0.5\n"
                                            "dump\n"
                                            "tap 256 172.8\n"  // buy
                                            "wait 0.5\n"
                                            "dump\n"
                                            "save\n");
    ASSERT_EQ(result.exitCode, 0) << result.output;
    const std::vector<std::string> dumps = dumpsOf(result.output);
    ASSERT_EQ(dumps.size(), 4u) << result.output;
    EXPECT_EQ(HostRun::linesMatching(dumps[0], std::regex("SpecialNoteLayer z=0 pos=\\(0,0\\) scale=\\(1,1\\) box=\\S+ kind=1$")).size(), 1u);
    EXPECT_EQ(dumps[1].find("SpecialNoteLayer"), std::string::npos);
    const size_t shortage = dumps[1].find("DiamondsExchangeLayer");
    ASSERT_NE(shortage, std::string::npos);
    EXPECT_NE(dumps[1].find("text=元宝不足", shortage), std::string::npos);
    EXPECT_NE(dumps[1].find("GoldItem", shortage), std::string::npos);
    EXPECT_NE(dumps[1].find("StoreLayer"), std::string::npos);
    EXPECT_EQ(dumps[2].find("DiamondsExchangeLayer"), std::string::npos);
    EXPECT_EQ(dumps[2].find("StoreLayer"), std::string::npos);
    EXPECT_EQ(dumps[2].find("PreferentialLayer"), std::string::npos);
    EXPECT_EQ(HostRun::linesMatching(dumps[2], std::regex("RecommendGiftLayer z=0 pos=\\(0,0\\) scale=\\(1,1\\) box=\\S+ kind=1$")).size(), 1u);
    EXPECT_EQ(dumps[2].find("MessageLayer"), std::string::npos);

    EXPECT_EQ(host.archiveValue("isBuyPreferential").value_or(""), "1");
    EXPECT_NE(host.archiveValue("hasBought_201_Package").value_or("0"), "0");
    EXPECT_NE(host.archiveValue("isGeneral_16_Buy").value_or("0"), "0");
    // 50 at the start, less 30 for the pills, 360 from the offer and 80 from the gift; two pills
    // from the exchange and two from the gift.
    EXPECT_EQ(host.archiveValue("kCurrentDiamond").value_or(""), "460");
    EXPECT_EQ(host.archiveValue("kCurrentAwakenDan").value_or(""), "4");
}

// The offers the host opens say on their body what they sell: the video offer asks for one more
// video, the revive offer names the win and its price.
TEST(OffersHostTest, TheOffersBodiesSayWhatTheySell) {
    const struct {
        const char* popup;
        const char* body;
        const char* words;
    } cases[] = {{"31", "ui_qiyu_content", "再看一段视频"}, {"7", "ui_fh_zhijiesli", "20元宝立即赢下本场战斗"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.popup);
        HostRun host;
        const HostRun::Result result = host.run({"--log-level", "off", "--archive-set", "kTutorialCount=26"},
                                                std::string("wait 3\npopup ") + c.popup + " -1\nwait 1\ndump\n");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::regex captioned(std::string("frame=") + c.body + "\\.png caption=\"[^\"]*" + c.words + "[^\"]*\"");
        EXPECT_EQ(HostRun::linesMatching(result.output, captioned).size(), 1u) << result.output;
    }
}

}  // namespace
