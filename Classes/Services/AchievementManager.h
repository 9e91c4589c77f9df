#pragma once
#include <array>

#include "Common/AchieveProgressProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"

// The achievement counters. Stand-in until the task screens are built: it counts in memory;
// the targets, rewards and the archive come with the achievements.
class AchievementManager {
public:
    static constexpr int kKinds = 7;

    static AchievementManager* getInstance();

    void loadDataFromGamePlay();
    bool isLoaded() const { return loaded_; }
    void setCurrentKowTowNum(const BigInteger& n) { add(eAchievement_Kowtows, n); }
    void setCurrentGetCoinsNum(const BigInteger& n) { add(eAchievement_CoinsGot, n); }
    void setCurrentOccupyCityNum(const BigInteger& n) { add(eAchievement_CitiesOccupied, n); }
    void setCurrentUpgradeSoldierNum(const BigInteger& n) { add(eAchievement_SoldierUpgrades, n); }
    void setCurrentConsumeNum(const BigInteger& n) { add(eAchievement_ItemsBought, n); }
    // The counter of a kind 1 to 7; 0 for any other kind.
    BigInteger getCurrentCount(AchievementType kind) const;
    void save();

    void addAchieveProgressObserver(AchieveProgressProtocol* l) { listeners_.add(l); }
    void removeAchieveProgressObserver(AchieveProgressProtocol* l) { listeners_.remove(l); }

private:
    AchievementManager() = default;
    void add(AchievementType kind, const BigInteger& n);

    std::array<BigInteger, kKinds> counts_{};
    bool loaded_ = false;
    ListenerList<AchieveProgressProtocol> listeners_;
};
