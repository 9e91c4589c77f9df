#pragma once
#include "GamePlayData/BigInteger.h"

// What the special-item notice shows: kind 1 awakening pills, 2 tokens, and the amount.
struct SpecialNoteData {
    int kind = 0;
    BigInteger amount;
};
