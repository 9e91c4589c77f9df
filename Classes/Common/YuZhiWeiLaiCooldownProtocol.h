#pragma once
#include <vector>

// The instant-output skill: cooldowns per minister index.
class YuZhiWeiLaiCooldownProtocol {
public:
    virtual ~YuZhiWeiLaiCooldownProtocol() = default;
    virtual void onYuZhiWeiLaiCooldownUpdate(std::vector<long long>& cooldowns) = 0;
    virtual void onYuZhiWeiLaiCooldowndownFinished(int index) = 0;
};
