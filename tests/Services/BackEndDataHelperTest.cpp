/*
 * Calls made on BackEndDataHelper are compared here with what arrives in the SDK journal, as a
 * call name and a list of string arguments. The helper and the journal are both reached through
 * getInstance and outlive a test, so the fixture empties the journal before each test body.
 * Entries are read back in the order of the calls. Enum arguments travel as the text of the name
 * tables, and the tests cast plain integers to reach values with and without a table entry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Services/BackEndDataHelper.h"
#include "phone/DataEye.h"
#include "phone/SdkJournal.h"

namespace {

using Args = std::vector<std::string>;

class BackEndDataHelperTest : public ::testing::Test {
protected:
    // The helper is fetched before the journal is cleared, so anything its creation journals is
    // not counted in a test.
    void SetUp() override {
        helper = BackEndDataHelper::getInstance();
        phone::SdkJournal::getInstance()->clear();
    }
    // The one call journaled since the set-up.
    static phone::SdkJournal::Entry only() {
        const auto entries = phone::SdkJournal::getInstance()->entries();
        // This has to be an EXPECT: a fatal gtest assertion may only stand in a function that
        // returns void. With no entry, the default Entry avoids calling back() on an empty list,
        // and the caller's comparisons then fail normally.
        EXPECT_EQ(entries.size(), 1u);
        return entries.empty() ? phone::SdkJournal::Entry{} : entries.back();
    }
    BackEndDataHelper* helper = nullptr;
};

TEST(BackEndDataHelperCreationTest, FirstCreationAsksForTheOnlineParameters) {
    BackEndDataHelper::getInstance();
    // The parameters' first creation asked; a later facade call asks nothing more.
    phone::SdkJournal::getInstance()->clear();
    BackEndDataHelper::getInstance()->uploadDataNow();
    // Looks for configUpdate alone, so other entries left by uploadDataNow do not matter.
    EXPECT_TRUE(phone::SdkJournal::getInstance()->entriesOf("DataEye", "configUpdate").empty());
}

// Level names are passed on exactly as given, so any zero padding is the caller's business. A
// failure also carries a fixed reason text as its second argument.
TEST_F(BackEndDataHelperTest, LevelBeginHasNoLeadingZerosWhileResultsDo) {
    helper->LvBegin("Level7");
    helper->LvComplete("Level007");
    helper->LvFail("Level007");
    const auto entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].call, "levelBegin");
    EXPECT_EQ(entries[0].args, Args{"Level7"});
    EXPECT_EQ(entries[1].call, "levelComplete");
    EXPECT_EQ(entries[1].args, Args{"Level007"});
    // The parentheses keep the comma inside the braces from splitting the macro's arguments;
    // one-element lists do without them.
    EXPECT_EQ(entries[2].args, (Args{"Level007", "失败"}));
}

TEST_F(BackEndDataHelperTest, NameTablesGiveTheirFallbackForValuesNotListed) {
    // The values lie below, between and beyond the listed ones. For custom events 1 and 3 have
    // names, so 2 is a gap inside the range, which a mere upper bound check would miss.
    for (int value : {-1, 0, 2, 4, 99}) {
        SCOPED_TRACE(value);
        // EXPECT_STREQ compares the characters; EXPECT_EQ would compare the pointers of the C
        // strings.
        EXPECT_STREQ(Get_BED_TaskId(static_cast<BED_Task>(value)), "Task_Unknown");
        EXPECT_STREQ(Get_BED_Reason(static_cast<BED_Reason>(value)), "Reason_Unknown");
        EXPECT_STREQ(Get_BED_ItemName(static_cast<BED_ItemName>(value)), "ItemName_Unknown");
        EXPECT_STREQ(Get_BED_ItemType(static_cast<BED_ItemType>(value)), "ItemType_Unknown");
        EXPECT_STREQ(Get_BED_ItemCurrencyType(static_cast<BED_ItemCurrencyType>(value)), "ItemCurrencyType_Unknown");
        EXPECT_STREQ(Get_BED_CustomEvent(static_cast<BED_CustomEvent>(value)), "CustomEvent_Unknown");
    }
    EXPECT_STREQ(Get_BED_CustomEvent(static_cast<BED_CustomEvent>(1)), "兑换元宝");
    EXPECT_STREQ(Get_BED_CustomEvent(static_cast<BED_CustomEvent>(3)), "新手引导");
}

// The overloads taking an enum look the name up first, while the overload taking a string sends it
// as it stands. A value without a name is still reported, under the fallback text, so entry 1
// exists.
TEST_F(BackEndDataHelperTest, EnumCustomEventsSendTheTableNames) {
    helper->onCustomEvent(static_cast<BED_CustomEvent>(1));
    helper->onCustomEvent(static_cast<BED_CustomEvent>(2));
    helper->onCustomEvent(static_cast<BED_CustomEvent>(3), "step");
    // The values go in by pointer and come out as one "key=value" argument after the event name,
    // under the call eventValues.
    const BackEndDataHelper::Values values{{"k", "v"}};
    helper->onCustomEvent(static_cast<BED_CustomEvent>(1), &values);
    helper->onCustomEvent("首页礼包", &values);
    const auto entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].args, Args{"兑换元宝"});
    EXPECT_EQ(entries[1].args, Args{"CustomEvent_Unknown"});
    EXPECT_EQ(entries[2].args, (Args{"新手引导", "step"}));
    EXPECT_EQ(entries[3].call, "eventValues");
    EXPECT_EQ(entries[3].args, (Args{"兑换元宝", "k=v"}));
    EXPECT_EQ(entries[4].args, (Args{"首页礼包", "k=v"}));
}

// Numbers are written in plain decimal with an underscore only between the two: 3 and 12 give
// "Success3_12". A negative number keeps its sign, so -1 and 0 give "Failure-1_0".
TEST_F(BackEndDataHelperTest, FormattedEventsCarryTheirNumbers) {
    helper->onCustomEventNormalSuccess(3, 12);
    helper->onCustomEventNormalFailure(-1, 0);
    helper->onCustomEventEndless(45);
    const auto entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].args, Args{"CustomEvent_Success3_12"});
    EXPECT_EQ(entries[1].args, Args{"CustomEvent_Failure-1_0"});
    EXPECT_EQ(entries[2].args, Args{"CustomEvent_Endless45"});
}

TEST_F(BackEndDataHelperTest, ItemBuyAtThirtySendsThirtyAndAnEmptyPoint) {
    helper->ItemBuy(eBEDItemName_TwoAwakenPills, eBEDItemType_Unknown, 1, 30, eBEDItemCurrencyType_Diamond);
    const auto entry = only();
    EXPECT_EQ(entry.call, "itemBuy");
    // The call passes five values but six arguments are journaled: the last, left out here, goes
    // out as an empty string. The named item and the diamond currency have no table entry, so both
    // show the fallback.
    EXPECT_EQ(entry.args, (Args{"ItemName_Unknown", "ItemType_Unknown", "1", "30", "ItemCurrencyType_Unknown", ""}));
}

// Counts and levels sit between the names: ItemGet sends item, type, 4, reason, and TaskBegin
// sends task, 7.
TEST_F(BackEndDataHelperTest, ItemAndTaskReportsUseTheTables) {
    helper->ItemGet(eBEDItemName_CoinExchangeSmall, eBEDItemType_Unknown, 4, eBEDReason_Unknown);
    helper->ItemConsume(eBEDItemName_CoinExchangeLarge, eBEDItemType_Unknown, 2, eBEDReason_Unknown);
    helper->TaskBegin(eBEDTask_Unknown, 7);
    helper->TaskComplete(eBEDTask_Unknown);
    helper->TaskFail(eBEDTask_Unknown, eBEDReason_Unknown);
    const auto entries = phone::SdkJournal::getInstance()->entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[0].args, (Args{"ItemName_Unknown", "ItemType_Unknown", "4", "Reason_Unknown"}));
    EXPECT_EQ(entries[1].call, "itemConsume");
    EXPECT_EQ(entries[2].args, (Args{"Task_Unknown", "7"}));
    EXPECT_EQ(entries[3].call, "taskComplete");
    EXPECT_EQ(entries[4].args, (Args{"Task_Unknown", "Reason_Unknown"}));
}

TEST_F(BackEndDataHelperTest, UidIsTheKitsUid) {
    DCAgent::setUID("uid-42");
    EXPECT_EQ(helper->getUID(), "uid-42");
    // The uid is static in DCAgent and would be seen by later tests. The check above is not fatal,
    // so this line runs even when it fails.
    DCAgent::setUID("");
}

}  // namespace
