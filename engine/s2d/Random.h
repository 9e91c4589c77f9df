#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <vector>

namespace s2d {

// Where draws come from: one value in [0, 1) per call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double nextUnit() = 0;
};

// Mersenne twister; the production source.
class SeededRandomSource : public RandomSource {
public:
    explicit SeededRandomSource(uint32_t seed) : engine_(seed) {}
    double nextUnit() override;

private:
    std::mt19937 engine_;
};

// Answers the queued values in order, then `fallback` once they run out. Values are clamped to [0, 1).
class ScriptedRandomSource : public RandomSource {
public:
    explicit ScriptedRandomSource(std::vector<double> values = {}, double fallback = 0.0);
    void push(double value) { values_.push_back(value); }
    size_t remaining() const { return values_.size(); }
    double nextUnit() override;

private:
    std::deque<double> values_;
    double fallback_;
};

// The one random service every draw of the game goes through.
class Random {
public:
    static Random* getInstance();

    void seed(uint32_t seed);
    void setSource(std::shared_ptr<RandomSource> source);
    std::shared_ptr<RandomSource> source() const { return source_; }

    double unit();        // [0, 1)
    double unitClosed();  // [0, 1], as rand() / RAND_MAX
    int intInRange(int low, int high);  // inclusive; low when high < low
    int rand();           // 0 .. RAND_MAX
    long lrand48();       // 0 .. 2^31 - 1

    template <class T>
    void shuffle(std::vector<T>& values) {
        for (size_t i = values.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(unit() * static_cast<double>(i));
            std::swap(values[i - 1], values[j < i ? j : i - 1]);
        }
    }

private:
    Random();
    std::shared_ptr<RandomSource> source_;
};

// Installs a source for a scope and restores the previous one after.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::shared_ptr<RandomSource> source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    std::shared_ptr<RandomSource> previous_;
};

}  // namespace s2d
