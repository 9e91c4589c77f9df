#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Common/ActiveProgressProtocol.h"
#include "Common/GameTypes.h"
#include "Common/ListenerList.h"
#include "Data/GameDataRecords.h"
#include "GamePlayData/BigInteger.h"

class GameDatabase;

// Today's twelve daily-task counters, in kind order.
struct CompeletActiveData {
    std::array<BigInteger, 12> counters{};
};

// The daily tasks: twelve counters with one target a day each. A counter that reaches its
// unclaimed target raises red-dot flag 1 and tells the observers, on every such addition.
// Claiming pays coins and activity points; the points open three boxes. The main screen runs
// the daily reset once a calendar day has passed. Claimed marks, points, boxes and the red dot
// live in the archive (served from its memory); the counters are written by save().
class ActiveEventManager {
public:
    static constexpr int kKinds = 12;
    static constexpr int kBoxes = 3;

    static ActiveEventManager* getInstance();
    // Forgets the instance; the next getInstance() starts afresh. For tests and tools.
    static void destroyInstance();

    // Reads the task rows of the game data, then refresh().
    void loadDataFromGamePlay();
    // Reads the twelve counters back from the archive.
    void refresh();
    // Writes the twelve counters (joining the full save's transaction when inside it).
    void save();
    // The daily reset: counters, claimed marks, points, boxes and red dot 1 back to 0.
    void reset();
    // Whether the day stored at the last reset is not today: another calendar day in either
    // direction, or a stored text that is no date at all.
    static bool needsDailyReset(const std::string& now, const std::string& stored);

    const std::vector<ActiveEventData>& getAllActiveEventData() const { return rows_; }
    // The row at position kind - 1; a missing one fails the game-data check (an empty row then).
    const ActiveEventData& getActiveEventData(int kind) const;
    // The counter of a kind 1 to 12; 0 for any other value.
    BigInteger getCurrentActiveValue(int kind) const;

    BigInteger getCurrentKowtowNum() const { return counter(eActiveEvent_Kowtow); }
    BigInteger getCurrentKowtowMoreNum() const { return counter(eActiveEvent_KowtowMore); }
    BigInteger getCurrentUpgSoldierNum() const { return counter(eActiveEvent_UpgSoldier); }
    BigInteger getCurrentUpgGeneralNum() const { return counter(eActiveEvent_UpgGeneral); }
    BigInteger getCurrentOccupyCityNum() const { return counter(eActiveEvent_OccupyCity); }
    BigInteger getCurrentWinEliteBattleNum() const { return counter(eActiveEvent_WinBattle); }
    BigInteger getCurrentUpgMinisterNum() const { return counter(eActiveEvent_UpgMinister); }
    BigInteger getCurrentkillFlyNum() const { return counter(eActiveEvent_KillFly); }
    BigInteger getCurrentPayMoneyNum() const { return counter(eActiveEvent_PayMoney); }
    BigInteger getCurrentUseAwakenDanNum() const { return counter(eActiveEvent_UseAwakenDan); }
    BigInteger getCurrentGotNewGeneralNum() const { return counter(eActiveEvent_GotNewGeneral); }
    BigInteger getCurrentGotNewMinisterNum() const { return counter(eActiveEvent_GotNewMinister); }

    // The counter setters add their amount.
    void setCurrentKowtowNum(const BigInteger& amount) { add(eActiveEvent_Kowtow, amount); }
    void setCurrentKowtowMoreNum(const BigInteger& amount) { add(eActiveEvent_KowtowMore, amount); }
    void setCurrentUpgSoldierNum(const BigInteger& amount) { add(eActiveEvent_UpgSoldier, amount); }
    void setCurrentUpgGeneralNum(const BigInteger& amount) { add(eActiveEvent_UpgGeneral, amount); }
    void setCurrentOccupyCityNum(const BigInteger& amount) { add(eActiveEvent_OccupyCity, amount); }
    void setCurrentWinEliteBattleNum(const BigInteger& amount) { add(eActiveEvent_WinBattle, amount); }
    void setCurrentUpgMinisterNum(const BigInteger& amount) { add(eActiveEvent_UpgMinister, amount); }
    void setCurrentkillFlyNum(const BigInteger& amount) { add(eActiveEvent_KillFly, amount); }
    void setCurrentPayMoneyNum(const BigInteger& amount) { add(eActiveEvent_PayMoney, amount); }
    void setCurrentUseAwakenDanNum(const BigInteger& amount) { add(eActiveEvent_UseAwakenDan, amount); }
    void setCurrentGotNewGeneralNum(const BigInteger& amount) { add(eActiveEvent_GotNewGeneral, amount); }
    void setCurrentGotNewMinisterNum(const BigInteger& amount) { add(eActiveEvent_GotNewMinister, amount); }

    // Notices when counter + amount reaches the kind's target unclaimed today, then adds.
    void dealAddData(ActiveEventType kind, BigInteger& counter, const BigInteger& amount);

    void addActiveProgressObserver(ActiveProgressProtocol* observer) { observers_.add(observer); }
    void removeActiveProgressObserver(ActiveProgressProtocol* observer) { observers_.remove(observer); }
    // Raises red-dot flag 1, then tells every observer.
    void noticeAllActiveSuccessObserver(ActiveEventType kind);

    bool isClaimed(ActiveEventType kind) const;
    // Target reached, not claimed today (and the row known).
    bool isClaimable(ActiveEventType kind) const;
    // Whether any task is claimable (the boxes play no part).
    bool hasRewardWaiting() const;
    // The coins a claim pays now: the larger of one kowtow's coins times the row's multiplier and
    // the row's hours of yield (the kowtow amount when equal). Each call rolls the kowtow anew.
    BigInteger getRewardCoins(ActiveEventType kind) const;
    // Credits the coins and the activity points and marks the task claimed, with a full save in
    // one archive transaction; the coins paid. Nothing, changing nothing, unless claimable.
    std::optional<BigInteger> claimReward(ActiveEventType kind);

    static int getBoxThreshold(int box);
    static int getBoxDiamonds(int box);
    bool isBoxOpened(int box) const;
    // Enough points today and not yet opened.
    bool isBoxReady(int box) const;
    // Adds the box's diamonds and marks it opened, with a full save in one archive transaction.
    // False, changing nothing, unless the box is ready.
    bool openBox(int box);

private:
    ActiveEventManager();
    static bool isKind(int kind) { return kind >= 1 && kind <= kKinds; }
    BigInteger counter(ActiveEventType kind) const { return data_.counters[static_cast<size_t>(kind - 1)]; }
    void add(ActiveEventType kind, const BigInteger& amount) {
        dealAddData(kind, data_.counters[static_cast<size_t>(kind - 1)], amount);
    }
    // The row of a kind when it sits in its place; null (after the game-data check) otherwise.
    const ActiveEventData* rowOf(int kind) const;

    ListenerList<ActiveProgressProtocol> observers_;
    CompeletActiveData data_;
    GameDatabase* database_ = nullptr;
    std::vector<ActiveEventData> rows_;
    // Per kind, whether rows_ holds its row in its place.
    std::array<bool, kKinds> rowValid_{};
};
