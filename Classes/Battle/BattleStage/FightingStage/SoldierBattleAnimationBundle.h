#pragma once
#include <string>

// The animation keys of one battle-unit look; an empty key means no animation of that kind.
struct SoldierBattleAnimationBundle {
    std::string attack1;
    std::string attack2;
    std::string charge;
    std::string hurt;
    std::string dead;
    std::string idle;
    std::string pose;
};
