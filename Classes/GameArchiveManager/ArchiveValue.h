#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "GamePlayData/BigInteger.h"

// The text forms every archive value takes. Each key names one of these encodings; the
// getters and setters of the archive manager convert only through here.
enum class ArchiveEncoding {
    Int,        // "%d"; reads the leading decimal integer, 0 when there is none
    Flag,       // "%d" of 0 or 1; reads as Int, true when not 0
    Int64,      // "%lld"
    Real,       // "%f"
    Big,        // decimal text of a BigInteger
    Text,       // the text itself
    IntList,    // decimal items joined with "-"
    Int64List,  // 64-bit decimal items joined with "-"
};

// The values a key holds once read back: numbers, and every item of a list, in [low, high],
// and lists of at most `maxItems` items (0: any number). Big numbers have their own bound
// (ArchiveValue::kBigDigits) and no range.
struct ArchiveValueRange {
    long long low = 0;
    long long high = -1;
    int maxItems = 0;

    constexpr bool isUsed() const { return high >= low; }
};

class ArchiveValue {
public:
    // No figure of the game comes near a thousand digits (its largest yields stay below 10^30);
    // a longer stored balance is damage, read as the largest number of this many digits so that
    // it cannot slow every sum and every label.
    static constexpr size_t kBigDigits = 1000;

    static std::string fromInt(int value);
    static std::string fromFlag(bool value);
    static std::string fromInt64(long long value);
    static std::string fromReal(float value);
    static std::string fromBig(const BigInteger& value);
    static std::string fromIntList(const std::vector<int>& values);
    static std::string fromInt64List(const std::vector<long long>& values);

    // Reading never fails: text that is not a number reads as 0, a number beyond the type's
    // range reads as the nearest value it can hold.
    static int toInt(const std::string& text);
    static bool toFlag(const std::string& text);
    static long long toInt64(const std::string& text);
    static float toReal(const std::string& text);
    static BigInteger toBig(const std::string& text);
    // Split at "-" with empty pieces dropped; the empty text gives one piece, so [0].
    static std::vector<int> toIntList(const std::string& text);
    static std::vector<long long> toInt64List(const std::string& text);

    // Whether the text is exactly what the encoding writes (a number in range, a list of
    // numbers), for values that come from outside the game.
    static bool isWellFormed(ArchiveEncoding encoding, const std::string& text);

    // The text to read in place of a stored one that the range does not hold: nothing when the
    // text is exactly a value inside it; else the text of the nearest value inside, reading the
    // stored text as the getters do (its leading number, 0 when there is none), a list keeping
    // its first `maxItems` items, a big number never negative nor longer than kBigDigits. Text
    // keys are never held.
    static std::optional<std::string> heldToRange(ArchiveEncoding encoding, const ArchiveValueRange& range,
                                                  const std::string& text);
};

// The encoding of each value type, and the mark a cache of that type holds until it is read.
template <class T>
struct ArchiveCodec;

template <>
struct ArchiveCodec<int> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Int;
    static std::string encode(int value) { return ArchiveValue::fromInt(value); }
    static int decode(const std::string& text) { return ArchiveValue::toInt(text); }
    static int notReadMark() { return -1; }
};

// A flag cache holds false until it reads true, so a false flag is read again each time.
template <>
struct ArchiveCodec<bool> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Flag;
    static std::string encode(bool value) { return ArchiveValue::fromFlag(value); }
    static bool decode(const std::string& text) { return ArchiveValue::toFlag(text); }
    static bool notReadMark() { return false; }
};

template <>
struct ArchiveCodec<long long> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Int64;
    static std::string encode(long long value) { return ArchiveValue::fromInt64(value); }
    static long long decode(const std::string& text) { return ArchiveValue::toInt64(text); }
    static long long notReadMark() { return -1; }
};

template <>
struct ArchiveCodec<float> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Real;
    static std::string encode(float value) { return ArchiveValue::fromReal(value); }
    static float decode(const std::string& text) { return ArchiveValue::toReal(text); }
    static float notReadMark() { return -1.0f; }
};

template <>
struct ArchiveCodec<BigInteger> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Big;
    static std::string encode(const BigInteger& value) { return ArchiveValue::fromBig(value); }
    static BigInteger decode(const std::string& text) { return ArchiveValue::toBig(text); }
    static BigInteger notReadMark() { return BigInteger(-1); }
};

template <>
struct ArchiveCodec<std::string> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Text;
    static std::string encode(const std::string& value) { return value; }
    static std::string decode(const std::string& text) { return text; }
    static std::string notReadMark() { return std::string(); }
};

template <>
struct ArchiveCodec<std::vector<int>> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::IntList;
    static std::string encode(const std::vector<int>& values) { return ArchiveValue::fromIntList(values); }
    static std::vector<int> decode(const std::string& text) { return ArchiveValue::toIntList(text); }
};

template <>
struct ArchiveCodec<std::vector<long long>> {
    static constexpr ArchiveEncoding encoding = ArchiveEncoding::Int64List;
    static std::string encode(const std::vector<long long>& values) { return ArchiveValue::fromInt64List(values); }
    static std::vector<long long> decode(const std::string& text) { return ArchiveValue::toInt64List(text); }
};
