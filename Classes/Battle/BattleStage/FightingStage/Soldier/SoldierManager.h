#pragma once
#include <vector>

#include "GamePlayData/BigInteger.h"

// The registry of the battle units. Least form until the battle engine is built: it keeps the
// hit points it is asked to add to the player's generals; there are no units yet to take them.
class SoldierManager {
public:
    static SoldierManager* getInstance();
    static void destroyInstance();

    // Adds the amount to the hit points of every general among the player's units.
    void addOurSoldierHp(const BigInteger& amount) { hitPointsAdded_.push_back(amount); }
    const std::vector<BigInteger>& getHitPointsAdded() const { return hitPointsAdded_; }

private:
    SoldierManager() = default;

    std::vector<BigInteger> hitPointsAdded_;
};
