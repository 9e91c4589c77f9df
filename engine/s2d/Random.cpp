/*
 * Supplies random numbers through one replaceable source. Integers and the C-style calls are all
 * derived from the source's unit value, so seeding or scripting that source determines every
 * result. A scoped source swaps itself in and puts the previous one back when it ends.
 */
#include "s2d/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace s2d {

double SeededRandomSource::nextUnit() {
    // 53 random bits make every double in [0, 1) reachable at its spacing.
    const uint64_t high = engine_() >> 5;
    // Two draws make one number: 27 high bits and 26 low bits. The largest, 2^53 - 1, scaled by
    // 2^-53 stays below 1.
    const uint64_t low = engine_() >> 6;
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
}

ScriptedRandomSource::ScriptedRandomSource(std::vector<double> values, double fallback)
    : values_(values.begin(), values.end()), fallback_(fallback) {}

double ScriptedRandomSource::nextUnit() {
    double v = fallback_;
    if (!values_.empty()) {
        v = values_.front();
        values_.pop_front();
    }
    // Written as a negation so that NaN gives 0 as well as negative values. A scripted 1.0 becomes
    // the largest double below 1.
    if (!(v >= 0.0)) return 0.0;
    return std::min(v, std::nextafter(1.0, 0.0));
}

Random* Random::getInstance() {
    static Random instance;
    return &instance;
}

Random::Random() : source_(std::make_shared<SeededRandomSource>(5489u)) {}

void Random::seed(uint32_t seed) { source_ = std::make_shared<SeededRandomSource>(seed); }

void Random::setSource(std::shared_ptr<RandomSource> source) {
    // A null source is ignored, so unit() can rely on having one.
    if (source) source_ = std::move(source);
}

double Random::unit() { return source_->nextUnit(); }

double Random::unitClosed() { return static_cast<double>(rand()) / static_cast<double>(RAND_MAX); }

int Random::intInRange(int low, int high) {
    // An empty or single-value range returns without using up a draw.
    if (high <= low) return low;
    // Computed in double because the span of a wide range overflows int. For 3 to 5 the span is 3,
    // and a unit of 0.5 gives offset 1 and result 4.
    const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    const long long offset = static_cast<long long>(unit() * span);
    return static_cast<int>(std::min<long long>(low + offset, high));
}

int Random::rand() {
    // unit() < 1, so the product stays below RAND_MAX + 1.
    return static_cast<int>(unit() * (static_cast<double>(RAND_MAX) + 1.0));
}

long Random::lrand48() { return static_cast<long>(unit() * 2147483648.0); }

ScopedRandomSource::ScopedRandomSource(std::shared_ptr<RandomSource> source)
    : previous_(Random::getInstance()->source()) {
    Random::getInstance()->setSource(std::move(source));
}

// Nested scopes must end in reverse order, or an older source comes back too early.
ScopedRandomSource::~ScopedRandomSource() { Random::getInstance()->setSource(previous_); }

}  // namespace s2d
