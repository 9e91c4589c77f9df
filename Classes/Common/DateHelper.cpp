/*
 * Formats wall-clock readings as text, measures distances between dates and instants held as text,
 * and splits and joins lists. Numbers in a text go through leadingInteger, so malformed input
 * becomes 0 or a clamped value instead of an exception. DaysBetween2Date checks both texts with
 * StringToDate before it works out day ordinals, because the month later serves as a table index.
 * No function here keeps state between calls.
 */
#include "Common/DateHelper.h"

#include <cstdio>
#include <limits>
#include <string_view>

#include "s2d/Log.h"
#include "s2d/WallClock.h"

namespace {

constexpr int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The month must be 1 to 12, since it indexes the table unchecked; callers test or bound it first.
int daysInMonth(int year, int month) { return month == 2 && IsLeap(year) ? 29 : kMonthDays[month - 1]; }
int daysInYear(int year) { return IsLeap(year) ? 366 : 365; }

// The integer a text starts with, as atoi reads it (leading blanks, one sign, digits), kept to
// the 64-bit range instead of overflowing.
long long leadingInteger(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || (text[pos] >= '\t' && text[pos] <= '\r'))) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) negative = text[pos++] == '-';
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
        const int digit = text[pos] - '0';
        // Tested before multiplying, so the product never overflows. The maximum ends in ...5807:
        // after ...580 a digit 7 still fits exactly, while an 8 gives the limit ...579 and the
        // value is pinned to the maximum.
        if (value > (kMax - digit) / 10) {
            value = kMax;
            break;
        }
        value = value * 10 + digit;
    }
    // The magnitude never exceeds the maximum, so negating it cannot overflow; the lowest result
    // is one above the type's minimum.
    return negative ? -value : value;
}

int leadingInt(std::string_view text) {
    const long long v = leadingInteger(text);
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// A start past the end gives an empty view where substr would throw. The view points into the
// caller's string, which must outlive it.
std::string_view field(const std::string& text, size_t start, size_t length) {
    if (start >= text.size()) return {};
    return std::string_view(text).substr(start, length);
}

}  // namespace

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The outputs are written even when the result is false. A short text such as "2024" leaves month
// and day at 0 and so fails.
bool StringToDate(std::string text, int& year, int& month, int& day) {
    year = leadingInt(field(text, 0, 4));
    month = leadingInt(field(text, 4, 2));
    day = leadingInt(field(text, 6, 2));
    // The month range is tested before daysInMonth runs, which keeps the table index valid. Year 0
    // passes.
    return year >= 0 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int DayInYear(int year, int month, int day) {
    // Adds the full months before this one to the day: 1 March 2024 is 1 + 31 + 29 = 61.
    int ordinal = day;
    for (int m = 1; m < month && m <= 12; ++m) ordinal += daysInMonth(year, m);
    return ordinal;
}

std::string DateHelper::GetDateNow() {
    const std::tm t = s2d::wallClock().localNow();
    char buffer[64];
    // std::tm counts years from 1900 and months from 0, hence the two corrections. The year is not
    // padded, so the text has fourteen digits only for a four-digit year.
    std::snprintf(buffer, sizeof(buffer), "%d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string DateHelper::GetChineseDateNow(std::string seconds) {
    const std::tm t = s2d::wallClock().localTime(leadingInteger(seconds));
    char buffer[128];
    std::snprintf(buffer, sizeof(buffer), "%d年%02d月%02d日%02d时%02d分%02d秒", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return buffer;
}

std::string DateHelper::GetTimeNow() { return std::to_string(s2d::wallClock().nowSeconds()); }

int DateHelper::GetHourNow() { return s2d::wallClock().localNow().tm_hour; }

int DateHelper::DaysBetween2Date(std::string a, std::string b) {
    int y1 = 0, m1 = 0, d1 = 0;
    if (!StringToDate(a, y1, m1, d1)) {
        s2d::logWarning("Date format is error! %s %d", "DaysBetween2Date", __LINE__);
        return -1;
    }
    int y2 = 0, m2 = 0, d2 = 0;
    if (!StringToDate(b, y2, m2, d2)) {
        s2d::logWarning("Date format is error! %s %d", "DaysBetween2Date", __LINE__);
        return -1;
    }
    // Within one month the day numbers alone give the distance, without ordinals.
    if (y1 == y2 && m1 == m2) return d1 > d2 ? d1 - d2 : d2 - d1;
    const int ordinal1 = DayInYear(y1, m1, d1);
    const int ordinal2 = DayInYear(y2, m2, d2);
    if (y1 == y2) return ordinal1 > ordinal2 ? ordinal1 - ordinal2 : ordinal2 - ordinal1;

    int firstYear = y1, firstOrdinal = ordinal1, lastYear = y2, lastOrdinal = ordinal2;
    // Put in calendar order by year, so that the sum below counts forward whichever date came
    // first.
    if (y1 > y2) {
        firstYear = y2, firstOrdinal = ordinal2, lastYear = y1, lastOrdinal = ordinal1;
    }
    // The days left in the first year plus the ordinal in the last: 20231230 to 20240102 is 365 -
    // 364 + 2 = 3. The loop then adds the whole years between, none for neighbouring years.
    int days = daysInYear(firstYear) - firstOrdinal + lastOrdinal;
    for (int year = firstYear + 1; year < lastYear; ++year) days += daysInYear(year);
    return days;
}

long long DateHelper::SecondsBetween2Date(std::string a, std::string b) {
    // Done in 128 bits and clamped: two extreme texts must not overflow.
    const __int128 difference = static_cast<__int128>(leadingInteger(b)) - leadingInteger(a);
    if (difference > std::numeric_limits<long long>::max()) return std::numeric_limits<long long>::max();
    if (difference < std::numeric_limits<long long>::min()) return std::numeric_limits<long long>::min();
    return static_cast<long long>(difference);
}

std::vector<std::string> split_by_subchar(std::string text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t p = text.find(separator); p != std::string::npos; p = text.find(separator, start)) {
        // Two separators in a row, or one at the start, enclose nothing and add no piece.
        if (p > start) pieces.emplace_back(text, start, p - start);
        // A separator at the very end stops here, otherwise an empty last piece would be added
        // below: "a,,b," gives "a" and "b".
        if (p + 1 == text.size()) return pieces;
        start = p + 1;
    }
    pieces.emplace_back(text, start);
    return pieces;
}

std::string formatWithsubchar(std::vector<std::string> pieces, char separator) {
    std::string joined;
    for (const std::string& piece : pieces) {
        joined += piece;
        joined += separator;
    }
    // Every piece was followed by a separator, so the last one is dropped; the test matters
    // because pop_back on an empty string is undefined. Empty pieces are kept: "a", "", "b" joins
    // to "a,,b", which split_by_subchar reads back as two pieces.
    if (!joined.empty()) joined.pop_back();
    return joined;
}
