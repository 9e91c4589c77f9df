#include "Map/ForcesWarManager.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "Common/DateHelper.h"
#include "GameArchiveManager/ArchiveKeyTable.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Random.h"

namespace {

ForcesWarManager* s_instance = nullptr;

constexpr const char* kNewReport = "NC_NEW_DEBRIS";

// Offline attacks: one after an hour away, ⌊cities / 2⌋ + 1 after four hours or more.
constexpr long long kOneAttackSeconds = 3600;
constexpr long long kManyAttacksSeconds = 14400;
// City 1 is never attacked offline, and no force aims at it before the tutorial is over.
constexpr int kCapitalCity = 1;
constexpr int kTutorialLastStep = 25;

// A city the player loses must be won back from its last level.
constexpr int kLostCityLevelIndex = 5;

// The attack figures: x from [0.7, 1.3), z from -5 to 5; the general figure grows by 6 per city
// held, the soldier figures by 600 with z counted in hundreds.
constexpr double kSpreadLow = 0.7;
constexpr double kSpreadHigh = 1.3;
constexpr int kOffsetLow = -5;
constexpr int kOffsetHigh = 5;
constexpr double kGeneralPerCity = 6.0;
constexpr double kSoldiersPerCity = 600.0;
constexpr double kSoldierOffsetUnit = 100.0;

// A computer attacker wins one attack in four while it has gained fewer than 40 cities.
constexpr uint32_t kGainStep = 40;

bool isTeam(int team) { return team >= eTeamType_Player && team <= eTeamType_Last; }
bool isComputerForce(int team) { return team >= eTeamType_ZhangJiao && team <= eTeamType_Last; }

bool contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string figuresText(const std::array<int, 4>& figures) {
    std::vector<std::string> pieces;
    for (const int figure : figures) pieces.push_back(std::to_string(figure));
    return formatWithsubchar(pieces, '-');
}

// The camp, wall, arrow tower and moat of the city's one defence level, kept under the moat.
std::array<int, 4> blockingValues(int city) {
    const int level = GameArchiveManager::getInstance()->getDefLevelByType(city, eDefType_Moat);
    const GamePlayData* catalogue = GamePlayData::getInstance();
    return {catalogue->getDefCampData(level).strength, catalogue->getDefWallData(level).strength,
            catalogue->getDefATData(level).strength, catalogue->getDefMoatData(level).strength};
}

double drawSpread() {
    return kSpreadLow + (kSpreadHigh - kSpreadLow) * s2d::Random::getInstance()->unit();
}

int drawOffset() { return s2d::Random::getInstance()->intInRange(kOffsetLow, kOffsetHigh); }

}  // namespace

ForcesWarManager* ForcesWarManager::getInstance() {
    if (s_instance == nullptr) {
        s_instance = new ForcesWarManager();
        s_instance->init();
        s_instance->load();
        s_instance->onEnter();
    }
    return s_instance;
}

void ForcesWarManager::destroyInstance() {
    if (s_instance == nullptr) return;
    ForcesWarManager* instance = s_instance;
    s_instance = nullptr;
    instance->onExit();
    instance->release();
}

void ForcesWarManager::load() {
    targets_ = GameArchiveManager::getInstance()->getTeamFightCitys();
    if (targets_.size() != static_cast<size_t>(kTeamCount)) targets_.assign(kTeamCount, 0);
    targets_[targetIndex(eTeamType_Player)] = 0;
    initTimes();
    initDebris();
}

void ForcesWarManager::initTimes() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    cooldowns_ = archive->getNextTeamFightCooldownRemainTimes();
    if (cooldowns_.size() != static_cast<size_t>(kForceCount)) {
        cooldowns_.clear();
        for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
            cooldowns_.push_back(GamePlayData::getInstance()->TeamNextFightTime(static_cast<TeamType>(team)));
        }
    }
    fightingTimes_ = archive->getCurrentTeamFightingCooldownTimes();
    if (fightingTimes_.size() != static_cast<size_t>(kForceCount)) fightingTimes_.assign(kForceCount, 0);
    for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
        const auto force = static_cast<TeamType>(team);
        chooseTarget_[forceIndex(force)] = targets_[targetIndex(force)] == 0;
    }
}

bool ForcesWarManager::isChoosingTarget(TeamType team) const {
    return isComputerForce(team) && chooseTarget_[forceIndex(team)];
}

// ---------------------------------------------------------------------------------------------
// The step of the wars

// A step is stored as a whole: a catch-up always, a per-second step once a war in it settles.
void ForcesWarManager::updateForcesWarCooldownTimes(long long seconds) {
    if (seconds < 1) return;
    std::optional<ArchiveTransaction> scope;
    if (seconds >= 2) {
        scope.emplace();
        ourForcesWarInOffline(seconds);
    }
    for (int team = eTeamType_ZhangJiao; team <= eTeamType_Last; ++team) {
        stepForce(static_cast<TeamType>(team), seconds, scope);
    }
    if (scope) commitOrForget(*scope);
}

void ForcesWarManager::stepForce(TeamType team, long long seconds, std::optional<ArchiveTransaction>& scope) {
    const size_t force = forceIndex(team);
    const size_t target = targetIndex(team);
    // An expired cooldown that did not restart (20 cities or more) leaves the force idle for good.
    if (cooldowns_[force] < 1) return;
    cooldowns_[force] -= seconds;
    const long long cooldown = cooldowns_[force];
    const long long fighting = fightingTimes_[force];
    if (chooseTarget_[force]) {
        chooseTarget_[force] = false;
        getForcesWarTargetID(team);
    }
    const int city = targets_[target];
    bool settled = false;
    if (fighting >= 1 && city != 0) {
        // Never below 0, so a long absence tells the observers what a short one does.
        fightingTimes_[force] = std::max(0LL, fighting - seconds);
        observers_.forEach([&](ForcesWarCooldownProtocol* o) { o->onForcesWarContinueUpdate(city, team, fightingTimes_); });
        if (fightingTimes_[force] < 1) {
            fightingTimes_[force] = 0;
            if (!scope) scope.emplace();
            settled = true;
            const bool won = dealWarResult(team, city);
            chooseTarget_[force] = true;
            targets_[target] = 0;
            observers_.broadcast(&ForcesWarCooldownProtocol::onForcesWarEnd, team, city, won);
        }
    }
    observers_.broadcast(&ForcesWarCooldownProtocol::onForcesWarCooldownFinished, team);
    if (cooldown < 1) {
        GamePlayData* catalogue = GamePlayData::getInstance();
        cooldowns_[force] = catalogue->TeamNextFightTime(team);
        fightingTimes_[force] = catalogue->TeamFightingTime(team);
        // A force that found no target looks again in its next cycle.
        if (targets_[target] == 0) chooseTarget_[force] = true;
        observers_.forEach([&](ForcesWarCooldownProtocol* o) { o->onForcesWarCooldownUpdate(team, cooldowns_); });
    }
    // Stored once the force's step is done: an expired cooldown is never stored, since the list
    // would read it back positive and, read right, it would leave the force idle.
    if (settled) save();
}

int ForcesWarManager::getForcesWarTargetID(TeamType team) {
    if (!isComputerForce(team)) return 0;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const GamePlayData* catalogue = GamePlayData::getInstance();
    const std::vector<int> own = archive->getTeamOccupiedCities(team);
    const std::vector<int> player = archive->getTeamOccupiedCities(eTeamType_Player);
    const bool capitalOpen = archive->getTutorialCount() > kTutorialLastStep;
    std::vector<int> candidates;
    for (const int held : own) {
        const CityInfo* info = catalogue->findCityInfo(held);
        if (info == nullptr) continue;
        for (const int neighbour : info->neighbourCityIds) {
            if (contains(own, neighbour) || contains(player, neighbour) || contains(candidates, neighbour)) continue;
            if (isCityFighitting(neighbour)) continue;
            if (neighbour == kCapitalCity && !capitalOpen) continue;
            candidates.push_back(neighbour);
        }
    }
    int chosen = 0;
    if (!candidates.empty()) {
        const double r = s2d::Random::getInstance()->unit();
        const size_t count = candidates.size();
        const size_t index = std::min(static_cast<size_t>(r * static_cast<double>(count)), count - 1);
        chosen = candidates[index];
    }
    targets_[targetIndex(team)] = chosen;
    return chosen;
}

bool ForcesWarManager::isCityFighitting(int city) const { return city != 0 && contains(targets_, city); }

// ---------------------------------------------------------------------------------------------
// Offline attacks

void ForcesWarManager::ourForcesWarInOffline(long long seconds) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const std::vector<int> player = archive->getTeamOccupiedCities(eTeamType_Player);
    size_t attacks = 0;
    if (seconds >= kManyAttacksSeconds) {
        attacks = player.size() / 2 + 1;
    } else if (seconds >= kOneAttackSeconds) {
        attacks = 1;
    }
    if (attacks == 0) return;

    // Each neighbour attacks at most one city and each city is attacked at most once; all pairs
    // are formed before the first attack changes the map.
    struct Pair {
        int attacking;
        int attacked;
    };
    std::vector<Pair> pairs;
    const GamePlayData* catalogue = GamePlayData::getInstance();
    for (const int city : player) {
        const CityInfo* info = catalogue->findCityInfo(city);
        if (info == nullptr) continue;
        for (const int neighbour : info->neighbourCityIds) {
            if (contains(player, neighbour)) continue;
            const bool taken = std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) {
                return p.attacking == neighbour || p.attacked == city;
            });
            if (!taken) pairs.push_back({neighbour, city});
        }
    }
    std::stable_sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) { return a.attacking < b.attacking; });

    size_t made = 0;
    for (const Pair& pair : pairs) {
        if (made >= attacks) break;
        if (pair.attacked == kCapitalCity) continue;
        dealWarResult(archive->getTeamTypeForCity(pair.attacking), pair.attacked);
        ++made;
    }
}

void ForcesWarManager::forcesWarInOffline(TeamType team, int count) {
    constexpr int kMostWarsAtOnce = 3;
    if (!isComputerForce(team)) return;
    for (int war = 0; war < std::min(count, kMostWarsAtOnce); ++war) {
        const int city = getForcesWarTargetID(team);
        if (city == 0) break;
        dealWarResult(team, city);
        targets_[targetIndex(team)] = 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Settling one attack

bool ForcesWarManager::dealWarResult(TeamType attacker, int city) {
    ArchiveTransaction scope;
    const bool won = settleAttack(attacker, city);
    commitOrForget(scope);
    return won;
}

bool ForcesWarManager::settleAttack(TeamType attacker, int city) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const TeamType holder = archive->getTeamTypeForCity(city);
    if (!isTeam(attacker) || !isTeam(holder) || holder == attacker) {
        s2d::logWarning("ForcesWarManager: force %d cannot attack city %d held by %d", static_cast<int>(attacker), city,
                 static_cast<int>(holder));
        return false;
    }
    const bool againstPlayer = holder == eTeamType_Player;
    const int held = static_cast<int>(archive->getTeamOccupiedCities(holder).size());
    std::array<int, 4> attacks{};
    std::array<int, 4> blocks{};
    if (againstPlayer) blocks = blockingValues(city);
    bool won = false;
    // A defender down to its last city never loses it.
    if (held > 1) won = againstPlayer ? !defenceHolds(held, attacks, blocks) : computerAttackWins(attacker);

    if (won) {
        s2d::log("势力%d 作战cityID:%d 作战胜利", static_cast<int>(attacker), city);
        archive->occupyCity(attacker, city);
        if (againstPlayer) {
            archive->setCurrentUnlockedLevelIndex(city, kLostCityLevelIndex);
            const CityInfo* info = GamePlayData::getInstance()->findCityInfo(city);
            archive->messageAllOccupyCityObservers(info != nullptr ? info->stateId : 0, city, false);
        }
    } else {
        s2d::log("势力%d 作战cityID:%d 作战失败", static_cast<int>(attacker), city);
    }
    if (againstPlayer) {
        addReport(attacker, city, won, attacks, blocks);
        s2d::NotificationCenter::getInstance()->postNotification(kNewReport);
    }
    return won;
}

bool ForcesWarManager::defenceHolds(int playerCities, std::array<int, 4>& attacks, const std::array<int, 4>& blocks) {
    const double n = static_cast<double>(playerCities);
    for (size_t figure = 0; figure < attacks.size(); ++figure) {
        const double spread = drawSpread();
        const int offset = drawOffset();
        const double value = figure == 0 ? kGeneralPerCity * n * spread + offset
                                         : kSoldiersPerCity * n * spread + kSoldierOffsetUnit * offset;
        attacks[figure] = static_cast<int>(value);
    }
    for (size_t figure = 0; figure < attacks.size(); ++figure) {
        if (blocks[figure] <= attacks[figure]) return false;
    }
    return true;
}

// The gain is an unsigned difference: an attacker below its starting count has gained "more than
// four thousand million" cities and never wins.
bool ForcesWarManager::computerAttackWins(TeamType attacker) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const auto held = static_cast<uint32_t>(archive->getTeamOccupiedCities(attacker).size());
    const auto initial = static_cast<uint32_t>(GamePlayData::getInstance()->getInitTeamInfo(attacker).initialCityIds.size());
    const uint32_t steps = (held - initial) / kGainStep;
    const float chance = (0.5f - static_cast<float>(steps)) / 2.0f;
    const auto r = static_cast<float>(s2d::Random::getInstance()->unit());
    return r <= chance;
}

// ---------------------------------------------------------------------------------------------
// War reports

void ForcesWarManager::addReport(TeamType attacker, int city, bool won, const std::array<int, 4>& attacks,
                                 const std::array<int, 4>& blocks) {
    DebrisJsonData report;
    report.atkTime = DateHelper::GetTimeNow();
    report.atkTeamID = attacker;
    report.atkCityID = city;
    report.isWin = won ? 1 : 0;
    report.isRead = 0;
    report.enemyAtks = figuresText(attacks);
    report.myDefences = figuresText(blocks);
    addNewDebrisData(report.toJson());
}

void ForcesWarManager::addNewDebrisData(const std::string& json) {
    const std::optional<DebrisJsonData> report = DebrisJsonData::fromJson(json);
    if (!report) {
        s2d::logWarning("ForcesWarManager: unreadable war report (%zu bytes)", json.size());
        return;
    }
    if (!isTeam(report->atkTeamID)) {
        s2d::logWarning("ForcesWarManager: a war report names no force (%d)", report->atkTeamID);
        return;
    }
    ArchiveTransaction scope;
    reports_.push_back(*report);
    while (reports_.size() > kMaxReports) reports_.erase(reports_.begin());
    saveDebrisData();
    commitOrForget(scope);
}

DebrisJsonData ForcesWarManager::getDebrisJsonData(int position) const {
    if (position < 0 || static_cast<size_t>(position) >= reports_.size()) return DebrisJsonData::none();
    return reports_[static_cast<size_t>(position)];
}

void ForcesWarManager::setDebrisJsonData(int position) {
    if (position < 0 || static_cast<size_t>(position) >= reports_.size()) return;
    reports_[static_cast<size_t>(position)].isRead = 1;
    writeSlot(static_cast<size_t>(position));
}

void ForcesWarManager::saveDebrisData() {
    for (size_t slot = 0; slot < reports_.size(); ++slot) writeSlot(slot);
}

void ForcesWarManager::writeSlot(size_t slot) {
    GameArchiveManager::getInstance()->setGrandData(static_cast<int>(slot), reports_[slot].toJson());
}

int ForcesWarManager::getCurrentNotReadDebrisNumber() const {
    return static_cast<int>(std::count_if(reports_.begin(), reports_.end(), [](const DebrisJsonData& r) { return r.isRead == 0; }));
}

// A report's position is its slot. When a slot was empty or unreadable the kept reports move
// down, so every slot is written again: otherwise marking one read would overwrite another.
void ForcesWarManager::initDebris() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    reports_.clear();
    bool moved = false;
    for (size_t slot = 0; slot < kMaxReports; ++slot) {
        const std::optional<DebrisJsonData> report = DebrisJsonData::fromJson(archive->getGrandData(static_cast<int>(slot)));
        if (!report || !isTeam(report->atkTeamID)) continue;
        if (reports_.size() != slot) moved = true;
        reports_.push_back(*report);
    }
    if (!moved) return;
    ArchiveTransaction scope;
    saveDebrisData();
    const std::string empty = ArchiveKeyTable::get(ArchiveKey::GrandData).defaultText;
    for (size_t slot = reports_.size(); slot < kMaxReports; ++slot) archive->setGrandData(static_cast<int>(slot), empty);
    scope.commit();  // not stored, the slots are moved again at the next start
}

// ---------------------------------------------------------------------------------------------
// Saving

// Joins the scope of the full save or of the settled war that calls it.
void ForcesWarManager::save() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    archive->setTeamFightCitys(targets_);
    archive->setNextTeamFightCooldownRemainTimes(cooldowns_);
    archive->setCurrentTeamFightingCooldownTimes(fightingTimes_);
    scope.commit();
}

// When the archive refused a war's step, its cities stayed with their holders and its reports
// were not stored: the reports are read again so that none is shown, or written later, that
// the archive never took. The lists in memory go on and reach the archive at the next save.
void ForcesWarManager::commitOrForget(ArchiveTransaction& scope) {
    if (scope.commit() || !scope.isOutermost()) return;
    s2d::logError("ForcesWarManager: the archive did not store the war's step; its reports are read again");
    initDebris();
}
