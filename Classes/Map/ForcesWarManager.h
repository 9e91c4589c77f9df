#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Common/ForcesWarCooldownProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Map/DebrisJsonData.h"
#include "s2d/Node.h"

class ArchiveTransaction;

// The wars of the eleven computer forces (2 to 12) on the territory map: each waits out its
// next-war cooldown, attacks one city beside its land for the fighting time and is settled at
// the end. The game clock drives it, a second at a time and once by the whole time away; attacks
// on the player's cities leave war reports, at most kMaxReports, one archive slot each.
// A node only to run its entry step; it is never added to a scene and schedules nothing.
class ForcesWarManager : public s2d::Node {
public:
    static constexpr size_t kMaxReports = 20;
    static constexpr int kForceCount = eTeamType_Last - eTeamType_ZhangJiao + 1;
    static constexpr int kTeamCount = eTeamType_Last;

    static ForcesWarManager* getInstance();
    // Forgets the singleton; the next getInstance() loads it afresh from the archive. For tests
    // and tools that switch archives.
    static void destroyInstance();

    // The game clock's one-second tick.
    void update(long long seconds) { updateForcesWarCooldownTimes(seconds); }
    // One step of every war by the given seconds; from 2 seconds on it first makes the offline
    // attacks on the player's cities. However long, it is one step: each force settles at most
    // the war it is in and restarts an expired cooldown once.
    void updateForcesWarCooldownTimes(long long seconds);
    void ourForcesWarInOffline(long long seconds);
    // Chooses, stores and returns the force's next target, 0 when it has none.
    int getForcesWarTargetID(TeamType team);
    bool isCityFighitting(int city) const;
    // Settles one attack; true when the attacker took the city. The caller clears the target.
    bool dealWarResult(TeamType attacker, int city);
    // Up to three wars of the force at once, each a target choice and its settlement.
    void forcesWarInOffline(TeamType team, int count);
    // Stores the targets, the cooldowns and the fighting times.
    void save();

    void addForcesWarCooldownObserver(ForcesWarCooldownProtocol* observer) { observers_.add(observer); }
    void removeForcesWarCooldownObserver(ForcesWarCooldownProtocol* observer) { observers_.remove(observer); }

    // Outside text: a non-object or an attacker outside 1 to 12 is logged and dropped.
    void addNewDebrisData(const std::string& json);
    std::vector<DebrisJsonData> getDebrisJsonData() const { return reports_; }
    // The report at that position; the record of no report outside the list.
    DebrisJsonData getDebrisJsonData(int position) const;
    // Marks the report read and stores its slot; a position outside the list changes nothing.
    void setDebrisJsonData(int position);
    void saveDebrisData();
    int getCurrentNotReadDebrisNumber() const;

    void initTimes();
    void initDebris();

    // The war state, entry TeamType - 2 (targets: TeamType - 1, entry 0 the player's, always 0).
    const std::vector<long long>& getCooldowns() const { return cooldowns_; }
    const std::vector<long long>& getFightingTimes() const { return fightingTimes_; }
    const std::vector<int>& getTargetCities() const { return targets_; }
    bool isChoosingTarget(TeamType team) const;

    std::string getTypeName() const override { return "ForcesWarManager"; }

private:
    ForcesWarManager() = default;

    static size_t forceIndex(TeamType team) { return static_cast<size_t>(team - eTeamType_ZhangJiao); }
    static size_t targetIndex(TeamType team) { return static_cast<size_t>(team - eTeamType_Player); }
    void load();
    void stepForce(TeamType team, long long seconds, std::optional<ArchiveTransaction>& scope);
    bool settleAttack(TeamType attacker, int city);
    void commitOrForget(ArchiveTransaction& scope);
    // Whether the city's blocking values each exceed the attack figure drawn against them; the
    // figures are kept for the report.
    bool defenceHolds(int playerCities, std::array<int, 4>& attacks, const std::array<int, 4>& blocks);
    bool computerAttackWins(TeamType attacker);
    void addReport(TeamType attacker, int city, bool won, const std::array<int, 4>& attacks,
                   const std::array<int, 4>& blocks);
    void writeSlot(size_t slot);

    std::vector<long long> cooldowns_;
    ListenerList<ForcesWarCooldownProtocol> observers_;
    std::vector<long long> fightingTimes_;
    std::array<bool, kForceCount> chooseTarget_{};
    std::vector<int> targets_;
    std::vector<DebrisJsonData> reports_;
};
