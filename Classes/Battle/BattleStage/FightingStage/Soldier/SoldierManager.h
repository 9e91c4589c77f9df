#pragma once
#include <array>
#include <vector>

#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "Common/AliveSoldierCountsProtocol.h"
#include "Common/GameTypes.h"
#include "Common/GeneralBloodProtocol.h"
#include "Common/ListenerList.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Types.h"
#include "s2d/Vector.h"

class BaseSoldier;

// The battle-wide registry of the units on the field, filed by side and lane in order of entry.
// It tells the battle host how many enemies live and when the player's side is gone, credits
// kills, answers totals, picks the enemy a unit goes after and hands out meeting points.
class SoldierManager {
public:
    static SoldierManager* getInstance();
    static void destroyInstance();

    void addAliveSoldierCountsObserver(AliveSoldierCountsProtocol* listener) { countListeners_.add(listener); }
    void removeAliveSoldierCountsObserver(AliveSoldierCountsProtocol* listener) { countListeners_.remove(listener); }
    void addGeneralBloodObserver(GeneralBloodProtocol* listener) { bloodListeners_.add(listener); }
    void removeGeneralBloodObserver(GeneralBloodProtocol* listener) { bloodListeners_.remove(listener); }
    // The number of units in the three enemy lists, to every count listener.
    void messageAllAliveSoldierCountsObservers();
    void noticeGeneralBloodchange(BaseSoldier* general);

    void addNewSoldier(BaseSoldier* unit);
    void removeSoldier(BaseSoldier* unit);
    void addKillGeneral(BaseSoldier* general);

    // The enemy the seeker should go after, lane by lane; null when none is left.
    BaseSoldier* searchTarget(BaseSoldier* seeker);
    // True when the list holds a unit that is not a general.
    static bool isHaveSoldier(const s2d::Vector<BaseSoldier*>& units);

    BigInteger getOurTotalHp();
    BigInteger getEnemyTotalHp();
    BigInteger getEnemyInfantryNum() const { return enemiesOfArm(eSoldierType_Infantry); }
    BigInteger getEnemyArcherNum() const { return enemiesOfArm(eSoldierType_Archer); }
    BigInteger getEnemyCavalryNum() const { return enemiesOfArm(eSoldierType_Cavalry); }
    int getEnemySoldierCount() const;

    void setFreeSpaces(std::vector<s2d::Vec2> top, std::vector<s2d::Vec2> middle, std::vector<s2d::Vec2> bottom);
    // A meeting point for two units of these lanes; the origin when its band is empty.
    s2d::Vec2 getFreeSpacePosition(SquadType own, SquadType other) const;
    const std::vector<s2d::Vec2>& getFreeSpaces(SquadType band) const;

    void killAllGenerals();
    void addOurSoldierHp(const BigInteger& amount);
    // Half (rounded down) of the enemy's plain soldiers of the arm, lanes 0 to 2 in list order.
    void killHalfOfArcher() { killHalfOf(eSoldierType_Archer); }
    void killHalfOfCavalry() { killHalfOf(eSoldierType_Cavalry); }
    void killHalfOfInfantry() { killHalfOf(eSoldierType_Infantry); }

    // Empties the six lists and the enemy-general placements between battles; tells nobody.
    void clear();
    void resetSoldierNum() {}

    // The units of one side and lane (an empty list for any other lane).
    const s2d::Vector<BaseSoldier*>& getSoldiers(SOLDIER_SIDE side, SquadType lane) const;
    size_t listenerCount() const { return countListeners_.size() + bloodListeners_.size(); }

    std::vector<SOLDIER_PLACEMENT> m_enemyGeneralPlacements;

    static constexpr int kLaneCount = 3;
    // A plain soldier's search re-draws this many times at most before taking the first one.
    static constexpr int kMaxRedraws = 64;

private:
    SoldierManager() = default;
    s2d::Vector<BaseSoldier*>* listOf(SOLDIER_SIDE side, SquadType lane);
    BigInteger enemiesOfArm(SOLDIER_TYPES arm) const;
    bool ourListsEmpty() const;
    void killHalfOf(SOLDIER_TYPES arm);
    void fireEntranceEffect(const BaseSoldier* general);
    // Units of both sides that still name the dead one as their target forget it.
    void forgetTarget(const BaseSoldier* dead);

    // The player's lanes 0 to 2, then the enemy's.
    std::array<s2d::Vector<BaseSoldier*>, 2 * kLaneCount> lists_;
    ListenerList<AliveSoldierCountsProtocol> countListeners_;
    BigInteger enemyTotalHp_;
    BigInteger ourTotalHp_;
    std::array<std::vector<s2d::Vec2>, kLaneCount> freeSpaces_;  // top, middle, bottom
    ListenerList<GeneralBloodProtocol> bloodListeners_;
};
