#pragma once
#include <string>
#include <vector>

// Local date and time in the text forms the archive and the game clock store: calendar text is
// fourteen digits "YYYYMMDDhhmmss", an instant is decimal epoch seconds. Every reading of the
// wall clock goes through s2d::wallClock().
class DateHelper {
public:
    DateHelper() = delete;

    // The local calendar text of now.
    static std::string GetDateNow();
    // The given instant (decimal epoch seconds, read by the atoi rules, 64-bit) in local time as
    // "%d年%02d月%02d日%02d时%02d分%02d秒".
    static std::string GetChineseDateNow(std::string seconds);
    // The epoch seconds of now in decimal.
    static std::string GetTimeNow();
    // The local hour of now, 0 to 23.
    static int GetHourNow();
    // Whole calendar days between two calendar texts (only year, month and day count), never
    // negative, the same in either order; -1 with a log line when either is not a valid date.
    static int DaysBetween2Date(std::string a, std::string b);
    // b minus a, each read as a decimal 64-bit integer (0 when neither starts with a number).
    static long long SecondsBetween2Date(std::string a, std::string b);
};

// Gregorian leap year.
bool IsLeap(int year);
// Reads year (characters 0-3), month (4-5) and day (6-7) by the atoi rules; true when they form
// a valid date.
bool StringToDate(std::string text, int& year, int& month, int& day);
// 1 for 1 January.
int DayInYear(int year, int month, int day);

// The non-empty pieces between separators, in order; a text without a separator (the empty text
// too) gives exactly one piece, a text made only of separators none.
std::vector<std::string> split_by_subchar(std::string text, char separator);
// The pieces joined with the separator between them; the empty list gives the empty text.
std::string formatWithsubchar(std::vector<std::string> pieces, char separator);
