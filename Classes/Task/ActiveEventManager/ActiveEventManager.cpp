/*
 * Holds the daily counters in memory, compares them with the targets of the game data and pays out
 * tasks and boxes. Additions pass through dealAddData, which raises the notice, while claimReward
 * and openBox check their condition first and then change balance and archive inside one
 * LedgerTransaction. loadDataFromGamePlay has to run before tasks can be claimed: until then no
 * row counts as valid, so additions are counted but nothing is noticed or claimable. Counter
 * changes stay in data_ until save() writes them.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"

#include "Common/DateHelper.h"
#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

ActiveEventManager* s_instance = nullptr;

// ActiveEventScroll names the same flag kDailyFlag; the two numbers have to stay equal, or one
// side would raise a dot that the other never clears.
constexpr int kRewardFlag = 1;
constexpr int kSecondsPerHour = 3600;

struct Box {
    int threshold;
    int diamonds;
};
// Indexed by box number, with thresholds rising. Points are compared and not spent, so 65 points
// make boxes 0 and 1 ready, worth 5 + 10 = 15 diamonds, while box 2 still needs 25 more.
constexpr Box kBoxRules[ActiveEventManager::kBoxes] = {{30, 5}, {60, 10}, {90, 20}};

bool isBox(int box) { return box >= 0 && box < ActiveEventManager::kBoxes; }

// Has static storage because getActiveEventData returns a reference, which must stay valid after
// the call.
const ActiveEventData kNoRow{};

}  // namespace

ActiveEventManager* ActiveEventManager::getInstance() {
    if (s_instance == nullptr) s_instance = new ActiveEventManager();
    return s_instance;
}

// The observer list goes with the instance, so rows still on screen are not registered with the
// next one.
void ActiveEventManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

ActiveEventManager::ActiveEventManager() = default;

// Rows are addressed by position; one out of its place is a data error, checked once here.
void ActiveEventManager::loadDataFromGamePlay() {
    database_ = GameDatabase::getInstance();
    rows_ = database_->getActiveEventData();
    for (int kind = 1; kind <= kKinds; ++kind) {
        const size_t at = static_cast<size_t>(kind - 1);
        // The size test guards the index: with only eleven rows, kind 12 would look at index 11
        // and is marked invalid instead. One bad row does not affect the other kinds.
        rowValid_[at] = at < rows_.size() && rows_[at].kind == kind;
        if (!S2D_ASSERT(rowValid_[at])) s2d::logWarning("ActiveEventManager: no daily task %d in row %d", kind, kind);
    }
    refresh();
}

// Overwrites the counters in memory, so additions made since the last save() are lost unless they
// were saved first.
void ActiveEventManager::refresh() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (int kind = 1; kind <= kKinds; ++kind) {
        data_.counters[static_cast<size_t>(kind - 1)] =
            archive->getCurrentActiveEventData(static_cast<ActiveEventType>(kind));
    }
}

void ActiveEventManager::save() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    for (int kind = 1; kind <= kKinds; ++kind) {
        archive->setCurrentActiveEventData(static_cast<ActiveEventType>(kind), data_.counters[static_cast<size_t>(kind - 1)]);
    }
    scope.commit();
}

// A reset that is not stored leaves today's counters as they are; the next entry tries again.
void ActiveEventManager::reset() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    for (int kind = 1; kind <= kKinds; ++kind) {
        archive->setCurrentActiveEventData(static_cast<ActiveEventType>(kind), BigInteger(0));
        archive->setIsGotActiveEventReward(static_cast<ActiveEventType>(kind), 0);
    }
    archive->setCurrentHasActiveValue(0);
    for (int box = 0; box < kBoxes; ++box) archive->setIsGotActiveEventBox(box, 0);
    archive->setIsHaveAchieveOrActiveToGet(kRewardFlag, false);
    if (!scope.commit()) {
        s2d::logError("ActiveEventManager: the daily reset was not stored");
        return;
    }
    // The counters in memory turn to zero only here, read back from what the commit has just
    // stored.
    refresh();
}

bool ActiveEventManager::needsDailyReset(const std::string& now, const std::string& stored) {
    return DateHelper::DaysBetween2Date(now, stored) != 0;
}

// The quiet lookup behind the checks: an unknown kind gives null without a log entry. The range
// test comes first because kind 0 would otherwise turn into a huge index. The pointer leads into
// rows_ and does not outlive a reload of the game data.
const ActiveEventData* ActiveEventManager::rowOf(int kind) const {
    if (!isKind(kind) || !rowValid_[static_cast<size_t>(kind - 1)]) return nullptr;
    return &rows_[static_cast<size_t>(kind - 1)];
}

const ActiveEventData& ActiveEventManager::getActiveEventData(int kind) const {
    const ActiveEventData* row = rowOf(kind);
    if (row != nullptr) return *row;
    s2d::logWarning("ActiveEventManager: no row of daily task %d", kind);
    S2D_ASSERT(false);
    return kNoRow;
}

BigInteger ActiveEventManager::getCurrentActiveValue(int kind) const {
    // counter() indexes without a check, so the range has to be tested here.
    if (!isKind(kind)) return BigInteger(0);
    return counter(static_cast<ActiveEventType>(kind));
}

void ActiveEventManager::dealAddData(ActiveEventType kind, BigInteger& counter, const BigInteger& amount) {
    const ActiveEventData* row = rowOf(kind);
    // With a target of 10 and a counter of 8, adding 1 gives 9 and no notice, while adding 3 gives
    // 11 and raises one. A kind without a valid row is still counted but never noticed.
    if (row != nullptr && counter + amount >= row->target && !isClaimed(kind)) noticeAllActiveSuccessObserver(kind);
    counter += amount;
}

void ActiveEventManager::noticeAllActiveSuccessObserver(ActiveEventType kind) {
    GameArchiveManager::getInstance()->setIsHaveAchieveOrActiveToGet(kRewardFlag, true);
    observers_.broadcast(&ActiveProgressProtocol::onActiveSuccess, kind);
}

bool ActiveEventManager::isClaimed(ActiveEventType kind) const {
    return isKind(kind) && GameArchiveManager::getInstance()->getIsGotActiveEventReward(kind) != 0;
}

bool ActiveEventManager::isClaimable(ActiveEventType kind) const {
    const ActiveEventData* row = rowOf(kind);
    // The row test stands first because it also rejects kinds outside 1 to 12, which counter()
    // would use as an index unchecked.
    return row != nullptr && counter(kind) >= row->target && !isClaimed(kind);
}

bool ActiveEventManager::hasRewardWaiting() const {
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (isClaimable(static_cast<ActiveEventType>(kind))) return true;
    }
    return false;
}

BigInteger ActiveEventManager::getRewardCoins(ActiveEventType kind) const {
    const ActiveEventData* row = rowOf(kind);
    if (row == nullptr) return BigInteger(0);
    AssetsCoin* coin = AssetsCoin::getInstance();
    // Kept in a local because each call rolls anew: the value compared must be the value returned.
    // If a kowtow gives 500 and the multiplier is 20, this is 10000. With a yield of 3 a second
    // and 1.5 hours, the other side is 3 * 5400 = 16200, and that larger amount is paid.
    const BigInteger byKowtows = coin->getKowtowCoinNumber() * row->amount;
    const BigInteger byYield =
        multiBigIntegerWithDouble(coin->getCoinYieldSpeed(), static_cast<double>(row->realValue) * kSecondsPerHour);
    return byKowtows >= byYield ? byKowtows : byYield;
}

// The coins, the points, the claimed mark and the full save stand or fall together; when they
// fall, the coin balance is put back (the archive's own values are read again by its caches).
std::optional<BigInteger> ActiveEventManager::claimReward(ActiveEventType kind) {
    if (!isClaimable(kind)) return std::nullopt;
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Worked out once, before anything changes, so that the amount credited and the amount
    // reported to the caller are the same.
    const BigInteger coins = getRewardCoins(kind);

    LedgerTransaction step;
    AssetsCoin::getInstance()->addTotalCoinNumbers(coins);
    // isClaimable has already proved the row valid, so the empty fallback row cannot turn up here.
    archive->setCurrentHasActiveValue(archive->getCurrentHasActiveValue() + getActiveEventData(kind).intValue);
    // This mark is what stops a second payment: the counter stays at its target, but isClaimable
    // is false from now on.
    archive->setIsGotActiveEventReward(kind, 1);
    if (step.commit()) return coins;
    s2d::logError("ActiveEventManager: the claim of daily task %d was not stored", static_cast<int>(kind));
    return std::nullopt;
}

// An index outside the boxes gives 0 here and in getBoxDiamonds instead of reading past the table.
int ActiveEventManager::getBoxThreshold(int box) { return isBox(box) ? kBoxRules[box].threshold : 0; }

int ActiveEventManager::getBoxDiamonds(int box) { return isBox(box) ? kBoxRules[box].diamonds : 0; }

bool ActiveEventManager::isBoxOpened(int box) const {
    return isBox(box) && GameArchiveManager::getInstance()->isGotActiveEventBox(box) != 0;
}

bool ActiveEventManager::isBoxReady(int box) const {
    return isBox(box) && !isBoxOpened(box) &&
           GameArchiveManager::getInstance()->getCurrentHasActiveValue() >= kBoxRules[box].threshold;
}

bool ActiveEventManager::openBox(int box) {
    // Ready implies a valid index, so kBoxRules can be read below without another range test. It
    // also turns away a second tap on a box that is already opened.
    if (!isBoxReady(box)) return false;
    GameArchiveManager* archive = GameArchiveManager::getInstance();

    LedgerTransaction step;
    AssetsDiamond::getInstance()->addTotalDiamondNumber(BigInteger(kBoxRules[box].diamonds));
    archive->setIsGotActiveEventBox(box, 1);
    if (step.commit()) return true;
    s2d::logError("ActiveEventManager: opening box %d was not stored", box);
    return false;
}
