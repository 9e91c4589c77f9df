/*
 * Records a won level: it moves the city's progress on, grants the prizes and keeps a summary of
 * them for later reading. Progress and prizes are written inside one ledger transaction, and the
 * summary is published only after its commit succeeds. Normal wins can bring prestige, elite wins
 * bring coins and first-clear diamonds, and both give experience to the generals in the lanes. The
 * lanes and the current level are shared state of the managers, so the fight's formation should
 * still be in place when the win is recorded.
 */
#include "Battle/LevelVictory.h"

#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/LedgerTransaction.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "Task/ActiveEventManager/ActiveEventManager.h"
#include "s2d/Log.h"

// Shared by all callers and overwritten by each call of record.
LevelVictory::Prizes LevelVictory::last_;

namespace {

constexpr int kFirstLevel = 1;  // its win leaves the lanes empty for the tutorial's line-up

void clearLanes() {
    for (const SquadType lane : {eSquadType_0, eSquadType_1, eSquadType_2}) {
        SquadFormationManager::getInstance()->setSquadGeneral(lane, eGeneralType_None);
    }
}

// The court holds prestige back that would carry it past a level its step does not allow yet.
bool isPrestigeWithheld(const BigInteger& prestige) {
    // Withholds only when both tests hold. With thresholds of 300 for the current level and 500
    // for the next, toNext is 200; if 200 or more has been earned since the stored court
    // experience, and the next level reaches what the next step requires, the result is true. If
    // that step requires a still higher level, prestige keeps flowing.
    CourtManager* court = CourtManager::getInstance();
    MinisterDataHelper* ministers = MinisterDataHelper::getInstance();
    const int level = court->getCurrentCourtLevel();
    const int step = court->getCurrentCourtStep();
    const BigInteger earned = prestige - GameArchiveManager::getInstance()->getLastCourtExperienceData();
    const BigInteger toNext =
        ministers->getCourtLevelData(level + 1).prestigeThreshold - ministers->getCourtLevelData(level).prestigeThreshold;
    return earned >= toNext && level + 1 >= ministers->getCourtStepData(step + 1).requiredCourtLevel;
}

void grantExperience(const BigInteger& experience) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // Each general receives the full amount, it is not split: 100 experience with two lanes filled
    // gives 100 to both. Empty lanes are skipped and their share goes to no one.
    for (const SquadType lane : {eSquadType_0, eSquadType_1, eSquadType_2}) {
        const GENERAL_TYPES general = SquadFormationManager::getInstance()->getSquadGeneral(lane);
        if (general == eGeneralType_None) continue;
        archive->setGeneralArtifactValue(general, archive->getGeneralArtifactValue(general) + experience);
    }
}

}  // namespace

// Returns true only when the win has been stored. Call it once per win: a normal win moves the
// unlocked index by one without comparing it with the level id.
bool LevelVictory::record(int levelId, bool normal) {
    // Cleared first, so after a failure the summary shows this level with no prizes and not those
    // of an earlier win.
    last_ = Prizes{levelId, normal, BigInteger(0), BigInteger(0), Prestige::NotGranted};
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    GamePlayData* data = GamePlayData::getInstance();
    const LevelInfo* level = normal ? data->findLevelInfo(levelId) : data->findEliteLevelInfo(levelId);
    const CityInfo* cityInfo = level != nullptr ? data->findCityInfo(level->cityId) : nullptr;
    // Covers both an unknown level id and a level whose city is not found. It leaves before the
    // transaction opens, so neither progress nor prizes have been touched.
    if (cityInfo == nullptr) {
        s2d::logWarning("LevelVictory: level %d is in no city, nothing recorded", levelId);
        return false;
    }
    const int city = cityInfo->cityId;
    const LevelInfo won = *level;
    // The generals whose skill this win raises; a list left from an earlier win is dropped.
    data->setSkillUpgGeneral({});
    // Opened before the first write and committed after the last, so that the unlock and the
    // prizes stand or fall together. New writes that belong to the win must go between the two.
    LedgerTransaction step;
    if (normal) {
        archive->setCurrentUnlockedLevelIndex(city, archive->getCurrentUnlockedLevelIndex(city) + 1);
        if (levelId == kFirstLevel) clearLanes();
        ActiveEventManager::getInstance()->setCurrentWinEliteBattleNum(BigInteger(1));
    } else {
        // A replay of an earlier elite level unlocks nothing.
        const std::vector<int>& elite = cityInfo->eliteLevelIds;
        const int index = archive->getCurrentUnlockedEliteLevelIndex(city);
        // The index is checked against the list before it is used. With three elite levels and
        // index 1, winning the second moves it to 2, while winning the first again leaves it. At 3
        // all are won, the size test fails and nothing moves.
        const bool atIndex = index >= 0 && static_cast<size_t>(index) < elite.size() && elite[index] == levelId;
        if (atIndex) archive->setCurrentUnlockedEliteLevelIndex(city, index + 1);
    }
    // Held in a local until the commit, because these prizes do not count before then.
    const Prizes prizes = grantPrizes(won, normal);
    if (step.commit()) {
        last_ = prizes;
        return true;
    }
    s2d::logError("LevelVictory: the win of level %d could not be stored; nothing of it is kept", levelId);
    // Empties the skill list again, so no general is reported as raised by a win that was not
    // stored.
    data->setSkillUpgGeneral({});
    return false;
}

// Writes the grants and returns what to show for them. It opens no transaction of its own and
// relies on the one record holds.
LevelVictory::Prizes LevelVictory::grantPrizes(const LevelInfo& level, bool normal) {
    GamePlayData* data = GamePlayData::getInstance();
    data->setLevelInfo(level);
    Prizes prizes{level.levelId, normal, level.experience, BigInteger(0), Prestige::NotGranted};
    if (normal) {
        AssetsPrestige* prestige = AssetsPrestige::getInstance();
        // The order of the tests matters: a retaken city ends as NotGranted even when the court
        // would have withheld the prestige anyway. In each case but Granted the shown prestige
        // stays 0.
        if (!data->getIsFirstPlay()) {
            prizes.prestigeOutcome = Prestige::NotGranted;  // a city taken back grants no prestige
        } else if (isPrestigeWithheld(prestige->getCurrentPrestigeNumber())) {
            // Tells the two reasons for withholding apart: the court has no higher level left, or
            // its next step has to be taken first.
            prizes.prestigeOutcome =
                MinisterDataHelper::getInstance()->isCourtLevelFull() ? Prestige::CourtFull : Prestige::CourtStepDue;
        } else {
            prestige->setCurrentPrestigeNumber(prestige->getCurrentPrestigeNumber() + level.prestige);
            prizes.prestige = level.prestige;
            prizes.prestigeOutcome = Prestige::Granted;
        }
    } else {
        GameArchiveManager* archive = GameArchiveManager::getInstance();
        const BattleType mode = BattleType(level.battleMode);
        // The mark is kept per city and battle mode, not per level, so a second elite level of the
        // same mode in that city pays no diamonds. It is set right after the payment and within
        // the same transaction, so the two cannot come apart.
        if (archive->isEliteEveryCheckPointFirstIn(level.cityId, mode) < 1) {
            AssetsDiamond::getInstance()->addTotalDiamondNumber(BigInteger(level.firstClearDiamonds));
            archive->setEliteEveryCheckPointFirstIn(level.cityId, mode, 1);
        }
        // Outside the first-clear test, so every elite win pays its coins, replays included.
        AssetsCoin::getInstance()->addTotalCoinNumbers(level.coins);
    }
    grantExperience(level.experience);
    return prizes;
}
