#include <benchmark/benchmark.h>
#include <gmp.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "AllocationCounter.h"
#include "GamePlayData/BigInteger.h"

// Heap allocations made by C++ and by GMP, reported per call as "allocs".
namespace {

void* countingAllocate(size_t size) {
    countAllocation();
    return std::malloc(size);
}
void* countingReallocate(void* p, size_t, size_t size) {
    countAllocation();
    return std::realloc(p, size);
}
void countingFree(void* p, size_t) { std::free(p); }

const bool kGmpCounted = (mp_set_memory_functions(countingAllocate, countingReallocate, countingFree), true);

}  // namespace

namespace {

// A value of the given number of digits, led by 1234567... so every shown digit differs.
BigInteger valueOfDigits(int64_t digits) {
    std::string text;
    text.reserve(static_cast<size_t>(digits));
    for (int64_t i = 0; i < digits; ++i) text += static_cast<char>('1' + i % 9);
    return stringToBigInteger(text);
}

template <class Body>
void measure(benchmark::State& state, Body body) {
    const long before = g_allocations.load();
    for (auto _ : state) body();
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(g_allocations.load() - before),
                                                  benchmark::Counter::kAvgIterations);
}

void BM_ConvertStringByUnit_d0(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    measure(state, [&] { benchmark::DoNotOptimize(ConvertStringByUnit(x, 0)); });
}

void BM_ConvertStringByUnit_d2(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    measure(state, [&] { benchmark::DoNotOptimize(ConvertStringByUnit(x, 2)); });
}

// The baseline the money text is compared with: one full decimal conversion.
void BM_FullDecimalConversion(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    measure(state, [&] { benchmark::DoNotOptimize(bigIntegerToString(x)); });
}

// GMP's own decimal conversion into a buffer made beforehand: the money text's yardstick.
void BM_GmpGetStr(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    std::string buffer(mpz_sizeinbase(x.get_mpz_t(), 10) + 2, '\0');
    measure(state, [&] { benchmark::DoNotOptimize(mpz_get_str(buffer.data(), 10, x.get_mpz_t())); });
}

void BM_MultiBigIntegerWithDouble(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    measure(state, [&] { benchmark::DoNotOptimize(multiBigIntegerWithDouble(x, 1.15)); });
}

// The in-place scaling the tap uses; each pass starts again from the same value (the copy
// reuses the storage).
void BM_ScaleBigIntegerWithDouble(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    BigInteger y = x * 2;
    measure(state, [&] {
        y = x;
        scaleBigIntegerWithDouble(y, 1.15);
        benchmark::DoNotOptimize(y.get_mpz_t());
    });
}

// GMP's own multiply and divide for the same x 1.15, on storage made beforehand: the scaling's
// yardstick.
void BM_GmpMulDiv(benchmark::State& state) {
    const BigInteger x = valueOfDigits(state.range(0));
    BigInteger y = x * 2;
    measure(state, [&] {
        mpz_mul_ui(y.get_mpz_t(), x.get_mpz_t(), 1150000);
        benchmark::DoNotOptimize(mpz_fdiv_q_ui(y.get_mpz_t(), y.get_mpz_t(), 1000000));
    });
}

void BM_BigIntegerDiv(benchmark::State& state) {
    const BigInteger a = valueOfDigits(state.range(0));
    const BigInteger b = a * 3 + 7;
    measure(state, [&] { benchmark::DoNotOptimize(bigIntegerDiv(a, b)); });
}

void BM_StringToBigInteger(benchmark::State& state) {
    const std::string text = bigIntegerToString(valueOfDigits(state.range(0)));
    measure(state, [&] { benchmark::DoNotOptimize(stringToBigInteger(text)); });
}

void BM_StringToBigIntegerScientific(benchmark::State& state) {
    const std::string text = "1.2345e+" + std::to_string(state.range(0) - 1);
    measure(state, [&] { benchmark::DoNotOptimize(stringToBigInteger(text)); });
}

void digitSizes(benchmark::internal::Benchmark* b) {
    for (int64_t digits : {6, 15, 91, 1000, 100000}) b->Arg(digits);
}

void textSizes(benchmark::internal::Benchmark* b) {
    for (int64_t digits : {6, 15, 91, 1000, 10000}) b->Arg(digits);
}

}  // namespace

BENCHMARK(BM_ConvertStringByUnit_d0)->Apply(digitSizes);
BENCHMARK(BM_ConvertStringByUnit_d2)->Apply(digitSizes);
BENCHMARK(BM_FullDecimalConversion)->Apply(digitSizes);
BENCHMARK(BM_GmpGetStr)->Apply(digitSizes);
BENCHMARK(BM_MultiBigIntegerWithDouble)->Apply(digitSizes);
BENCHMARK(BM_ScaleBigIntegerWithDouble)->Apply(digitSizes);
BENCHMARK(BM_GmpMulDiv)->Apply(digitSizes);
BENCHMARK(BM_BigIntegerDiv)->Apply(digitSizes);
BENCHMARK(BM_StringToBigInteger)->Apply(textSizes);
BENCHMARK(BM_StringToBigIntegerScientific)->Apply(textSizes);
