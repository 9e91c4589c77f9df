#pragma once
#include <gmpxx.h>

#include <string>
#include <vector>

namespace gamedata {

// floor(base × (num / den)^n), exact: the progressions are integer arithmetic so the packaged
// numbers never depend on the platform's floating point.
mpz_class geometric(const mpz_class& base, unsigned long num, unsigned long den, unsigned long n);
std::string geometricText(const mpz_class& base, unsigned long num, unsigned long den, unsigned long n);

// A real with a fixed number of decimals ("0.125"), for list pieces and positions.
std::string fixed(double value, int decimals);

// Joins texts with a separator ("1-2-3").
std::string join(const std::vector<std::string>& pieces, const std::string& separator);
std::string joinInts(const std::vector<int>& values, const std::string& separator);

// Splits at a separator, keeping empty pieces (the tab-separated sources need them).
std::vector<std::string> splitKeepingEmpty(const std::string& text, char separator);

}  // namespace gamedata
