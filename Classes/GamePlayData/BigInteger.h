#pragma once
#include <gmp.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>

// Signed arbitrary-precision integer: every amount of the game (coins, diamonds, prestige,
// costs, yields, hit points). A value type; copy it freely. Division rounds toward negative
// infinity and the remainder takes the sign of the divisor.
class BigInteger {
public:
    BigInteger() noexcept { mpz_init(value_); }
    BigInteger(int v) { mpz_init_set_si(value_, v); }
    BigInteger(long v) { mpz_init_set_si(value_, v); }
    BigInteger(long long v);
    BigInteger(unsigned int v) { mpz_init_set_ui(value_, v); }
    BigInteger(unsigned long v) { mpz_init_set_ui(value_, v); }
    BigInteger(unsigned long long v);
    // Takes over an initialised GMP value; the source is left as zero.
    static BigInteger adopt(mpz_t source);

    BigInteger(const BigInteger& other) { mpz_init_set(value_, other.value_); }
    BigInteger(BigInteger&& other) noexcept {
        mpz_init(value_);
        mpz_swap(value_, other.value_);
    }
    BigInteger& operator=(const BigInteger& other) {
        if (this != &other) mpz_set(value_, other.value_);
        return *this;
    }
    BigInteger& operator=(BigInteger&& other) noexcept {
        mpz_swap(value_, other.value_);
        return *this;
    }
    ~BigInteger() { mpz_clear(value_); }

    // -1, 0 or 1.
    int sign() const { return mpz_sgn(value_); }
    bool isZero() const { return sign() == 0; }
    bool isNegative() const { return sign() < 0; }
    BigInteger abs() const;

    // Whether the value fits a 64-bit signed integer, and the value clamped into that range.
    bool fitsInt64() const;
    int64_t toInt64() const;
    // Nearest double (truncated mantissa); infinity beyond the double range.
    double toDouble() const;
    // Number of decimal digits of the magnitude; 1 for zero.
    size_t digitCount() const;
    // Decimal text: optional "-" then the digits, "0" for zero.
    std::string toString() const;

    BigInteger& operator+=(const BigInteger& b) {
        mpz_add(value_, value_, b.value_);
        return *this;
    }
    BigInteger& operator-=(const BigInteger& b) {
        mpz_sub(value_, value_, b.value_);
        return *this;
    }
    BigInteger& operator*=(const BigInteger& b) {
        mpz_mul(value_, value_, b.value_);
        return *this;
    }
    // Division by zero is a failed hard check; where it does not stop, the result is 0.
    BigInteger& operator/=(const BigInteger& b);
    BigInteger& operator%=(const BigInteger& b);
    BigInteger& operator++() { return *this += 1; }
    BigInteger& operator--() { return *this -= 1; }

    friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
    friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
    friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
    friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
    friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }
    friend BigInteger operator-(BigInteger a) {
        mpz_neg(a.value_, a.value_);
        return a;
    }

    friend bool operator==(const BigInteger& a, const BigInteger& b) { return mpz_cmp(a.value_, b.value_) == 0; }
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
        return mpz_cmp(a.value_, b.value_) <=> 0;
    }
    // Comparisons with plain integers make no temporary.
    template <std::integral T>
    friend bool operator==(const BigInteger& a, T b) { return compareWith(a, b) == 0; }
    template <std::integral T>
    friend std::strong_ordering operator<=>(const BigInteger& a, T b) { return compareWith(a, b) <=> 0; }

    mpz_srcptr get_mpz_t() const { return value_; }
    mpz_ptr get_mpz_t() { return value_; }

private:
    template <std::integral T>
    static int compareWith(const BigInteger& a, T b) {
        if constexpr (std::is_signed_v<T> && sizeof(T) <= sizeof(long)) {
            return mpz_cmp_si(a.value_, static_cast<long>(b));
        } else if constexpr (std::is_unsigned_v<T> && sizeof(T) <= sizeof(unsigned long)) {
            return mpz_cmp_ui(a.value_, static_cast<unsigned long>(b));
        } else {
            return mpz_cmp(a.value_, BigInteger(b).value_);
        }
    }

    mpz_t value_;
};

// Decimal text of x: optional "-" then the digits of the magnitude, "0" for zero.
std::string bigIntegerToString(const BigInteger& x);

// Reads decimal text: plain integers, a decimal fraction (dropped, never rounded) and
// scientific notation ("1.2345e+10"; fraction digits beyond the exponent are dropped).
// Any other text gives 0 and a log line.
BigInteger stringToBigInteger(const std::string& text);

// x scaled by f kept to six decimals, rounded half up. A factor that is not above 0 gives 0.
BigInteger multiBigIntegerWithDouble(const BigInteger& x, double f);
// The same scaling in place. A value of one machine word whose result fits one word keeps its
// storage (no allocation): every game-sized amount.
void scaleBigIntegerWithDouble(BigInteger& x, double f);

// a / b as a real number, clamped in magnitude to 16384; (a, 0) gives +-16384 by the sign of a,
// (0, 0) gives 0.
double bigIntegerDiv(const BigInteger& a, const BigInteger& b);

// Short money text: up to six digits in full, beyond that the leading one to three digits,
// d digits after the point (cut, not rounded) and the unit ("M", "B", "T", "aa" .. "zz").
std::string ConvertStringByUnit(const BigInteger& x, int d);
std::string ConvertStringByUnit(const BigInteger& x);
