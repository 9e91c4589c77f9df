/*
 * Exercises the in-process versions of the analytics, online configuration and share kits. Their
 * calls go into one shared journal, whose entries the tests compare as text. The journal and the
 * configuration values outlive a single test, so the fixture clears them first. Results that
 * arrive later in normal use, a finished update or share, come only when a test triggers them.
 */
#include <gtest/gtest.h>

#include "phone/DataEye.h"
#include "phone/SdkJournal.h"
#include "phone/ShareKit.h"

namespace {

class SdkStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        phone::SdkJournal::getInstance()->clear();
        phone::OnlineConfigStandIn::clearValues();
    }
    void TearDown() override {
        phone::OnlineConfigStandIn::clearValues();
        // The handler set by the update test captures a local counter by reference, so it must not
        // outlive that test.
        phone::OnlineConfigStandIn::setUpdateCompleteHandler(nullptr);
    }
    static std::vector<std::string> args(const std::string& sdk, const std::string& call, size_t index = 0) {
        const auto entries = phone::SdkJournal::getInstance()->entriesOf(sdk, call);
        return index < entries.size() ? entries[index].args : std::vector<std::string>{"<none>"};
    }
};

TEST_F(SdkStandInTest, AnalyticsCallsAreJournaledWithTheirValues) {
    DCLevels::complete("Level007");
    DCLevels::fail("Level042", "失败");
    // Numbers are journaled as text, 1 and 30 as "1" and "30", and the empty last argument keeps
    // its place, giving six entries.
    DCItem::buy("ItemName_Unknown", "ItemType_Unknown", 1, 30, "ItemCurrencyType_Unknown", "");
    DCEvent::onEvent("新手引导", "释放技能引导");
    DCAgent::uploadNow();
    EXPECT_EQ(args("DataEye", "levelComplete"), std::vector<std::string>{"Level007"});
    EXPECT_EQ(args("DataEye", "levelFail"), (std::vector<std::string>{"Level042", "失败"}));
    EXPECT_EQ(args("DataEye", "itemBuy"),
              (std::vector<std::string>{"ItemName_Unknown", "ItemType_Unknown", "1", "30", "ItemCurrencyType_Unknown", ""}));
    EXPECT_EQ(args("DataEye", "event"), (std::vector<std::string>{"新手引导", "释放技能引导"}));
    EXPECT_EQ(phone::SdkJournal::getInstance()->entries().back().call, "uploadNow");
}

// Fifty thousand purchases keep only the last few hundred calls, the newest among them: what
// the journal holds stays the size of those few hundred, far under 2 MB.
TEST_F(SdkStandInTest, FiftyThousandPurchasesKeepOnlyTheLastFewHundredCalls) {
    constexpr int kPurchases = 50000;
    // The price doubles as a serial number, so argument 3 tells which purchase an entry came from.
    for (int price = 1; price <= kPurchases; ++price) {
        DCItem::buy("ItemName_Coins", "ItemType_Coins", 1, price, "ItemCurrencyType_Diamond", "");
    }
    const std::vector<phone::SdkJournal::Entry> entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_EQ(entries.size(), phone::SdkJournal::kKept);
    EXPECT_LT(phone::SdkJournal::kKept, 1000u);
    EXPECT_EQ(entries.back().args.at(3), std::to_string(kPurchases));
    // The oldest kept price: if kKept were 500, the entries would run from 49501 to 50000.
    EXPECT_EQ(entries.front().args.at(3), std::to_string(kPurchases - static_cast<int>(phone::SdkJournal::kKept) + 1));
    size_t bytes = 0;
    for (const phone::SdkJournal::Entry& entry : entries) {
        // A deliberately high estimate: a short string's characters usually lie inside the object,
        // yet its capacity is added to its size. The limit below is 2097152 bytes.
        bytes += sizeof entry + entry.sdk.capacity() + entry.call.capacity();
        for (const std::string& arg : entry.args) bytes += sizeof arg + arg.capacity();
    }
    EXPECT_LT(bytes, size_t{2} << 20);
}

TEST_F(SdkStandInTest, OnlineParametersAnswerDefaultsUntilSetAndParseTheirText) {
    EXPECT_EQ(DCConfigParams::getParameterString("EnableInterstitial", "0"), "0");
    EXPECT_EQ(DCConfigParams::getParameterInt("ShowInterstitialHz", 0), 0);
    EXPECT_FALSE(DCConfigParams::getParameterBool("EnableRate", false));

    phone::OnlineConfigStandIn::setValue("EnableInterstitial", "3");
    phone::OnlineConfigStandIn::setValue("ShowInterstitialHz", "12");
    phone::OnlineConfigStandIn::setValue("EnableRate", "true");
    phone::OnlineConfigStandIn::setValue("WeChatRewards", "many");
    EXPECT_EQ(DCConfigParams::getParameterString("EnableInterstitial", "0"), "3");
    EXPECT_EQ(DCConfigParams::getParameterInt("ShowInterstitialHz", 0), 12);
    EXPECT_TRUE(DCConfigParams::getParameterBool("EnableRate", false));
    // "many" is not a number, so the default comes back. A default of 7 rather than 0 tells this
    // apart from a parse that yields 0.
    EXPECT_EQ(DCConfigParams::getParameterInt("WeChatRewards", 7), 7);
}

// update only marks an update as pending. completeUpdate runs the handler and ends the pending
// state, so it returns false both before any update and when called a second time.
TEST_F(SdkStandInTest, UpdateCompletesOnlyWhenTheHarnessSaysSo) {
    int completions = 0;
    phone::OnlineConfigStandIn::setUpdateCompleteHandler([&] { ++completions; });
    EXPECT_FALSE(phone::OnlineConfigStandIn::completeUpdate());
    DCConfigParams::update();
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(phone::OnlineConfigStandIn::updatePending());
    EXPECT_TRUE(phone::OnlineConfigStandIn::completeUpdate());
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(phone::OnlineConfigStandIn::completeUpdate());
    EXPECT_EQ(completions, 1);
}

// The journal must show that a key was given but not the key itself, hence "key set".
TEST_F(SdkStandInTest, ShareKitJournalsWithoutTheKeyAndReportsTheInjectedResultOnce) {
    phone::ShareKit::open("0123456789ab", false);
    phone::ShareKit::setPlatformConfig(23, {});
    EXPECT_TRUE(phone::ShareKit::isOpen());
    EXPECT_EQ(args("ShareKit", "open"), (std::vector<std::string>{"key set", "false"}));
    EXPECT_EQ(args("ShareKit", "setPlatformConfig"), std::vector<std::string>{"23"});

    std::vector<std::pair<int, int>> results;
    // Journaled as the platform followed by key=value pairs. The callback is held until
    // completeShare is called, so results is still empty right after this call.
    phone::ShareKit::share(23, {{"title", "t"}, {"type", "1"}},
                           [&](int state, int platform, const phone::ShareDictionary*, const phone::ShareDictionary*) {
                               results.emplace_back(state, platform);
                           });
    EXPECT_EQ(args("ShareKit", "share"), (std::vector<std::string>{"23", "title=t", "type=1"}));
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(phone::ShareKit::completeShare(phone::ShareKit::kStateSuccess));
    // The first completion used up the waiting share, so a second finds none and the callback does
    // not run again.
    EXPECT_FALSE(phone::ShareKit::completeShare(phone::ShareKit::kStateSuccess));
    // The success state arrives as 1, paired with platform 23 from the share call.
    EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{1, 23}}));
}

}  // namespace
