/*
 * Does exact growth arithmetic on GMP integers and builds or splits short texts, all without
 * shared state; joinInts converts its numbers and leaves the separators to join.
 */
#include "gamedata/Numbers.h"

#include <cstdio>

namespace gamedata {

mpz_class geometric(const mpz_class& base, unsigned long num, unsigned long den, unsigned long n) {
    mpz_class numerator;
    mpz_class denominator;
    mpz_ui_pow_ui(numerator.get_mpz_t(), num, n);
    mpz_ui_pow_ui(denominator.get_mpz_t(), den, n);
    mpz_class product = base * numerator;
    mpz_class result;
    // Dividing once, after both powers are complete, keeps the floor exact: base 5 at 3/2 with n =
    // 3 gives 135 / 8 = 16, while rounding down at each step would give 7, 10, 15. den must not be
    // zero.
    mpz_fdiv_q(result.get_mpz_t(), product.get_mpz_t(), denominator.get_mpz_t());
    return result;
}

std::string geometricText(const mpz_class& base, unsigned long num, unsigned long den, unsigned long n) {
    return geometric(base, num, den, n).get_str();
}

std::string fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string join(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += pieces[i];
    }
    return text;
}

std::string joinInts(const std::vector<int>& values, const std::string& separator) {
    std::vector<std::string> pieces;
    pieces.reserve(values.size());
    for (int v : values) {
        pieces.push_back(std::to_string(v));
    }
    return join(pieces, separator);
}

std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::string current;
    for (char c : text) {
        if (c == separator) {
            pieces.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // Pushed without a test, so there is one piece more than there are separators: "a,,b" split at
    // ',' gives three pieces, and empty text gives one empty piece.
    pieces.push_back(current);
    return pieces;
}

}  // namespace gamedata
