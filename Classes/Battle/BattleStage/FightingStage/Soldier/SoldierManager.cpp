/*
 * Keeps the units on the field in six lists, one per side and lane, and derives counts, totals and
 * targets by walking those lists. A unit comes in through addNewSoldier, which may set off a
 * general's entrance effect, and goes out through removeSoldier, which clears targets that name
 * it, credits the kill and reports the loss of the player's last unit. Both end by broadcasting
 * the enemy count. Target search and meeting points draw on the shared random source, and the
 * skills deal damage equal to a unit's HP rather than editing the lists themselves.
 */
#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"

#include <memory>

#include "Battle/BattleStage/FightingStage/BuffManager/BuffManager.h"
#include "Battle/BattleStage/FightingStage/Soldier/BaseSoldier.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/Log.h"
#include "s2d/Random.h"

namespace {
// Built on the first getInstance() call. After destroyInstance() earlier pointers are dead, and
// the next getInstance() starts with empty lists and no listeners.
std::unique_ptr<SoldierManager> g_instance;

constexpr int kTopBand = 0;
constexpr int kMiddleBand = 1;
constexpr int kBottomBand = 2;

bool isLane(SquadType lane) { return lane >= eSquadType_0 && lane <= eSquadType_2; }
double randomUnit() { return s2d::Random::getInstance()->unitClosed(); }
size_t truncatedIndex(size_t size) { return static_cast<size_t>(randomUnit() * static_cast<double>(size - 1)); }
size_t roundedIndex(size_t size) { return static_cast<size_t>(randomUnit() * static_cast<double>(size - 1) + 0.5); }
}  // namespace

SoldierManager* SoldierManager::getInstance() {
    if (!g_instance) g_instance.reset(new SoldierManager());
    return g_instance.get();
}

void SoldierManager::destroyInstance() { g_instance.reset(); }

s2d::Vector<BaseSoldier*>* SoldierManager::listOf(SOLDIER_SIDE side, SquadType lane) {
    if (!isLane(lane)) return nullptr;
    // The enemy's lists follow the player's: lane 2 is slot 2 for the player and slot 5 for the
    // enemy.
    const size_t base = side == eSoldierSide_Player ? 0 : kLaneCount;
    return &lists_[base + static_cast<size_t>(lane)];
}

const s2d::Vector<BaseSoldier*>& SoldierManager::getSoldiers(SOLDIER_SIDE side, SquadType lane) const {
    // Static, so the reference returned for an unknown lane stays valid after the call.
    static const s2d::Vector<BaseSoldier*> none;
    if (!isLane(lane)) return none;
    const size_t base = side == eSoldierSide_Player ? 0 : kLaneCount;
    return lists_[base + static_cast<size_t>(lane)];
}

void SoldierManager::messageAllAliveSoldierCountsObservers() {
    const int count = getEnemySoldierCount();
    countListeners_.broadcast(&AliveSoldierCountsProtocol::onAliveEnemySoldierTotalNum, count);
}

void SoldierManager::noticeGeneralBloodchange(BaseSoldier* general) {
    bloodListeners_.forEach([general](GeneralBloodProtocol* l) { l->onGeneralBloodChange(general); });
}

// ---- filing ---------------------------------------------------------------------------------

void SoldierManager::addNewSoldier(BaseSoldier* unit) {
    if (unit == nullptr) {
        s2d::logWarning("SoldierManager: no unit to file");
        return;
    }
    // A unit with an unknown lane is only logged here; the steps below still run for it, but no
    // count, total or search will see it.
    s2d::Vector<BaseSoldier*>* list = listOf(unit->getSide(), unit->getSquadType());
    if (list != nullptr) list->pushBack(unit);
    else s2d::logWarning("SoldierManager: a unit of lane %d is filed nowhere", static_cast<int>(unit->getSquadType()));
    if (unit->isGeneral() && unit->getSide() == eSoldierSide_Player) fireEntranceEffect(unit);
    // Leaving the field does not take the entry out again; within this class only clear() does.
    if (unit->isGeneral() && unit->getSide() != eSoldierSide_Player) m_enemyGeneralPlacements.push_back(unit->getGeneralPlacement());
    // Sent after the entrance effect, so units that effect has already taken off the lists are not
    // counted.
    messageAllAliveSoldierCountsObservers();
}

void SoldierManager::fireEntranceEffect(const BaseSoldier* general) {
    const auto number = static_cast<GENERAL_TYPES>(general->getSoldierPlacement().generalId);
    // A general whose skill is still locked enters without any effect.
    if (!GameArchiveManager::getInstance()->getHasUnlockedGeneralSkill(number)) return;
    BuffManager* buffs = BuffManager::getInstance();
    // Keyed by general number; a number without a case, such as 19, does nothing.
    switch (static_cast<int>(number)) {
        case 13: buffs->killHalfOfArcher(); break;
        case 14: buffs->killHalfOfCavalry(); break;
        case 15: buffs->enterSpeedUp(eSoldierSide_Player); break;
        case 16: buffs->killHalfOfInfantry(); break;
        case 17: buffs->enterAtkUp(eSoldierSide_Player); break;
        case 18: buffs->killAllGenerals(); break;
        case 20: buffs->enterInvincibleState(eSoldierSide_Player); break;
        default: break;
    }
}

bool SoldierManager::ourListsEmpty() const {
    // The first three slots are the player's, so the enemy's lists play no part.
    for (int lane = 0; lane < kLaneCount; ++lane) {
        if (!lists_[static_cast<size_t>(lane)].empty()) return false;
    }
    return true;
}

void SoldierManager::forgetTarget(const BaseSoldier* dead) {
    for (const auto& list : lists_) {
        for (BaseSoldier* unit : list) {
            // A cleared target also makes the unit eligible again for the pairing at the end of
            // searchTarget.
            if (unit->getAttackTarget() == dead) unit->setAttackTargetNull();
        }
    }
}

void SoldierManager::removeSoldier(BaseSoldier* unit) {
    if (unit == nullptr) return;
    const SOLDIER_SIDE side = unit->getSide();
    const SquadType lane = unit->getSquadType();
    // Told while the unit is still in its list and other units may still name it as their target.
    SquadBattleManager::getInstance()->onSoldierDied(side, lane, unit);
    s2d::Vector<BaseSoldier*>* list = listOf(side, lane);
    // The list's reference may be the last but the grid's: keep the unit for this call.
    s2d::RefPtr<BaseSoldier> keep(unit);
    // Remembers whether the unit was really in its list, as the wipe-out test below depends on it;
    // a unit with an unknown lane counts as unlisted.
    const bool wasListed = list != nullptr && list->eraseObject(unit);
    forgetTarget(unit);
    if (side == eSoldierSide_Player) {
        // Only a listed unit leaving can wipe the side out: a death after clear() is no loss.
        if (wasListed && ourListsEmpty()) {
            countListeners_.forEach([](AliveSoldierCountsProtocol* l) { l->onAllOurSoldiersDiedWhenDispatchedAllSoldiersAndGenerals(); });
        }
    } else if (unit->isGeneral()) {
        // Enemy generals are credited by identity, plain enemies only as a number per arm.
        addKillGeneral(unit);
    } else {
        GameStatics* statistics = GameStatics::getInstance();
        switch (unit->getSoldierPlacement().arm) {
            case eSoldierType_Archer: statistics->addKillArcherNum(1); break;
            case eSoldierType_Cavalry: statistics->addKillRiderNum(1); break;
            case eSoldierType_Infantry: statistics->addKillInfantryNum(1); break;
        }
    }
    messageAllAliveSoldierCountsObservers();
}

void SoldierManager::addKillGeneral(BaseSoldier* general) {
    if (general == nullptr) return;
    GameStatics* statistics = GameStatics::getInstance();
    const int number = general->getSoldierPlacement().generalId;
    for (const SOLDIER_PLACEMENT& killed : statistics->getKillGeneral()) {
        // Each general is recorded once: if one with id 7 is already in the statistics, killing
        // another with id 7 adds nothing.
        if (killed.generalId == number) return;
    }
    statistics->addKillGeneral(general->getGeneralPlacement());
}

// ---- target search --------------------------------------------------------------------------

bool SoldierManager::isHaveSoldier(const s2d::Vector<BaseSoldier*>& units) {
    // searchTarget relies on this answer: without a plain soldier in the list its fallback scan
    // would run past the end.
    for (BaseSoldier* unit : units) {
        if (!unit->isGeneral()) return true;
    }
    return false;
}

BaseSoldier* SoldierManager::searchTarget(BaseSoldier* seeker) {
    if (seeker == nullptr) return nullptr;
    // Row is the seeker's lane, columns are the enemy lanes in the order tried. A seeker in lane 2
    // looks at lane 2, then 1, then 0; one in lane 1 tries 0 before 2.
    static const SquadType kOrders[kLaneCount][kLaneCount] = {
        {eSquadType_0, eSquadType_1, eSquadType_2},
        {eSquadType_1, eSquadType_0, eSquadType_2},
        {eSquadType_2, eSquadType_1, eSquadType_0},
    };
    const SquadType lane = seeker->getSquadType();
    // The lane indexes kOrders below, so any other value has to stop here.
    if (!isLane(lane)) return nullptr;
    const SOLDIER_SIDE enemySide = seeker->getSide() == eSoldierSide_Player ? eSoldierSide_Enemy : eSoldierSide_Player;
    const s2d::Vector<BaseSoldier*>* chosen = nullptr;
    for (SquadType candidate : kOrders[lane]) {
        const s2d::Vector<BaseSoldier*>* list = listOf(enemySide, candidate);
        // The first lane with anyone in it settles the search; later lanes are not compared. It
        // also guarantees a non-empty list for the index draws below.
        if (!list->empty()) {
            chosen = list;
            break;
        }
    }
    if (chosen == nullptr) return nullptr;

    // A general goes for the first enemy general in the chosen lane, and takes a random unit only
    // if that lane has none. Generals in the other lanes are not considered.
    if (seeker->isGeneral()) {
        for (BaseSoldier* unit : *chosen) {
            if (unit->isGeneral()) return unit;
        }
    }
    size_t index = truncatedIndex(chosen->size());
    // Plain soldiers avoid generals as long as the lane holds another plain soldier. If only
    // generals stand there, the first draw is kept.
    if (!seeker->isGeneral() && chosen->at(index)->isGeneral() && isHaveSoldier(*chosen)) {
        int tries = 0;
        while (chosen->at(index)->isGeneral() && tries < kMaxRedraws) {
            index = roundedIndex(chosen->size());
            ++tries;
        }
        // A source that keeps answering a general's index gets the first plain soldier.
        if (chosen->at(index)->isGeneral()) {
            index = 0;
            while (chosen->at(index)->isGeneral()) ++index;
        }
    }
    BaseSoldier* target = chosen->at(index);
    // Pairs two melee units: a target with nobody to fight is turned on the seeker, while one
    // already engaged keeps its opponent. Archers neither cause this nor are subject to it. The
    // seeker's own target is not set here, only returned.
    if (seeker->getType() != eSoldierType_Archer && target->getType() != eSoldierType_Archer &&
        target->getAttackTarget() == nullptr) {
        target->setAttackTarget(seeker);
    }
    return target;
}

// ---- totals ---------------------------------------------------------------------------------

BigInteger SoldierManager::getOurTotalHp() {
    // Summed afresh on every call; the member merely holds the latest result.
    ourTotalHp_ = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(lane)]) ourTotalHp_ += unit->getHP();
    }
    return ourTotalHp_;
}

BigInteger SoldierManager::getEnemyTotalHp() {
    enemyTotalHp_ = 0;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(kLaneCount + lane)]) {
            // A negative HP is left out so that it cannot lower the sum: units with 50 and -20
            // give 50, not 30.
            if (unit->getHP() >= 0) enemyTotalHp_ += unit->getHP();
        }
    }
    return enemyTotalHp_;
}

BigInteger SoldierManager::enemiesOfArm(SOLDIER_TYPES arm) const {
    BigInteger count;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(kLaneCount + lane)]) {
            if (unit->getSoldierPlacement().arm == arm) count += 1;
        }
    }
    return count;
}

int SoldierManager::getEnemySoldierCount() const {
    size_t count = 0;
    // Counts generals as well as plain soldiers.
    for (int lane = 0; lane < kLaneCount; ++lane) count += lists_[static_cast<size_t>(kLaneCount + lane)].size();
    return static_cast<int>(count);
}

// ---- meeting points -------------------------------------------------------------------------

void SoldierManager::setFreeSpaces(std::vector<s2d::Vec2> top, std::vector<s2d::Vec2> middle,
                                   std::vector<s2d::Vec2> bottom) {
    freeSpaces_[kTopBand] = std::move(top);
    freeSpaces_[kMiddleBand] = std::move(middle);
    freeSpaces_[kBottomBand] = std::move(bottom);
}

const std::vector<s2d::Vec2>& SoldierManager::getFreeSpaces(SquadType band) const {
    // An unknown band falls back to the middle one, which keeps the index within the array.
    return freeSpaces_[isLane(band) ? static_cast<size_t>(band) : static_cast<size_t>(kMiddleBand)];
}

s2d::Vec2 SoldierManager::getFreeSpacePosition(SquadType own, SquadType other) const {
    // Two units of the same lane meet in that lane's band, all other pairs in the middle: lanes 2
    // and 2 use band 2, lanes 0 and 2 use band 1.
    const SquadType band = own == other && isLane(own) ? own : eSquadType_1;
    const std::vector<s2d::Vec2>& points = getFreeSpaces(band);
    if (points.empty()) {
        s2d::logWarning("SoldierManager: band %d has no free space", static_cast<int>(band));
        return s2d::Vec2();
    }
    size_t index = static_cast<size_t>(randomUnit() * static_cast<double>(points.size()));
    // A draw of exactly 1 lands one past the end: with 5 points it gives 5, brought back to 4.
    if (index >= points.size()) index = points.size() - 1;
    return points[index];
}

// ---- skills ---------------------------------------------------------------------------------

void SoldierManager::killAllGenerals() {
    // Gathered first: the dying leave the lists while the damage is dealt.
    s2d::Vector<BaseSoldier*> generals;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(kLaneCount + lane)]) {
            if (unit->isGeneral()) generals.pushBack(unit);
        }
    }
    // Damage equal to the general's current HP, dealt through the ordinary hit path instead of
    // removing the unit here.
    for (BaseSoldier* general : generals) general->beAttackedByAtk(general->getHP());
}

void SoldierManager::killHalfOf(SOLDIER_TYPES arm) {
    s2d::Vector<BaseSoldier*> soldiers;
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(kLaneCount + lane)]) {
            if (!unit->isGeneral() && unit->getSoldierPlacement().arm == arm) soldiers.pushBack(unit);
        }
    }
    // With 5 matching soldiers the first 2 are hit; a lone soldier is spared, since 1 / 2 is 0.
    const size_t half = soldiers.size() / 2;
    for (size_t i = 0; i < half; ++i) soldiers.at(i)->beAttackedByAtk(soldiers.at(i)->getHP());
}

void SoldierManager::addOurSoldierHp(const BigInteger& amount) {
    for (int lane = 0; lane < kLaneCount; ++lane) {
        for (BaseSoldier* unit : lists_[static_cast<size_t>(lane)]) {
            // Plain soldiers get nothing; each general of the player receives the full amount, not
            // a share.
            if (unit->isGeneral()) unit->addHP(amount);
        }
    }
}

void SoldierManager::clear() {
    // Listeners and free spaces are kept, so they carry over into the next battle.
    enemyTotalHp_ = 0;
    ourTotalHp_ = 0;
    for (auto& list : lists_) list.clear();
    m_enemyGeneralPlacements.clear();
}
