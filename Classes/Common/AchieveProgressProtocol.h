/*
 * Reports a finished AchievementType to a listener that cannot be deleted through it.
 */
#pragma once
#include "Common/GameTypes.h"

class AchieveProgressProtocol {
public:
    virtual void onAchieveSuccess(AchievementType type) = 0;

protected:
    ~AchieveProgressProtocol() = default;
};
