#pragma once
#include <vector>

// The ten-fold tap skill: cooldowns and active times per minister index.
class WuHuangWanSuiCooldownProtocol {
public:
    virtual ~WuHuangWanSuiCooldownProtocol() = default;
    virtual void onWuHuangWanSuiCooldownUpdate(std::vector<long long>& cooldowns) = 0;
    virtual void onWuHuangWanSuiCooldownFinished(int index) = 0;
    virtual void onWuHuangWanSuiSkillUpdate(std::vector<long long>& activeTimes) = 0;
    virtual void onWuHuangWanSuiSkillFinished(int index) = 0;
};
