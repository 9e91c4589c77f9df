/*
 * Turns archive values into the text stored in the row and back, and decides how a damaged text is
 * to be read. The conversions come in pairs; reading clamps or falls back to 0 instead of failing.
 * Two checks sit on top: heldToRange() answers a replacement only when the stored text does not
 * fit, so an empty answer means the text can be used as it is, while isWellFormed() accepts or
 * refuses a text without repairing it. For integers and lists both rest on the strict test in
 * isIntegerIn(), whereas the getters are content with a leading number.
 */
#include "GameArchiveManager/ArchiveValue.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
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

// A whole decimal integer within [low, high]: an optional minus and digits, nothing else.
bool isIntegerIn(const std::string& text, long long low, long long high) {
    // LLONG_MIN, "-9223372036854775808", has exactly 20 characters, so a longer text either cannot
    // fit or is padded with zeros, and both are refused.
    if (text.empty() || text.size() > 20) return false;
    const size_t digits = text[0] == '-' ? 1 : 0;
    if (digits == text.size()) return false;
    for (size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would make a good
    // number look bad. The check matters because strtoll answers LLONG_MAX both for that number
    // itself and for everything above it.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 && value >= low && value <= high;
}

// Every piece must be a whole number, so the empty text, "3-" and "3--5" fail here although the
// list readers accept them. As "-" separates the items, a negative item cannot occur: "-3" splits
// into an empty piece and "3".
bool isListOf(const std::string& text, long long low, long long high) {
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(kListSeparator, begin);
        if (!isIntegerIn(text.substr(begin, end - begin), low, high)) return false;
        if (end == std::string::npos) return true;
        begin = end + 1;
    }
}

}  // namespace

std::string ArchiveValue::fromInt(int value) { return std::to_string(value); }

std::string ArchiveValue::fromFlag(bool value) { return value ? "1" : "0"; }

std::string ArchiveValue::fromInt64(long long value) { return std::to_string(value); }

std::string ArchiveValue::fromReal(float value) {
    char buffer[64];
    // "%f" writes six decimals and no exponent, so 0.0000001 is stored as 0.000000. The largest
    // float has 39 digits before the point, which still fits the 64 characters.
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
    // Goes through 64 bits so that a number too large for int is clamped rather than cut to its
    // low bits: "3000000000" reads as 2147483647.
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

namespace {

// An optional minus and digits, nothing else, of any length.
bool isDecimal(const std::string& text) {
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    if (first == text.size()) return false;
    for (size_t i = first; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

// The text's number as the getters read it, held to [low, high]; nothing when the text is
// already exactly a number inside.
std::optional<long long> heldInteger(const std::string& text, long long low, long long high) {
    if (isIntegerIn(text, low, high)) return std::nullopt;
    return std::clamp(leadingInt64(text), low, high);
}

}  // namespace

std::optional<std::string> ArchiveValue::heldToRange(ArchiveEncoding encoding, const ArchiveValueRange& range,
                                                     const std::string& text) {
    switch (encoding) {
        case ArchiveEncoding::Text:
            return std::nullopt;
        case ArchiveEncoding::Big: {
            // Plain digits are only scanned, never parsed: a damaged value may be a megabyte long.
            if (isDecimal(text)) {
                if (text[0] == '-') {
                    // "-0" and "-000" are written zeros and stay as they are; "-15" has a digit
                    // other than 0 and reads as "0".
                    return text.find_first_not_of("-0") == std::string::npos ? std::nullopt
                                                                              : std::optional<std::string>("0");
                }
                // Leading zeros do not count: "0012" has 4 - 2 = 2 significant digits. In a text
                // of zeros alone the search finds nothing and answers npos, which min() turns into
                // the size, giving 0.
                const size_t significant = text.size() - std::min(text.find_first_not_of('0'), text.size());
                if (significant > kBigDigits) return std::string(kBigDigits, '9');
                return std::nullopt;
            }
            // Anything else reads as the getter reads it, when short enough to be read at all.
            if (text.size() > 2 * kBigDigits) return std::string("0");
            const BigInteger value = toBig(text);
            if (value.isNegative()) return std::string("0");
            const std::string digits = fromBig(value);
            return digits.size() > kBigDigits ? std::string(kBigDigits, '9') : digits;
        }
        case ArchiveEncoding::Int:
        case ArchiveEncoding::Flag:
        case ArchiveEncoding::Int64: {
            const std::optional<long long> held = heldInteger(text, range.low, range.high);
            if (!held) return std::nullopt;
            return std::to_string(*held);
        }
        case ArchiveEncoding::Real: {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            const auto low = static_cast<double>(range.low);
            const auto high = static_cast<double>(range.high);
            if (!text.empty() && end == text.c_str() + text.size() && value >= low && value <= high) return std::nullopt;
            // A NaN compares false with both bounds, so clamp() would hand it back unchanged; it
            // is replaced by 0 first. With a range of 1 to 5 that gives 1.
            return fromReal(static_cast<float>(std::isnan(value) ? std::clamp(0.0, low, high) : std::clamp(value, low, high)));
        }
        case ArchiveEncoding::IntList:
        case ArchiveEncoding::Int64List: {
            // Pieces as the list reader takes them: empty ones dropped, each its leading number.
            std::vector<std::string> items;
            bool changed = false;
            for (const std::string& piece : split_by_subchar(text, kListSeparator)) {
                if (piece.empty()) continue;
                // The list is cut only when a further non-empty piece turns up, so one of exactly
                // maxItems items is left alone: with maxItems at 3, "1-2-3" is kept and "1-2-3-4"
                // gives "1-2-3".
                if (range.maxItems > 0 && static_cast<int>(items.size()) == range.maxItems) {
                    changed = true;
                    break;
                }
                const std::optional<long long> held = heldInteger(piece, range.low, range.high);
                items.push_back(held ? std::to_string(*held) : piece);
                changed = changed || held.has_value();
            }
            // Dropped empty pieces alone are no change, since the list reader drops them again:
            // "1--2" is kept as stored.
            if (!changed) return std::nullopt;
            return formatWithsubchar(items, kListSeparator);
        }
    }
    return std::nullopt;
}

bool ArchiveValue::isWellFormed(ArchiveEncoding encoding, const std::string& text) {
    switch (encoding) {
        case ArchiveEncoding::Int:
            return isIntegerIn(text, INT_MIN, INT_MAX);
        case ArchiveEncoding::Flag:
            return text == "0" || text == "1";
        case ArchiveEncoding::Int64:
            return isIntegerIn(text, LLONG_MIN, LLONG_MAX);
        case ArchiveEncoding::Real: {
            if (text.empty()) return false;
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            // strtod also parses "inf", "nan" and "1e999" up to the end of the text; isfinite() is
            // what refuses them.
            return end == text.c_str() + text.size() && std::isfinite(value);
        }
        case ArchiveEncoding::Big: {
            const size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
            if (digits == text.size()) return false;
            for (size_t i = digits; i < text.size(); ++i) {
                if (text[i] < '0' || text[i] > '9') return false;
            }
            return true;
        }
        case ArchiveEncoding::Text:
            return true;
        case ArchiveEncoding::IntList:
            return isListOf(text, 0, INT_MAX);
        case ArchiveEncoding::Int64List:
            return isListOf(text, 0, LLONG_MAX);
    }
    return false;
}
