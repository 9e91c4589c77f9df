#pragma once
#include <array>
#include <vector>

#include "Common/AchieveProgressProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

class GameDatabase;

// One achievement kind's lifetime progress and the level reached in it (1 to its level count).
struct CompeletAchieveData {
    BigInteger counter;
    int level = 1;
};

// The seven lifetime achievement counters and the level reached in each kind. A counter that
// reaches its level's unclaimed target raises red-dot flag 0 and tells the observers, on every
// such addition. Claiming pays the level's diamonds and moves the kind on; the counter is never
// reset, so the targets are rising lifetime totals. It sits on the tap road: additions touch
// the archive only to raise the red dot, and only when it changes.
class AchievementManager {
public:
    static constexpr int kKinds = 7;
    static constexpr int kMaxLevels = 5;

    static AchievementManager* getInstance();
    // Forgets the instance; the next getInstance() starts afresh. For tests and tools.
    static void destroyInstance();

    // Reads the kind and level rows of the game data, then refresh().
    void loadDataFromGamePlay();
    // Reads counters, levels and claimed marks back from the archive.
    void refresh();
    // Writes the seven counters (joining the full save's transaction when inside it).
    void save();

    // The counter getters: a counter of 0 at a level above 1 first takes the previous level's
    // target (a lost counter counts on from where its level began).
    BigInteger getCurrentConsumeNum() { return repairedCounter(eAchievement_ItemsBought); }
    BigInteger getCurrentKowTowNum() { return repairedCounter(eAchievement_Kowtows); }
    BigInteger getCurrentGetCoinsNum() { return repairedCounter(eAchievement_CoinsGot); }
    BigInteger getCurrentOccupyCityNum() { return repairedCounter(eAchievement_CitiesOccupied); }
    BigInteger getCurrentUpgradeMinisterNum() { return repairedCounter(eAchievement_MinisterUpgrades); }
    BigInteger getCurrentUpgradeSoldierNum() { return repairedCounter(eAchievement_SoldierUpgrades); }
    BigInteger getCurrentUpgradeGeneralNum() { return repairedCounter(eAchievement_GeneralUpgrades); }

    // The counter setters add their amount.
    void setCurrentConsumeNum(const BigInteger& amount) { add(eAchievement_ItemsBought, amount); }
    void setCurrentKowTowNum(const BigInteger& amount) { add(eAchievement_Kowtows, amount); }
    void setCurrentGetCoinsNum(const BigInteger& amount) { add(eAchievement_CoinsGot, amount); }
    void setCurrentOccupyCityNum(const BigInteger& amount) { add(eAchievement_CitiesOccupied, amount); }
    void setCurrentUpgradeMinisterNum(const BigInteger& amount) { add(eAchievement_MinisterUpgrades, amount); }
    void setCurrentUpgradeSoldierNum(const BigInteger& amount) { add(eAchievement_SoldierUpgrades, amount); }
    void setCurrentUpgradeGeneralNum(const BigInteger& amount) { add(eAchievement_GeneralUpgrades, amount); }

    // Notices when counter + amount reaches the level's unclaimed target, then adds.
    void dealAddData(AchievementType kind, CompeletAchieveData& slot, const BigInteger& amount);

    void addAchieveProgressObserver(AchieveProgressProtocol* observer) { observers_.add(observer); }
    void removeAchieveProgressObserver(AchieveProgressProtocol* observer) { observers_.remove(observer); }
    // Raises red-dot flag 0, then tells every observer.
    void noticeAllAchieveSuccessObserver(AchievementType kind);

    const std::vector<AchievementScrollList>& getAchievementScroll() const { return kindRows_; }
    const std::vector<AchievementData>& getAllAchievementData() const { return levelRows_; }
    // The first level row of that kind and level; a missing one fails the game-data check.
    AchievementData getAchievementData(AchievementType kind, int level) const;
    // The counter getter of a kind 1 to 7; any other kind fails the game-data check.
    BigInteger getCurrentCompleteNum(AchievementType kind);

    // The kind's current level, its level count (0 without a kind row) and whether that
    // level's reward was claimed.
    int getLevel(AchievementType kind) const;
    int getLevelCount(AchievementType kind) const;
    bool isLevelClaimed(AchievementType kind) const;
    // The last level claimed: nothing more to reach.
    bool isComplete(AchievementType kind) const;
    // Target reached and the level unclaimed (and its row known).
    bool isClaimable(AchievementType kind);
    // Whether any kind is claimable.
    bool hasRewardWaiting();
    // Pays the current level's diamonds, marks it claimed and moves to the next level (the last
    // stays), all with a full save in one archive transaction. False, changing nothing, unless
    // the kind is claimable.
    bool claimReward(AchievementType kind);

private:
    // What refresh() learns of a kind, so that additions need neither the archive nor a search.
    struct KindState {
        CompeletAchieveData slot;
        int levelCount = 0;
        bool claimed = false;
        bool hasRow = false;  // the current level has a row
        BigInteger target;
        int diamonds = 0;
    };

    AchievementManager();
    static bool isKind(int kind) { return kind >= 1 && kind <= kKinds; }
    KindState& state(AchievementType kind) { return kinds_[static_cast<size_t>(kind - 1)]; }
    const KindState& state(AchievementType kind) const { return kinds_[static_cast<size_t>(kind - 1)]; }
    const AchievementScrollList* findKindRow(AchievementType kind) const;
    const AchievementData* findLevelRow(AchievementType kind, int level) const;
    // Level, claimed mark and the level's row, from the archive.
    void refreshLevel(AchievementType kind);
    void add(AchievementType kind, const BigInteger& amount) { dealAddData(kind, state(kind).slot, amount); }
    BigInteger repairedCounter(AchievementType kind);

    ListenerList<AchieveProgressProtocol> observers_;
    GameDatabase* database_ = nullptr;
    std::vector<AchievementScrollList> kindRows_;
    std::vector<AchievementData> levelRows_;
    std::array<KindState, kKinds> kinds_{};
};
