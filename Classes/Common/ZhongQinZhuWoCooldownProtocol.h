#pragma once
#include <vector>

// The minute-per-tap skill: cooldowns and active times per minister index.
class ZhongQinZhuWoCooldownProtocol {
public:
    virtual ~ZhongQinZhuWoCooldownProtocol() = default;
    virtual void onZhongQinZhuWoCooldownUpdate(std::vector<long long>& cooldowns) = 0;
    virtual void onZhongQinZhuWoCooldowndownFinished(int index) = 0;
    virtual void onZhongQinZhuWoSkillUpdate(std::vector<long long>& activeTimes) = 0;
    virtual void onZhongQinZhuWoSkillFinished(int index) = 0;
};
