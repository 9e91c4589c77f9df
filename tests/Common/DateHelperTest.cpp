/*
 * Checks the date helpers with fixed inputs and, for the functions that read the current time,
 * with a manual wall clock. Date texts are digits in year, month, day order, optionally followed
 * by the time, while instants are texts of seconds since 1970. Table cases cover day counts,
 * refused dates and splitting, and the join tests feed their result back into the split.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/DateHelper.h"
#include "s2d/Log.h"
#include "s2d/WallClock.h"

namespace {

using Pieces = std::vector<std::string>;

// 2015-01-20 09:30:05 UTC.
constexpr int64_t kInstant = 1421746205;

TEST(DateHelperTest, NowTextsComeFromTheWallClockInLocalTime) {
    // The extra 999 ms must be cut off, not rounded up. The eight-hour offset moves 09:30:05 to
    // 17:30:05 in the date text and the hour, but leaves the count of seconds alone.
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>(kInstant * 1000 + 999, 8 * 3600));
    EXPECT_EQ(DateHelper::GetDateNow(), "20150120173005");
    EXPECT_EQ(DateHelper::GetTimeNow(), "1421746205");
    EXPECT_EQ(DateHelper::GetHourNow(), 17);
}

TEST(DateHelperTest, ChineseDateFormatsTheGivenInstantNotNow) {
    // The clock stands at 1970, so a date in 2015 can come from the argument alone. A text without
    // digits reads as second 0.
    s2d::ScopedWallClock clock(std::make_shared<s2d::ManualWallClock>(0, 0));
    EXPECT_EQ(DateHelper::GetChineseDateNow("1421746205"), "2015年01月20日09时30分05秒");
    EXPECT_EQ(DateHelper::GetChineseDateNow("abc"), "1970年01月01日00时00分00秒");
    // Beyond 2038 the seconds are read in 64 bits.
    EXPECT_EQ(DateHelper::GetChineseDateNow("4102444800"), "2100年01月01日00时00分00秒");
}

struct DaysCase {
    const char* a;
    const char* b;
    int days;
};

TEST(DateHelperTest, DaysBetweenCountsCalendarDaysInEitherOrder) {
    // The time of day is ignored, so one second across midnight counts as a day. The span from
    // 2015 to 2017 is 365 + 366 = 731, and 19991231 to 20010101 is 1 + 366 = 367.
    const DaysCase cases[] = {
        {"20150131", "20150201", 1},
        {"20141231235959", "20150101000000", 1},
        {"20150101", "20170101", 731},
        {"20150120093005", "20150120235959", 0},
        {"20160228", "20160301", 2},
        {"20150228", "20150301", 1},
        {"19991231", "20010101", 367},
        {"20150315", "20150310", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b);
        EXPECT_EQ(DateHelper::DaysBetween2Date(c.a, c.b), c.days);
        EXPECT_EQ(DateHelper::DaysBetween2Date(c.b, c.a), c.days);
    }
}

TEST(DateHelperTest, DaysBetweenRefusesInvalidDatesWithALogLine) {
    // Covers a text that is too short, month 13, 30 February, 29 February in 2015 and in 1900, an
    // empty text, letters and day 0.
    const char* invalid[] = {"2015", "20151301", "20150230", "20150229", "19000229", "", "abcdefgh", "20150100"};
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        s2d::ScopedLogCapture capture;
        EXPECT_EQ(DateHelper::DaysBetween2Date(text, "20150101"), -1);
        EXPECT_EQ(DateHelper::DaysBetween2Date("20150101", text), -1);
        // One log line per refused call, whichever argument is the bad one.
        ASSERT_EQ(capture.sink().lines().size(), 2u);
        EXPECT_EQ(capture.sink().lines()[0].rfind("Date format is error! DaysBetween2Date ", 0), 0u);
    }
}

TEST(DateHelperTest, ValidDatesFollowMonthLengthsAndTheGregorianLeapRule) {
    const char* valid[] = {"20150131", "20150331", "20150531", "20150831", "20151031", "20151231", "20160229", "20000229"};
    for (const char* text : valid) {
        int y = 0, m = 0, d = 0;
        EXPECT_TRUE(StringToDate(text, y, m, d)) << text;
    }
    int y = 0, m = 0, d = 0;
    EXPECT_TRUE(StringToDate("20150120093005", y, m, d));
    // Packs the three results into one number to compare them together; the time digits after the
    // day are ignored.
    EXPECT_EQ(y * 10000 + m * 100 + d, 20150120);
    EXPECT_FALSE(StringToDate("20150431", y, m, d));
    EXPECT_FALSE(StringToDate("19000229", y, m, d));
    EXPECT_TRUE(IsLeap(2016));
    EXPECT_TRUE(IsLeap(2000));
    EXPECT_FALSE(IsLeap(1900));
    EXPECT_FALSE(IsLeap(2015));
    EXPECT_EQ(DayInYear(2015, 1, 1), 1);
    EXPECT_EQ(DayInYear(2015, 12, 31), 365);
    EXPECT_EQ(DayInYear(2016, 12, 31), 366);
}

TEST(DateHelperTest, SecondsBetweenSubtractsTheFirstFromTheSecond) {
    EXPECT_EQ(DateHelper::SecondsBetween2Date("100", "40"), -60);
    // The difference is above 2147483647, so it would not fit in 32 signed bits.
    EXPECT_EQ(DateHelper::SecondsBetween2Date("1421746205", "4102444800"), 2680698595LL);
    // An empty text counts as 0, and reading stops at the first character that is not a digit, so
    // "12x" is 12.
    EXPECT_EQ(DateHelper::SecondsBetween2Date("", "12x"), 12);
    // The true difference does not fit in 64 signed bits, so the result stays at the largest value
    // instead of wrapping.
    EXPECT_EQ(DateHelper::SecondsBetween2Date("-9223372036854775808", "9223372036854775807"), 9223372036854775807LL);
}

struct SplitCase {
    const char* text;
    char separator;
    Pieces pieces;
};

TEST(DateHelperTest, SplitDropsEmptyPieces) {
    // An empty text yields one empty piece, while a text made up of separators yields no piece at
    // all.
    const SplitCase cases[] = {
        {"a--b-", '-', {"a", "b"}},
        {"", '-', {""}},
        {"-", '-', {}},
        {"---", '-', {}},
        {"abc", '-', {"abc"}},
        {"-a", '-', {"a"}},
        {"1+2+3", '+', {"1", "2", "3"}},
        {"1_2", '_', {"1", "2"}},
        {"1-2", '+', {"1-2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(split_by_subchar(c.text, c.separator), c.pieces);
    }
}

TEST(DateHelperTest, JoinPutsTheSeparatorBetweenPieces) {
    EXPECT_EQ(formatWithsubchar({"1", "2", "3"}, '-'), "1-2-3");
    EXPECT_EQ(formatWithsubchar({""}, '-'), "");
    EXPECT_EQ(formatWithsubchar({}, '-'), "");
    const Pieces pieces = {"10", "0", "7"};
    EXPECT_EQ(split_by_subchar(formatWithsubchar(pieces, '-'), '-'), pieces);
    // Joining no pieces and joining one empty piece both give "", so an empty list does not
    // survive the round trip: it comes back as one empty piece.
    EXPECT_EQ(split_by_subchar(formatWithsubchar({}, '-'), '-'), Pieces{""});
}

}  // namespace
