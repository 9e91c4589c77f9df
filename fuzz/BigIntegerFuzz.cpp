// Big numbers read from text (archive values, game data) and written with their unit.
#include "FuzzSupport.h"
#include "GamePlayData/BigInteger.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Archive values are short; longer texts only cost time.
    if (size > 4096) return 0;
    const BigInteger value = stringToBigInteger(fuzz::textOf(data, size));
    ConvertStringByUnit(value);
    for (int digits = -1; digits <= 3; ++digits) ConvertStringByUnit(value, digits);
    ConvertStringByUnit(value * value);
    ConvertStringByUnit(BigInteger(0) - value);
    return 0;
}
