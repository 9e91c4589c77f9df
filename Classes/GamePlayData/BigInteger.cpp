#include "GamePlayData/BigInteger.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

// Sets an initialised value from a 64-bit magnitude whatever the width of long.
void setUnsigned64(mpz_t value, unsigned long long v) {
    if constexpr (sizeof(unsigned long) >= sizeof(unsigned long long)) {
        mpz_set_ui(value, static_cast<unsigned long>(v));
    } else {
        mpz_import(value, 1, -1, sizeof(v), 0, 0, &v);
    }
}

}  // namespace

BigInteger::BigInteger(long long v) {
    mpz_init(value_);
    if (v >= std::numeric_limits<long>::min() && v <= std::numeric_limits<long>::max()) {
        mpz_set_si(value_, static_cast<long>(v));
        return;
    }
    const unsigned long long magnitude = v < 0 ? 0ULL - static_cast<unsigned long long>(v)
                                               : static_cast<unsigned long long>(v);
    setUnsigned64(value_, magnitude);
    if (v < 0) mpz_neg(value_, value_);
}

BigInteger::BigInteger(unsigned long long v) {
    mpz_init(value_);
    setUnsigned64(value_, v);
}

BigInteger BigInteger::adopt(mpz_t source) {
    BigInteger result;
    mpz_swap(result.value_, source);
    return result;
}

BigInteger BigInteger::abs() const {
    BigInteger result(*this);
    mpz_abs(result.value_, result.value_);
    return result;
}

bool BigInteger::fitsInt64() const {
    if constexpr (sizeof(long) >= sizeof(int64_t)) {
        return mpz_fits_slong_p(value_) != 0;
    } else {
        return mpz_sizeinbase(value_, 2) < 64;
    }
}

int64_t BigInteger::toInt64() const {
    if (!fitsInt64()) return sign() < 0 ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    if constexpr (sizeof(long) >= sizeof(int64_t)) {
        return mpz_get_si(value_);
    } else {
        uint64_t magnitude = 0;
        mpz_export(&magnitude, nullptr, -1, sizeof(magnitude), 0, 0, value_);
        return sign() < 0 ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    }
}

double BigInteger::toDouble() const {
    long exponent = 0;
    const double mantissa = mpz_get_d_2exp(&exponent, value_);
    return std::ldexp(mantissa, static_cast<int>(std::min<long>(exponent, 1 << 20)));
}

size_t BigInteger::digitCount() const {
    const size_t estimate = mpz_sizeinbase(value_, 10);
    if (estimate <= 1) return 1;
    // The estimate is exact or one too many; 10^(estimate-1) settles it.
    mpz_t bound;
    mpz_init(bound);
    mpz_ui_pow_ui(bound, 10, estimate - 1);
    const bool below = mpz_cmpabs(value_, bound) < 0;
    mpz_clear(bound);
    return below ? estimate - 1 : estimate;
}

std::string BigInteger::toString() const {
    // Room for the sign, every digit the estimate allows and the terminator GMP writes.
    std::string text(mpz_sizeinbase(value_, 10) + 2, '\0');
    mpz_get_str(text.data(), 10, value_);
    text.resize(std::strlen(text.c_str()));
    return text;
}

BigInteger& BigInteger::operator/=(const BigInteger& b) {
    if (!S2D_ASSERT(!b.isZero())) {
        mpz_set_ui(value_, 0);
        return *this;
    }
    mpz_fdiv_q(value_, value_, b.value_);
    return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& b) {
    if (!S2D_ASSERT(!b.isZero())) {
        mpz_set_ui(value_, 0);
        return *this;
    }
    mpz_fdiv_r(value_, value_, b.value_);
    return *this;
}

std::string bigIntegerToString(const BigInteger& x) { return x.toString(); }

// ---------------------------------------------------------------------------------------------
// Reading text

namespace {

// Longest digit string the reader builds from an exponent; beyond it the text is refused rather
// than filling memory.
constexpr size_t kMaxExpandedDigits = 1000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

BigInteger refuse(const std::string& text) {
    s2d::logWarning("stringToBigInteger: not a number \"%.40s\"", text.c_str());
    return BigInteger();
}

// Game-sized amounts: up to this many digits are read 16 at a time into machine words (eight
// digits per step with word arithmetic), which beats the general conversion below that size.
constexpr size_t kShortDigits = 192;
constexpr size_t kDigitsPerChunk = 16;
constexpr uint64_t kChunkScale = 10000000000000000ULL;  // 10^16

uint64_t loadWord(const char* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof(word));
    return word;
}

// True when all eight bytes of the word are ASCII digits.
bool allDigits(uint64_t word) {
    return ((word & 0xF0F0F0F0F0F0F0F0ULL) | (((word + 0x0606060606060606ULL) & 0xF0F0F0F0F0F0F0F0ULL) >> 4)) ==
           0x3333333333333333ULL;
}

// The value of eight ASCII digits, most significant first (little-endian load).
uint32_t eightDigits(uint64_t word) {
    word -= 0x3030303030303030ULL;
    word = (word * 10) + (word >> 8);
    word = (((word & 0x000000FF000000FFULL) * (100 + (1000000ULL << 32))) +
            (((word >> 16) & 0x000000FF000000FFULL) * (1 + (10000ULL << 32)))) >> 32;
    return static_cast<uint32_t>(word);
}

uint64_t fewDigits(const char* p, size_t count) {
    uint64_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value * 10 + static_cast<uint64_t>(p[i] - '0');
    return value;
}

void shortDigitsToLimbs(mpz_ptr out, std::string_view head, std::string_view tail, size_t zeros, bool negative) {
    char digits[kShortDigits];
    if (!head.empty()) std::memcpy(digits, head.data(), head.size());
    if (!tail.empty()) std::memcpy(digits + head.size(), tail.data(), tail.size());
    std::memset(digits + head.size() + tail.size(), '0', zeros);
    const size_t count = head.size() + tail.size() + zeros;

    constexpr mp_size_t kLimbs = kShortDigits / kDigitsPerChunk + 2;
    mp_limb_t limbs[kLimbs];
    const size_t first = count % kDigitsPerChunk == 0 ? kDigitsPerChunk : count % kDigitsPerChunk;
    limbs[0] = fewDigits(digits, first);
    mp_size_t used = limbs[0] != 0 ? 1 : 0;
    for (size_t pos = first; pos < count; pos += kDigitsPerChunk) {
        const uint64_t chunk = static_cast<uint64_t>(eightDigits(loadWord(digits + pos))) * 100000000ULL +
                               eightDigits(loadWord(digits + pos + 8));
        mp_limb_t carry = used > 0 ? mpn_mul_1(limbs, limbs, used, kChunkScale) : 0;
        if (used == 0) {
            limbs[0] = chunk;
            used = chunk != 0 ? 1 : 0;
            continue;
        }
        carry += mpn_add_1(limbs, limbs, used, chunk);
        if (carry != 0) limbs[used++] = carry;
    }

    mp_limb_t* target = mpz_limbs_write(out, used > 0 ? used : 1);
    std::memcpy(target, limbs, static_cast<size_t>(used) * sizeof(mp_limb_t));
    mpz_limbs_finish(out, negative ? -used : used);
}

// Length of the run of ASCII digits at the start of text.
size_t digitRun(std::string_view text) {
    size_t pos = 0;
    while (pos + 8 <= text.size() && allDigits(loadWord(text.data() + pos))) pos += 8;
    while (pos < text.size() && isDigit(text[pos])) ++pos;
    return pos;
}

// Reads the decimal digits of head, then tail, then `zeros` zeros straight into limbs; all
// characters are known to be digits.
BigInteger fromDigits(std::string_view head, std::string_view tail, size_t zeros, bool negative) {
    while (!head.empty() && head.front() == '0') head.remove_prefix(1);
    if (head.empty()) {
        while (!tail.empty() && tail.front() == '0') tail.remove_prefix(1);
    }
    BigInteger result;
    const size_t count = head.size() + tail.size() + zeros;
    if (head.empty() && tail.empty()) return result;
    if (count <= kShortDigits) {
        shortDigitsToLimbs(result.get_mpz_t(), head, tail, zeros, negative);
        return result;
    }

    constexpr size_t kStackDigits = 1024;
    unsigned char stackValues[kStackDigits];
    std::vector<unsigned char> heapValues;
    unsigned char* values = stackValues;
    if (count > kStackDigits) {
        heapValues.resize(count);
        values = heapValues.data();
    }
    unsigned char* out = values;
    for (char c : head) *out++ = static_cast<unsigned char>(c - '0');
    for (char c : tail) *out++ = static_cast<unsigned char>(c - '0');
    std::memset(out, 0, zeros);

    // About 19.3 decimal digits per 64-bit limb, and one more limb as the conversion asks.
    const mp_size_t room = static_cast<mp_size_t>(count * 1000 / (GMP_NUMB_BITS * 301) + 2);
    mp_limb_t* limbs = mpz_limbs_write(result.get_mpz_t(), room);
    const mp_size_t used = mpn_set_str(limbs, values, count, 10);
    mpz_limbs_finish(result.get_mpz_t(), negative ? -used : used);
    return result;
}

}  // namespace

BigInteger stringToBigInteger(const std::string& text) {
    std::string_view t(text);
    while (!t.empty() && isBlank(t.front())) t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back())) t.remove_suffix(1);

    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }

    size_t pos = digitRun(t);
    const std::string_view integerPart = t.substr(0, pos);
    std::string_view fraction;
    if (pos < t.size() && t[pos] == '.') {
        const size_t start = ++pos;
        pos += digitRun(t.substr(pos));
        fraction = t.substr(start, pos - start);
    }
    if (integerPart.empty() && fraction.empty()) return refuse(text);

    if (pos == t.size()) {
        // Plain integer or decimal: the fraction is dropped.
        return fromDigits(integerPart, {}, 0, negative);
    }

    if (t[pos] != 'e' && t[pos] != 'E') return refuse(text);
    ++pos;
    bool negativeExponent = false;
    if (pos < t.size() && (t[pos] == '+' || t[pos] == '-')) {
        negativeExponent = t[pos] == '-';
        ++pos;
    }
    const size_t exponentStart = pos;
    size_t exponent = 0;
    while (pos < t.size() && isDigit(t[pos])) {
        exponent = std::min(exponent * 10 + static_cast<size_t>(t[pos] - '0'), kMaxExpandedDigits + 1);
        ++pos;
    }
    if (pos == exponentStart || pos != t.size()) return refuse(text);

    if (negativeExponent) {
        // Moving the point left truncates toward zero.
        const size_t kept = integerPart.size() > exponent ? integerPart.size() - exponent : 0;
        return fromDigits(integerPart.substr(0, kept), {}, 0, negative);
    }
    if (integerPart.size() + exponent > kMaxExpandedDigits) return refuse(text);
    const std::string_view shifted = fraction.substr(0, std::min(exponent, fraction.size()));
    return fromDigits(integerPart, shifted, exponent - shifted.size(), negative);
}

// ---------------------------------------------------------------------------------------------
// Scaling and ratio

namespace {

constexpr unsigned long kMillion = 1000000;
constexpr unsigned long kHalfMillion = 500000;

}  // namespace

namespace {

// Scales a one-limb magnitude with 128-bit arithmetic; false when the factor or the result does
// not fit, for the general path to take.
bool scaleOneLimb(mpz_ptr value, unsigned long long factor) {
    if constexpr (GMP_NUMB_BITS != 64 || sizeof(unsigned long) < sizeof(uint64_t)) {
        return false;
    } else {
        const mp_size_t size = value->_mp_size;
        if (size != 1 && size != -1) return false;
        const unsigned __int128 product = static_cast<unsigned __int128>(value->_mp_d[0]) * factor;
        unsigned __int128 quotient = product / kMillion;
        const unsigned long long remainder = static_cast<unsigned long long>(product % kMillion);
        // Half up toward plus infinity: a negative value's magnitude rounds up only past the half.
        if (size > 0 ? remainder >= kHalfMillion : remainder > kHalfMillion) ++quotient;
        if (quotient >> 64 != 0) return false;
        const auto limb = static_cast<mp_limb_t>(quotient);
        value->_mp_d[0] = limb;
        value->_mp_size = limb == 0 ? 0 : size;
        return true;
    }
}

}  // namespace

void scaleBigIntegerWithDouble(BigInteger& x, double f) {
    mpz_ptr value = x.get_mpz_t();
    if (!(f > 0.0) || !std::isfinite(f)) {
        mpz_set_ui(value, 0);
        return;
    }
    const double scaled = std::round(f * 1e6);
    if (scaled <= 0.0) {
        mpz_set_ui(value, 0);
        return;
    }
    const bool wordFactor = scaled < 18446744073709551616.0 && sizeof(unsigned long) >= sizeof(uint64_t);
    if (wordFactor && scaleOneLimb(value, static_cast<unsigned long long>(scaled))) return;
    if (wordFactor) {
        mpz_mul_ui(value, value, static_cast<unsigned long>(scaled));
    } else {
        // f x 10^6 no longer fits a double's integers: build it from f's whole part and fraction.
        const double whole = std::trunc(f);
        mpz_t factor;
        mpz_init_set_d(factor, whole);
        mpz_mul_ui(factor, factor, kMillion);
        mpz_add_ui(factor, factor, static_cast<unsigned long>(std::round((f - whole) * 1e6)));
        mpz_mul(value, value, factor);
        mpz_clear(factor);
    }
    const unsigned long remainder = mpz_fdiv_q_ui(value, value, kMillion);
    if (remainder >= kHalfMillion) mpz_add_ui(value, value, 1);
}

BigInteger multiBigIntegerWithDouble(const BigInteger& x, double f) {
    BigInteger result(x);
    scaleBigIntegerWithDouble(result, f);
    return result;
}

double bigIntegerDiv(const BigInteger& a, const BigInteger& b) {
    constexpr double kLimit = 16384.0;
    if (b.isZero()) return a.isZero() ? 0.0 : (a.isNegative() ? -kLimit : kLimit);
    if (a.isZero()) return 0.0;
    long ea = 0;
    long eb = 0;
    const double ma = mpz_get_d_2exp(&ea, a.get_mpz_t());
    const double mb = mpz_get_d_2exp(&eb, b.get_mpz_t());
    const long shift = ea - eb;
    // |ma / mb| lies in (0.5, 2): a shift beyond the clamp's range decides the result alone.
    if (shift > 16) return (ma / mb) < 0 ? -kLimit : kLimit;
    if (shift < -1100) return (ma / mb) < 0 ? -0.0 : 0.0;
    const double ratio = std::ldexp(ma / mb, static_cast<int>(shift));
    return std::clamp(ratio, -kLimit, kLimit);
}

// ---------------------------------------------------------------------------------------------
// Money text

namespace {

constexpr size_t kFullTextDigits = 6;
constexpr size_t kMaxUnitIndex = 30;
// Powers of ten up to this exponent are kept for finding the leading digits without a full
// decimal conversion; it covers every amount whose shown digits fit 64 bits.
constexpr size_t kMaxTablePower = 128;
constexpr size_t kMaxLeadingDigits = 19;
static_assert(GMP_NUMB_BITS >= 64, "the money text reads values of up to 19 digits from one limb");

const std::array<mpz_t, kMaxTablePower + 1>& powersOfTen() {
    static const auto table = [] {
        std::array<mpz_t, kMaxTablePower + 1> powers;
        for (size_t i = 0; i <= kMaxTablePower; ++i) {
            mpz_init(powers[i]);
            mpz_ui_pow_ui(powers[i], 10, i);
        }
        return powers;
    }();
    return table;
}

// Up to this many shown digits are estimated in doubles: |x| and 10^k each lose under 2^-52 of
// themselves and the division 2^-53, so the estimate is off by under 1e-6 and its whole part is
// exact unless it lies that close to a whole number.
constexpr size_t kMaxEstimatedDigits = 9;
constexpr double kEstimateMargin = 1e-6;

// The same powers as doubles (truncated as mpz_get_d truncates).
const std::array<double, kMaxTablePower + 1>& powersOfTenAsDoubles() {
    static const auto table = [] {
        std::array<double, kMaxTablePower + 1> powers;
        for (size_t i = 0; i <= kMaxTablePower; ++i) powers[i] = mpz_get_d(powersOfTen()[i]);
        return powers;
    }();
    return table;
}

void appendUnit(std::string& out, size_t e) {
    switch (e) {
        case 0:
        case 1: return;
        case 2: out += 'M'; return;
        case 3: out += 'B'; return;
        case 4: out += 'T'; return;
        default: {
            const char letter = static_cast<char>('a' + (e - 5));
            out += letter;
            out += letter;
        }
    }
}

struct MoneyShape {
    size_t e;           // groups of three digits left out
    size_t head;        // digits before the point
    size_t pointDigits; // digits after the point
};

MoneyShape shapeFor(size_t n, int d) {
    const size_t e = std::min((n - 1) / 3, kMaxUnitIndex);
    const size_t head = n - 3 * e;
    const size_t wanted = d > 0 ? static_cast<size_t>(d) : 0;
    return {e, head, std::min(wanted, n - head)};
}

// Lays out the money text from the leading digits of the magnitude (at least head + pointDigits
// of them) into `out`.
void composeMoney(std::string& out, bool negative, std::string_view leading, const MoneyShape& shape) {
    out.clear();
    if (negative) out += '-';
    out.append(leading.substr(0, shape.head));
    if (shape.pointDigits > 0) {
        out += '.';
        out.append(leading.substr(shape.head, shape.pointDigits));
    }
    appendUnit(out, shape.e);
}

// Full conversion: used for the values whose shown digits exceed 64 bits.
std::string moneyFromFullText(const BigInteger& x, int d) {
    std::string text = x.toString();
    const size_t sign = x.isNegative() ? 1 : 0;
    const size_t n = text.size() - sign;
    if (n <= kFullTextDigits) return text;
    const MoneyShape shape = shapeFor(n, d);
    // Rewritten in place: sign and head already stand where they belong, the point digits move
    // one to the right, so no second copy of a long text is made.
    const size_t point = shape.pointDigits > 0 ? 1 : 0;
    const size_t kept = sign + shape.head + point + shape.pointDigits;
    if (kept > text.size()) text.resize(kept);
    char* p = text.data();
    std::memmove(p + sign + shape.head + point, p + sign + shape.head, shape.pointDigits);
    if (point) p[sign + shape.head] = '.';
    text.resize(kept);
    appendUnit(text, shape.e);
    return text;
}

}  // namespace

std::string ConvertStringByUnit(const BigInteger& x, int d) {
    mpz_srcptr value = x.get_mpz_t();
    const bool negative = x.isNegative();
    const size_t estimate = mpz_sizeinbase(value, 10);

    if (estimate <= kMaxLeadingDigits) {
        // Small enough for one limb's worth of digits: convert on the stack.
        char buffer[kMaxLeadingDigits + 3];
        char* end = buffer;
        if (negative) *end++ = '-';
        const mp_limb_t magnitude = value->_mp_size == 0 ? 0 : value->_mp_d[0];
        end = std::to_chars(end, buffer + sizeof(buffer), static_cast<unsigned long long>(magnitude)).ptr;
        const std::string_view digits(buffer + (negative ? 1 : 0), static_cast<size_t>(end - buffer) - (negative ? 1 : 0));
        std::string out;
        if (digits.size() <= kFullTextDigits) {
            out.assign(buffer, end);
            return out;
        }
        composeMoney(out, negative, digits, shapeFor(digits.size(), d));
        return out;
    }
    if (estimate > kMaxTablePower) return moneyFromFullText(x, d);

    const auto& powers = powersOfTen();
    const size_t n = mpz_cmpabs(value, powers[estimate - 1]) < 0 ? estimate - 1 : estimate;
    const MoneyShape shape = shapeFor(n, d);
    const size_t shown = shape.head + shape.pointDigits;
    if (shown > kMaxLeadingDigits) return moneyFromFullText(x, d);

    char buffer[kMaxLeadingDigits + 1];
    std::string out;
    // The shown digits are |x| / 10^(n - shown); few of them come from doubles when the
    // estimate is clear of a digit boundary.
    if (shown <= kMaxEstimatedDigits) {
        const double estimate = std::fabs(mpz_get_d(value)) / powersOfTenAsDoubles()[n - shown];
        const double whole = std::floor(estimate);
        if (estimate - whole > kEstimateMargin && whole + 1.0 - estimate > kEstimateMargin) {
            const auto written = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<unsigned long long>(whole));
            composeMoney(out, negative, std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), shape);
            return out;
        }
    }
    // Else the division runs on stack limbs.
    mpz_srcptr divisor = powers[n - shown];
    const mp_size_t nn = std::abs(value->_mp_size);
    const mp_size_t dn = std::abs(divisor->_mp_size);
    constexpr mp_size_t kMaxLimbs = (kMaxTablePower * 3322 / 1000) / GMP_NUMB_BITS + 2;
    mp_limb_t quotient[kMaxLimbs + 1];
    mp_limb_t remainder[kMaxLimbs + 1];
    mpn_tdiv_qr(quotient, remainder, 0, value->_mp_d, nn, divisor->_mp_d, dn);

    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), static_cast<unsigned long long>(quotient[0]));
    composeMoney(out, negative, std::string_view(buffer, static_cast<size_t>(written.ptr - buffer)), shape);
    return out;
}

std::string ConvertStringByUnit(const BigInteger& x) { return ConvertStringByUnit(x, 2); }
