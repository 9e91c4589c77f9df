#include "GameArchiveManager/ArchiveValue.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Common/DateHelper.h"

namespace {

constexpr char kListSeparator = '-';

// The leading decimal integer as atoll reads it, but clamped instead of undefined on overflow.
long long leadingInt64(const std::string& text) {
    // strtoll answers LLONG_MIN / LLONG_MAX past the range and 0 when there are no digits.
    return std::strtoll(text.c_str(), nullptr, 10);
}

template <class T>
std::vector<std::string> piecesOf(const std::vector<T>& values, std::string (*format)(T)) {
    std::vector<std::string> pieces;
    pieces.reserve(values.size());
    for (const T& value : values) pieces.push_back(format(value));
    return pieces;
}

}  // namespace

std::string ArchiveValue::fromInt(int value) { return std::to_string(value); }

std::string ArchiveValue::fromFlag(bool value) { return value ? "1" : "0"; }

std::string ArchiveValue::fromInt64(long long value) { return std::to_string(value); }

std::string ArchiveValue::fromReal(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

std::string ArchiveValue::fromBig(const BigInteger& value) { return bigIntegerToString(value); }

std::string ArchiveValue::fromIntList(const std::vector<int>& values) {
    return formatWithsubchar(piecesOf<int>(values, &ArchiveValue::fromInt), kListSeparator);
}

std::string ArchiveValue::fromInt64List(const std::vector<long long>& values) {
    return formatWithsubchar(piecesOf<long long>(values, &ArchiveValue::fromInt64), kListSeparator);
}

int ArchiveValue::toInt(const std::string& text) {
    const long long value = leadingInt64(text);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool ArchiveValue::toFlag(const std::string& text) { return toInt(text) != 0; }

long long ArchiveValue::toInt64(const std::string& text) { return leadingInt64(text); }

float ArchiveValue::toReal(const std::string& text) {
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

BigInteger ArchiveValue::toBig(const std::string& text) { return stringToBigInteger(text); }

std::vector<int> ArchiveValue::toIntList(const std::string& text) {
    std::vector<int> values;
    for (const std::string& piece : split_by_subchar(text, kListSeparator)) values.push_back(toInt(piece));
    return values;
}

std::vector<long long> ArchiveValue::toInt64List(const std::string& text) {
    std::vector<long long> values;
    for (const std::string& piece : split_by_subchar(text, kListSeparator)) values.push_back(toInt64(piece));
    return values;
}
