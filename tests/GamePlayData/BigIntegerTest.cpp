/*
 * Checks whole numbers of any length and the money text made from them: arithmetic, comparison,
 * reading and writing decimals, scaling by a double, ratios and short unit forms. Most tests are
 * tables of inputs and expected results, walked in a loop whose trace names the failing row.
 * Values mostly enter through stringToBigInteger and leave through bigIntegerToString, so a fault
 * in either shows up across the other tests too. The tests share no state, and those that count
 * log lines capture them within their own scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "GamePlayData/BigInteger.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

BigInteger big(const std::string& digits) { return stringToBigInteger(digits); }

// Built from text, a 1 and k zeros, so the expected values do not lean on the multiplication under
// test. k must not be negative: the cast would turn it into an enormous length. k = 0 gives 1.
BigInteger powerOfTen(int k) { return big("1" + std::string(static_cast<size_t>(k), '0')); }

TEST(BigIntegerTest, ArithmeticKeepsFullPrecision) {
    const BigInteger a = big("123456789012345678901234567890");
    const BigInteger b = big("987654321098765432109876543210");
    // Both operands have 30 digits, far past 64 bits. The sum carries into a 31st digit, and the
    // difference below crosses zero.
    EXPECT_EQ(bigIntegerToString(a + b), "1111111110111111111011111111100");
    EXPECT_EQ(bigIntegerToString(a - b), "-864197532086419753208641975320");
    EXPECT_EQ(bigIntegerToString(a * 1000), "123456789012345678901234567890000");
    BigInteger c = a;
    c += 10;
    c -= 20;
    EXPECT_EQ(bigIntegerToString(c), "123456789012345678901234567880");
}

struct DivisionCase {
    long a, b, quotient, remainder;
};

// The quotient rounds towards minus infinity, unlike the built-in operator, which cuts towards
// zero. For -7 / 2 that is -4 with remainder 1, since -4 * 2 + 1 = -7; built-in integers would
// give -3 and -1. In each row quotient * b + remainder gives a back.
TEST(BigIntegerTest, DivisionFloorsAndRemainderTakesTheDivisorsSign) {
    const DivisionCase cases[] = {
        {7, 2, 3, 1}, {-7, 2, -4, 1}, {7, -2, -4, -1}, {-7, -2, 3, -1}, {6, 3, 2, 0}, {-6, 3, -2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
        EXPECT_EQ(BigInteger(c.a) / BigInteger(c.b), BigInteger(c.quotient));
        EXPECT_EQ(BigInteger(c.a) % BigInteger(c.b), BigInteger(c.remainder));
    }
}

TEST(BigIntegerTest, DivisionByZeroFailsTheHardCheckAndGivesZero) {
    s2d::ScopedLogCapture capture;
    // A failed check has to return here instead of stopping the run, because both results are read
    // afterwards.
    s2d::ScopedAssertionMode mode(false);
    EXPECT_TRUE((BigInteger(5) / BigInteger(0)).isZero());
    EXPECT_TRUE((BigInteger(5) % BigInteger(0)).isZero());
    EXPECT_FALSE(capture.sink().lines().empty());
}

TEST(BigIntegerTest, ComparesWithIntegersOfEveryWidth) {
    const BigInteger x(-5);
    EXPECT_TRUE(x < 0);
    EXPECT_TRUE(0 > x);
    EXPECT_TRUE(x == -5);
    // The comparison goes by value. With built-in types -5 would be converted to unsigned first
    // and come out larger than 0u.
    EXPECT_TRUE(x < 0u);
    // 2^64 - 1, the largest unsigned 64-bit value; read as signed it would be -1, and the next
    // line would then fail.
    EXPECT_TRUE(BigInteger(18446744073709551615ULL) == 18446744073709551615ULL);
    EXPECT_TRUE(BigInteger(18446744073709551615ULL) > 9223372036854775807LL);
    EXPECT_TRUE(big("100000000000000000000") > BigInteger(18446744073709551615ULL));
    // The lowest 64-bit value is spelled as a subtraction because 9223372036854775808 does not fit
    // a long long literal.
    EXPECT_EQ(BigInteger(-9223372036854775807LL - 1).toInt64(), -9223372036854775807LL - 1);
}

TEST(BigIntegerTest, Int64ConversionClampsBeyondItsRange) {
    EXPECT_TRUE(BigInteger(42).fitsInt64());
    // Twenty nines are near 10^20, while the signed range ends near 9.2 * 10^18, so the result
    // sticks at the nearer limit. The clamped number alone does not tell that it was cut;
    // fitsInt64 does.
    EXPECT_EQ(big("99999999999999999999").toInt64(), INT64_MAX);
    EXPECT_EQ(big("-99999999999999999999").toInt64(), INT64_MIN);
    EXPECT_FALSE(big("99999999999999999999").fitsInt64());
}

TEST(BigIntegerTest, MovedFromValueIsZeroAndUsable) {
    BigInteger a = big("123");
    BigInteger b = std::move(a);
    EXPECT_EQ(b, 123);
    a = 7;  // NOLINT(bugprone-use-after-move): a moved-from value must stay assignable
    EXPECT_EQ(a, 7);
}

TEST(BigIntegerTest, DigitCountIsExactAtPowersOfTen) {
    EXPECT_EQ(BigInteger(0).digitCount(), 1u);
    EXPECT_EQ(BigInteger(9).digitCount(), 1u);
    EXPECT_EQ(BigInteger(10).digitCount(), 2u);
    // 10^40 - 1 is forty nines and 10^40 has one digit more. A count estimated from the bit length
    // or a logarithm is most easily off by one right here. The sign is not counted, and zero
    // counts as one digit.
    EXPECT_EQ((powerOfTen(40) - 1).digitCount(), 40u);
    EXPECT_EQ(powerOfTen(40).digitCount(), 41u);
    EXPECT_EQ((-powerOfTen(40)).digitCount(), 41u);
}

struct ReadCase {
    const char* text;
    const char* value;
};

// The exponent moves the point first and the remaining fraction is then cut, not rounded:
// 1.23456e+2 is 123.456 and gives 123, and 1.5e-3 is 0.0015 and gives 0. Digits may be missing on
// one side of the point, and spaces are accepted at the ends.
TEST(BigIntegerTest, ReadsIntegersFractionsAndScientificNotation) {
    const ReadCase cases[] = {
        {"0", "0"},           {"12.9", "12"},         {"-7", "-7"},
        {"+7", "7"},          {"5e+3", "5000"},       {"1.5E+3", "1500"},
        {"1.2345e+10", "12345000000"},                {"1.23456e+2", "123"},
        {"12e+3", "12000"},   {"-5e+3", "-5000"},     {"1.5e-3", "0"},
        {"-1.5e+3", "-1500"}, {"12345e-2", "123"},    {"007", "7"},
        {"5.", "5"},          {".5", "0"},            {" 42 ", "42"},
        {"123456789012345678901234567890", "123456789012345678901234567890"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(bigIntegerToString(stringToBigInteger(c.text)), c.value);
    }
}

TEST(BigIntegerTest, MalformedTextGivesZeroAndALogLine) {
    // "1e+99999999999" has a correct form, but its exponent is refused instead of being expanded
    // into that many zeros. "1 2" shows that a space between digits is an error, although " 42 "
    // is read.
    const char* texts[] = {"", "-", "abc", "12x", "1.2.3", "e+5", "5e+", "--5", "1e+99999999999", "1 2"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // A new capture per text, so the count of one below belongs to this text alone.
        s2d::ScopedLogCapture capture;
        EXPECT_TRUE(stringToBigInteger(text).isZero());
        EXPECT_EQ(capture.sink().lines().size(), 1u);
    }
}

TEST(BigIntegerTest, TextRoundTripsThroughTheDecimalForm) {
    const std::string digits = "-" + std::string(500, '7');
    EXPECT_EQ(bigIntegerToString(stringToBigInteger(digits)), digits);
    EXPECT_EQ(bigIntegerToString(BigInteger()), "0");
    // Every length across the word-sized chunks of the reader and beyond its short form.
    for (size_t length = 1; length <= 210; ++length) {
        std::string text;
        // i * 7 % 9 runs through 0, 7, 5, 3, 1, 8, 6, 4, 2, so the digits go 1, 8, 6, 4, 2, 9, 7,
        // 5, 3 and repeat. No digit is zero, so the text has no leading zero to lose, and a
        // dropped or swapped chunk changes the result.
        for (size_t i = 0; i < length; ++i) text += static_cast<char>('1' + (i * 7) % 9);
        EXPECT_EQ(bigIntegerToString(stringToBigInteger(text)), text) << length;
        EXPECT_EQ(bigIntegerToString(stringToBigInteger("0000" + text + ".99")), text) << length;
    }
    // 9.87 * 10^199 is 987 followed by 197 zeros: two of the 199 places are used up by the
    // decimals.
    EXPECT_EQ(bigIntegerToString(stringToBigInteger("9.87e+199")), "987" + std::string(197, '0'));
}

struct ScaleCase {
    const char* x;
    double f;
    const char* result;
};

// The factor counts to six decimals, so 0.0000004 becomes 0 while 0.000001 still turns 1000000
// into 1. The product is rounded once at the end: 3 * 0.5 = 1.5 gives 2 and 10 * 0.25 = 2.5 gives
// 3. A negative factor gives zero, not a negative amount.
TEST(BigIntegerTest, ScalingKeepsSixDecimalsAndRoundsHalfUp) {
    const ScaleCase cases[] = {
        {"1000", 1.4, "1400"},           {"7", 1.4, "10"},   {"3", 0.5, "2"},
        {"3", 1.5, "5"},                 {"10", 0.25, "3"},  {"123456789", 1.2, "148148147"},
        {"9", 0.0, "0"},                 {"9", -2.0, "0"},   {"1000000000000", 2.0, "2000000000000"},
        {"1", 0.0000004, "0"},           {"1000000", 0.000001, "1"},
        {"-7", 1.4, "-10"},              {"2", 1e15, "2000000000000000"},
        {"3", 1e20, "300000000000000000000"},
        {"1", 2e13 + 0.5, "20000000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " x " + std::to_string(c.f));
        EXPECT_EQ(bigIntegerToString(multiBigIntegerWithDouble(big(c.x), c.f)), c.result);
    }
    // NaN compares false with every number, so a plain range test on the factor would not catch
    // it.
    EXPECT_TRUE(multiBigIntegerWithDouble(BigInteger(9), std::nan("")).isZero());
}

// In place, the same results, across the one-word edge both ways and for negative halves.
TEST(BigIntegerTest, ScalingInPlaceGivesWhatTheCopyGives) {
    // (2^64 - 1) * 1.15 is 21213755684765984357.25, which needs a second 64-bit word; halving that
    // result brings it back into one. Half up means towards plus infinity, also below zero: -1.5
    // gives -1, -0.5 gives 0 and -2.5 gives -2.
    const ScaleCase cases[] = {
        {"123456789012345", 1.15, "141975307364197"},
        {"18446744073709551615", 1.0, "18446744073709551615"},
        {"18446744073709551615", 1.15, "21213755684765984357"},
        {"21213755684765984357", 0.5, "10606877842382992179"},
        {"-3", 0.5, "-1"},
        {"-5", 0.1, "0"},
        {"-15", 0.1, "-1"},
        {"-25", 0.1, "-2"},
        {"0", 1.15, "0"},
        {"123", -1.0, "0"},
        {"3", 1e20, "300000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " x " + std::to_string(c.f));
        // Read again for each row, since the scaling overwrites its argument.
        BigInteger x = big(c.x);
        scaleBigIntegerWithDouble(x, c.f);
        EXPECT_EQ(bigIntegerToString(x), c.result);
        // The copying form is held to the same expected text, so the two forms cannot drift apart
        // unnoticed.
        EXPECT_EQ(bigIntegerToString(multiBigIntegerWithDouble(big(c.x), c.f)), c.result);
    }
}

struct RatioCase {
    const char* a;
    const char* b;
    double ratio;
};

// A zero divisor does not fail: the result is the limit with the sign of a, and 0 / 0 is 0.
// Ordinary quotients beyond the limit end there too, as 100000 / 1 does.
TEST(BigIntegerTest, RatioIsTheExactQuotientClampedTo16384) {
    const RatioCase cases[] = {
        {"1000", "3000", 1000.0 / 3000.0}, {"300", "1000", 0.3}, {"5", "5", 1.0},
        {"1", "2", 0.5},                   {"2", "1", 2.0},      {"0", "5", 0.0},
        {"0", "0", 0.0},                   {"5", "0", 16384.0},  {"-5", "0", -16384.0},
        {"-1", "4", -0.25},                {"1", "-4", -0.25},   {"100000", "1", 16384.0},
        {"-100000", "1", -16384.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_DOUBLE_EQ(bigIntegerDiv(big(c.a), big(c.b)), c.ratio);
    }
    EXPECT_DOUBLE_EQ(bigIntegerDiv(powerOfTen(300), powerOfTen(300) * 4), 0.25);
    // Numbers of this size lie far beyond the range of a double, about 1.8 * 10^308. Converting
    // each side first would give infinity over infinity, so the quotient has to come from the
    // integers.
    EXPECT_DOUBLE_EQ(bigIntegerDiv(powerOfTen(5000), powerOfTen(5001)), 0.1);
}

struct MoneyCase {
    BigInteger x;
    int d;
    std::string text;
};

// Below a million the number is written whole. After that each unit covers three more digits: M,
// B, T, then aa at 10^15, bb at 10^18 and so on to zz at 10^90, beyond which the whole part just
// grows. Decimals are cut, not rounded, so 123456789 reads 123.45M. More decimals than there are
// digits below the unit add nothing (1.234567M for d = 9), and a negative d counts as 0.
TEST(BigIntegerTest, MoneyTextShowsLeadingDigitsAndTheUnit) {
    const MoneyCase cases[] = {
        {big("0"), 2, "0"},
        {big("999999"), 2, "999999"},
        {big("1000000"), 2, "1.00M"},
        {big("1234567"), 2, "1.23M"},
        {big("1234567"), 1, "1.2M"},
        {big("1234567"), 0, "1M"},
        {big("123456789"), 2, "123.45M"},
        {big("1234567890"), 2, "1.23B"},
        {powerOfTen(12), 2, "1.00T"},
        {powerOfTen(15), 2, "1.00aa"},
        {powerOfTen(18) - 1, 2, "999.99aa"},
        {powerOfTen(18), 2, "1.00bb"},
        {powerOfTen(19) - 1, 2, "9.99bb"},
        {powerOfTen(19), 2, "10.00bb"},
        {powerOfTen(45), 2, "1.00kk"},
        {powerOfTen(90), 2, "1.00zz"},
        {powerOfTen(93), 2, "1000.00zz"},
        {powerOfTen(93), 0, "1000zz"},
        {powerOfTen(129), 2, "1" + std::string(39, '0') + ".00zz"},
        {big("-999999"), 2, "-999999"},
        {big("-1234567"), 2, "-1.23M"},
        {-powerOfTen(93), 1, "-1000.0zz"},
        {big("1234567"), 9, "1.234567M"},
        {big("1234567"), -1, "1M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bigIntegerToString(c.x) + " d=" + std::to_string(c.d));
        EXPECT_EQ(ConvertStringByUnit(c.x, c.d), c.text);
    }
    EXPECT_EQ(ConvertStringByUnit(big("1234567")), "1.23M");
}

// Long values whose shown digits sit well inside a digit and right at its edge (just below the
// next whole number, just above one) are all cut exactly.
TEST(BigIntegerTest, MoneyTextOfLongValuesCutsTheShownDigitsExactly) {
    std::string ninetyOne;
    for (int i = 0; i < 91; ++i) ninetyOne += static_cast<char>('1' + i % 9);
    // Rounding anywhere on the way would show here. 10^50 - 1 is 99.99... * 10^48, which rounded
    // would read 100.00ll. The last row is 999.9999995 * 10^66, which at six decimals would become
    // 1000.000000rr.
    const MoneyCase cases[] = {
        {big(ninetyOne), 0, "1zz"},
        {big(ninetyOne), 2, "1.23zz"},
        {-big(ninetyOne), 2, "-1.23zz"},
        {powerOfTen(50) - 1, 2, "99.99ll"},
        {powerOfTen(50) - 1, 0, "99ll"},
        {powerOfTen(49) * 2 + 1, 2, "20.00ll"},
        {-(powerOfTen(49) * 2 + 1), 0, "-20ll"},
        {big(std::string(40, '7')), 2, "7.77ii"},
        {big("999999999") * powerOfTen(60) + powerOfTen(59) * 5, 6, "999.999999rr"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(bigIntegerToString(c.x) + " d=" + std::to_string(c.d));
        EXPECT_EQ(ConvertStringByUnit(c.x, c.d), c.text);
    }
}

TEST(BigIntegerTest, MoneyTextOfHugeValuesKeepsAllDigitsBeyondTheLastUnit) {
    const BigInteger x = powerOfTen(5000) * 3 + 12345;
    const std::string text = ConvertStringByUnit(x, 2);
    // x has 5001 digits. The last 90 lie below zz, which leaves 4911 whole digits, then 3
    // characters for ".00" and 2 for the unit. The added 12345 is far too small to reach the two
    // decimals.
    EXPECT_EQ(text.size(), 5001u - 90u + 3u + 2u);
    EXPECT_EQ(text.substr(0, 2), "30");
    EXPECT_EQ(text.substr(text.size() - 5), ".00zz");
    const std::string negative = ConvertStringByUnit(-x, 2);
    EXPECT_EQ(negative, "-" + text);
    // Only 90 digits lie below the unit, so asking for 200 shows all 5001 of them, plus the sign,
    // the point and the two letters.
    EXPECT_EQ(ConvertStringByUnit(-x, 200).size(), 1u + 5001u + 1u + 2u);
}

}  // namespace
