/*
 * Keeps the achievement counters in memory and pays out their level rewards.
 * loadDataFromGamePlay() has to run first: it takes the data rows and fills one state per kind,
 * which additions and queries then use without searching. Additions change only memory until
 * save() writes the counters, while claimReward() stores its changes at once and reads the kind
 * back. Levels and claimed marks are taken from the archive in refreshLevel(), for a reload and
 * after a claim alike.
 */
#include "GamePlayData/LedgerTransaction.h"
#include "Task/AchievementManager/AchievementManager.h"

#include <algorithm>

#include "Data/GameDatabase.h"
#include "GameArchiveManager/ArchiveTransaction.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"

namespace {

AchievementManager* s_instance = nullptr;

// The order the archive is read and written in.
constexpr AchievementType kArchiveOrder[] = {
    eAchievement_Kowtows,          eAchievement_CoinsGot,        eAchievement_CitiesOccupied,
    eAchievement_MinisterUpgrades, eAchievement_SoldierUpgrades, eAchievement_ItemsBought,
    eAchievement_GeneralUpgrades,
};

constexpr int kRewardFlag = 0;

}  // namespace

AchievementManager* AchievementManager::getInstance() {
    if (s_instance == nullptr) s_instance = new AchievementManager();
    return s_instance;
}

void AchievementManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

AchievementManager::AchievementManager() = default;

void AchievementManager::loadDataFromGamePlay() {
    database_ = GameDatabase::getInstance();
    // Both row lists have to be in place before refresh(), which looks up level counts, targets
    // and rewards in them.
    kindRows_ = database_->getAchievementScroll();
    levelRows_ = database_->getAchievementData();
    refresh();
}

void AchievementManager::refresh() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    for (AchievementType kind : kArchiveOrder) {
        state(kind).slot.counter = archive->getCurrentAchievementData(kind);
        refreshLevel(kind);
    }
}

// A stored level outside 1..N is repaired to the nearest bound, so that the claimed mark read
// and later written is the one of the level shown.
void AchievementManager::refreshLevel(AchievementType kind) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    KindState& s = state(kind);
    const AchievementScrollList* kindRow = findKindRow(kind);
    // In a kind row, value1 is the kind and value2 its number of levels, capped here at
    // kMaxLevels.
    s.levelCount = kindRow != nullptr ? std::min(kindRow->value2, kMaxLevels) : 0;
    if (!S2D_ASSERT(s.levelCount >= 1)) {
        s2d::logWarning("AchievementManager: no levels of achievement kind %d in the game data", static_cast<int>(kind));
    }

    const int stored = archive->getCurrentAchievementLevel(kind);
    // With five levels, a stored 7 becomes 5 and a stored 0 becomes 1. The inner max keeps the
    // upper bound at 1 when the kind has no levels, since clamp needs a range that is not
    // reversed.
    s.slot.level = std::clamp(stored, 1, std::max(1, s.levelCount));
    if (s.slot.level != stored) {
        s2d::logWarning("AchievementManager: stored level %d of kind %d read as %d", stored, static_cast<int>(kind),
                 s.slot.level);
        archive->setCurrentAchievementLevel(kind, s.slot.level);
    }
    s.claimed = archive->getIsGotAchievementReward(kind);

    const AchievementData* row = s.levelCount >= 1 ? findLevelRow(kind, s.slot.level) : nullptr;
    // Without a row the target falls back to 0, which any counter of 0 or more would reach; hasRow
    // is what keeps such a level from being noticed or claimed.
    s.hasRow = row != nullptr;
    s.target = row != nullptr ? stringToBigInteger(row->target) : BigInteger(0);
    s.diamonds = row != nullptr ? row->diamonds : 0;
    if (s.levelCount >= 1 && !S2D_ASSERT(row != nullptr)) {
        s2d::logWarning("AchievementManager: no row of level %d of kind %d", s.slot.level, static_cast<int>(kind));
    }
}

void AchievementManager::save() {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    ArchiveTransaction scope;
    // Only the counters are written here; levels and claimed marks are stored when they change.
    for (AchievementType kind : kArchiveOrder) archive->setCurrentAchievementData(kind, state(kind).slot.counter);
    scope.commit();
}

void AchievementManager::dealAddData(AchievementType kind, CompeletAchieveData& slot, const BigInteger& amount) {
    if (!isKind(kind)) return;
    const KindState& s = state(kind);
    // The sum is tested before it is added: a counter of 95 with a target of 100 gives notice on
    // an addition of 5. Observers called from here therefore run before the counter has grown.
    if (s.hasRow && !s.claimed && slot.counter + amount >= s.target) noticeAllAchieveSuccessObserver(kind);
    slot.counter += amount;
}

void AchievementManager::noticeAllAchieveSuccessObserver(AchievementType kind) {
    // The flag is set before the broadcast, so an observer that reads it finds it raised.
    GameArchiveManager::getInstance()->setIsHaveAchieveOrActiveToGet(kRewardFlag, true);
    observers_.broadcast(&AchieveProgressProtocol::onAchieveSuccess, kind);
}

const AchievementScrollList* AchievementManager::findKindRow(AchievementType kind) const {
    for (const AchievementScrollList& row : kindRows_) {
        // The returned pointer leads into kindRows_ and holds only until the rows are loaded
        // again.
        if (row.value1 == kind) return &row;
    }
    return nullptr;
}

const AchievementData* AchievementManager::findLevelRow(AchievementType kind, int level) const {
    for (const AchievementData& row : levelRows_) {
        if (row.kind == kind && row.level == level) return &row;
    }
    return nullptr;
}

AchievementData AchievementManager::getAchievementData(AchievementType kind, int level) const {
    const AchievementData* row = findLevelRow(kind, level);
    if (row != nullptr) return *row;
    s2d::logWarning("AchievementManager: no achievement row of kind %d, level %d", static_cast<int>(kind), level);
    S2D_ASSERT(false);
    // Callers get an empty row by value, not a null to test for.
    return AchievementData{};
}

BigInteger AchievementManager::getCurrentCompleteNum(AchievementType kind) {
    if (!S2D_ASSERT(isKind(kind))) return BigInteger(0);
    return repairedCounter(kind);
}

BigInteger AchievementManager::repairedCounter(AchievementType kind) {
    KindState& s = state(kind);
    // A level above 1 is reached by meeting the target before it, so that target is the least the
    // counter can have been. At level 3 with a counter of 0 and a level 2 target of 500, counting
    // goes on from 500. The repaired value stays in memory until save().
    if (s.slot.counter == 0 && s.slot.level > 1) {
        s.slot.counter = stringToBigInteger(getAchievementData(kind, s.slot.level - 1).target);
    }
    return s.slot.counter;
}

// For an unknown kind the getters answer with harmless defaults: level 1, no levels, not claimed.
int AchievementManager::getLevel(AchievementType kind) const { return isKind(kind) ? state(kind).slot.level : 1; }

int AchievementManager::getLevelCount(AchievementType kind) const { return isKind(kind) ? state(kind).levelCount : 0; }

bool AchievementManager::isLevelClaimed(AchievementType kind) const { return isKind(kind) && state(kind).claimed; }

bool AchievementManager::isComplete(AchievementType kind) const {
    if (!isKind(kind)) return false;
    const KindState& s = state(kind);
    return s.claimed && s.slot.level >= s.levelCount;
}

bool AchievementManager::isClaimable(AchievementType kind) {
    if (!isKind(kind)) return false;
    const KindState& s = state(kind);
    // The row and the mark are tested first, so the counter is repaired here only for a level that
    // could still be claimed.
    return s.hasRow && !s.claimed && repairedCounter(kind) >= s.target;
}

bool AchievementManager::hasRewardWaiting() {
    // Kinds count from 1, while state() shifts them to array indexes from 0.
    for (int kind = 1; kind <= kKinds; ++kind) {
        if (isClaimable(static_cast<AchievementType>(kind))) return true;
    }
    return false;
}

// The diamonds, the claimed mark, the next level and the full save stand or fall together; when
// they fall, the balance and the level are put back as the archive still has them.
bool AchievementManager::claimReward(AchievementType kind) {
    if (!isClaimable(kind)) return false;
    // A reference to the live state: the archive writes below do not alter it, so s.slot.level
    // remains the level being paid until refreshLevel() runs.
    const KindState& s = state(kind);
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    AssetsDiamond* diamonds = AssetsDiamond::getInstance();

    // Opened before the first change, so that the balance and both archive writes belong to the
    // step.
    LedgerTransaction step;
    diamonds->setCurrentDiamondNumber(diamonds->getCurrentDiamondNumber() + s.diamonds);
    // The mark is written before the level moves on, so that it belongs to the level just paid.
    archive->setIsGotAchievementReward(kind, true);
    // At level 5 of 5 the minimum keeps 5, and the level together with its claimed mark then means
    // the kind is complete.
    archive->setCurrentAchievementLevel(kind, std::min(s.slot.level + 1, s.levelCount));
    const bool stored = step.commit();
    if (!stored) s2d::logError("AchievementManager: the claim of kind %d was not stored", static_cast<int>(kind));
    // Runs on success and failure alike: it picks up the new level, target and reward, or the old
    // ones when nothing was stored. The counter is not touched.
    refreshLevel(kind);
    return stored;
}
