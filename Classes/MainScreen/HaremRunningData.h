#pragma once
#include "GamePlayData/BigInteger.h"

// The running state of one harem lady, copied by value.
struct HaremRunningData {
    bool isHave = false;
    double intimacy = 0.0;
    int starNum = 1;               // 1 to 5
    BigInteger reproductionSpeed;  // morale a second at her star, doubled in a climax
    double reduceSpeed = 0.0;      // intimacy lost a second at her star
};
