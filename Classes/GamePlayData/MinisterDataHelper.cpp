/*
 * Answers what ministers, court levels and court steps yield and cost, from tables the constructor
 * loads once, and holds the drums' current durability. Levels and steps count from 1 while table
 * rows count from 0, so lookups subtract one and stay on the last row past the end. Current levels
 * and coins are not kept here but asked of the archive, CourtManager and AssetsCoin at each call,
 * so answers follow the running game.
 */
#include "GamePlayData/MinisterDataHelper.h"

#include "Data/GameDatabase.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Assert.h"

namespace {

MinisterDataHelper* g_instance = nullptr;

// Row index - 1 taken unsigned; anything past the end (0 and negatives included) is the last row.
template <class Row>
Row clampedRow(const std::vector<Row>& rows, int index) {
    if (rows.empty()) return Row{};
    // With 5 rows, index 5 gives row 4 and index 6 the last row; index 0 wraps to a huge unsigned
    // number and so ends on the last row too. The empty test must come first, since size() - 1
    // would wrap as well.
    const size_t i = static_cast<size_t>(static_cast<unsigned int>(index - 1));
    return i > rows.size() - 1 ? rows.back() : rows[i];
}

}  // namespace

MinisterDataHelper* MinisterDataHelper::getInstance() {
    if (g_instance == nullptr) g_instance = new MinisterDataHelper();
    return g_instance;
}

void MinisterDataHelper::destroyInstance() {
    if (g_instance == nullptr) return;
    MinisterDataHelper* helper = g_instance;
    // Cleared before the release, so a later getInstance() builds a new helper that loads the
    // tables and durability again.
    g_instance = nullptr;
    helper->release();
}

MinisterDataHelper::MinisterDataHelper() {
    init();
    GameDatabase* database = GameDatabase::getInstance();
    ladders_ = database->getMinisterConsumeData();
    officeTitles_ = database->getSodrunOfficeData();
    courtLevels_ = database->getCourtLevelData();
    courtSteps_ = database->getCourtStepData();
    drumRows_ = database->getSodrunDrumsDatas();
    drumsLife_ = GameArchiveManager::getInstance()->getDrumsLifeValue();
}

// Null means no row: an unknown minister, an empty ladder or a level below 1. In a ladder of 3
// rows, level 1 reads row 0 and level 7 stays on row 2. The pointer leads into ladders_, so it
// must not outlive the helper.
const MinisterConsumeData* MinisterDataHelper::ladderRow(int minister, int level) const {
    if (!S2D_ASSERT(minister >= 0 && static_cast<size_t>(minister) < ladders_.size())) return nullptr;
    const auto& ladder = ladders_[static_cast<size_t>(minister)];
    if (ladder.empty() || level < 1) return nullptr;
    const size_t row = static_cast<size_t>(level - 1);
    return row < ladder.size() ? &ladder[row] : &ladder.back();
}

BigInteger MinisterDataHelper::getMinisterYield(int minister, int level) const {
    if (minister == 0 || level == 0) return BigInteger();
    const MinisterConsumeData* row = ladderRow(minister, level);
    return row != nullptr ? row->yield : BigInteger();
}

BigInteger MinisterDataHelper::getMinisterConsume(int minister, int level) const {
    // Level 0 is a minister not yet summoned, whose price stands in the minister's own record, not
    // in the ladder.
    if (level == 0) return GamePlayData::getInstance()->getMinisterData(minister).summonPrice;
    const MinisterConsumeData* row = ladderRow(minister, level);
    return row != nullptr ? row->upgradeCost : BigInteger();
}

int MinisterDataHelper::getLadderSize(int minister) const {
    if (minister < 0 || static_cast<size_t>(minister) >= ladders_.size()) return 0;
    return static_cast<int>(ladders_[static_cast<size_t>(minister)].size());
}

bool MinisterDataHelper::isMinisterConsumeLevelFull(int minister) const {
    // A ladder of 10 rows is full from level 9. An unknown minister has size 0, so the limit is -1
    // and level 0 already counts as full.
    return GameArchiveManager::getInstance()->getMinisterLevel(minister) >= getLadderSize(minister) - 1;
}

bool MinisterDataHelper::tryUpgradeMinister(int minister) const {
    if (minister == 0) return false;
    const int level = GameArchiveManager::getInstance()->getMinisterLevel(minister);
    const BigInteger& coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
    if (level == 0) return coins >= getMinisterConsume(minister, level);
    // Compared in place: every minister's row asks at every change of the coins.
    const MinisterConsumeData* row = ladderRow(minister, level);
    // Without a row the cost counts as zero, as in getMinisterConsume(), so any balance that is
    // not negative is enough.
    return row != nullptr ? coins >= row->upgradeCost : !coins.isNegative();
}

CourtLevelData MinisterDataHelper::getCourtLevelData(int level) const { return clampedRow(courtLevels_, level); }

bool MinisterDataHelper::isCourtLevelFull() const {
    return CourtManager::getInstance()->getCurrentCourtLevel() >= static_cast<int>(courtLevels_.size());
}

CourtStepData MinisterDataHelper::getCourtStepData(int step) const { return clampedRow(courtSteps_, step); }

bool MinisterDataHelper::isCourtStepFull() const {
    return CourtManager::getInstance()->getCurrentCourtStep() >= static_cast<int>(courtSteps_.size());
}

float MinisterDataHelper::getRunnersAddtion() const {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    float bonus = 0.0f;
    const int runners = GamePlayData::getInstance()->getRunnersDataCount();
    for (int i = 0; i < runners; ++i) {
        // Level 1 and level 5 add the same bonus: what counts is having the runner, not its level.
        if (archive->getRunnersLevel(i) >= 1) bonus += kRunnerBonus;
    }
    return bonus;
}

// Changes only the value in memory; a caller that wants it kept writes it to the archive, as
// GameStatics::doCourtUpg() does. The maximum is asked anew at each call.
void MinisterDataHelper::setDrumsLifeValue(float value) {
    const float maximum = GameArchiveManager::getInstance()->getMaxDrumsValue();
    if (value >= maximum) {
        drumsLife_ = maximum;
    } else if (value <= 0.0f) {
        drumsLife_ = 0.0f;
    } else {
        drumsLife_ = value;
    }
}
