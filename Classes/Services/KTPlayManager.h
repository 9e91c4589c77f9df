#pragma once
#include <functional>
#include <string>
#include <vector>

#include "s2d/Node.h"

// One reward the community kit would hand out.
struct KTRewardItemC {
    std::string name;
    std::string typeId;
    long long value = 0;
};

// The place of the community kit. On this platform every operation does nothing and the kit
// reports itself off.
class KTPlayManager : public s2d::Node {
public:
    using RewardCallback = std::function<void(const std::vector<KTRewardItemC>& rewards)>;

    static KTPlayManager* getInstance();

    void onAppLaunched() {}
    bool isKTPlayEnabled() const { return false; }
    void showKTPlay() {}
    void showRedemptionView() {}
    void setRewardAndExchangeCallback(RewardCallback) {}
    void onRewardsRecevied(const std::vector<KTRewardItemC>&) {}
    void tryToShowInterstitialNotification(const std::string&) {}

    std::string getTypeName() const override { return "KTPlayManager"; }

private:
    KTPlayManager() = default;
    RewardCallback rewardCallback_;  // never set here
};

// Where the community kit's rewards would arrive.
void dispatchRewards(KTRewardItemC* items, int count);
