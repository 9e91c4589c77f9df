/*
 * Passes battle events to separate listener lists and keeps the level being fought.
 * prepareAttackLevel records whether the battle is normal, and messageBattleResultObservers later
 * uses that to decide what is counted and reported, before the result listeners run. The clock
 * reads both flags to hold the drum repair while a running battle is paused.
 */
#include "GamePlayData/AssetsBattle.h"

#include "Common/AudioManager.h"
#include "GamePlayData/GameStatics.h"

#include <cstdio>
#include <memory>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "Services/BackEndDataHelper.h"

namespace {
std::unique_ptr<AssetsBattle> g_instance;
}

AssetsBattle* AssetsBattle::getInstance() {
    if (!g_instance) g_instance.reset(new AssetsBattle());
    return g_instance.get();
}

void AssetsBattle::destroyInstance() { g_instance.reset(); }

void AssetsBattle::setIsAnyFighting(bool fighting) {
    fighting_ = fighting;
    // A pause left over from the last battle would hold the drum repair in the new one. Ending a
    // battle leaves the flag as it is.
    if (fighting) paused_ = false;
}

void AssetsBattle::prepareAttackLevel(int level, bool normal) {
    // The fields are set before the broadcast, so a listener that calls getCurrentLevel() already
    // gets the new level.
    battleStatistics_ = 0;
    level_ = level;
    normal_ = normal;
    messageAssetsBattlePrepareAttackObservers();
}

// The zeros are chosen by size: 42 gives "Level042" and 123 gives "Level123".
std::string AssetsBattle::levelName(int stage) {
    char name[32];
    if (stage <= 9) {
        std::snprintf(name, sizeof(name), "Level00%d", stage);
    } else if (stage <= 99) {
        std::snprintf(name, sizeof(name), "Level0%d", stage);
    } else {
        std::snprintf(name, sizeof(name), "Level%d", stage);
    }
    return name;
}

void AssetsBattle::messageBattleResultObservers(bool won) {
    // Cleared first, so a result listener that asks getIsAnyFighting() gets false.
    fighting_ = false;
    AssetsTimer::getInstance()->removeGeneralSkillEffect();
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    const std::string name = levelName(archive->getCurrentStageID());
    AudioManager::getInstance()->playGameEffect(won ? eEffect_BattleVictory : eEffect_BattleLose, false);
    if (won) {
        if (normal_) BackEndDataHelper::getInstance()->LvComplete(name.c_str());
    } else if (normal_) {
        // A lost normal battle raises the stored count by one, say from 3 to 4; a win leaves it
        // alone.
        archive->setPassStageUseTime(archive->getPassStageUseTime() + 1);
        BackEndDataHelper::getInstance()->LvFail(name.c_str());
    }
    resultListeners_.forEach([&](AssetsBattleResultProtocol* listener) {
        listener->onBattleResult(won);
        GameStatics::getInstance()->setBattleInfos(BattleInfo{won, battleStatistics_});
    });
}

void AssetsBattle::messageAssetsBattlePrepareAttackObservers() {
    prepareListeners_.broadcast(&AssetsBattlePrepareAttackProtocol::onLevelPrepareAttack, level_, normal_);
}

void AssetsBattle::messageBattleOccupyObservers(int city) {
    occupyListeners_.broadcast(&AssetsBattleOccupyProtocol::onBattleResultOccupy, city);
}

void AssetsBattle::messageGotDebrisGeneralObservers(int general) {
    debrisListeners_.broadcast(&AssetsGotDebrisProtocol::onBattleGotDebris, general);
}

void AssetsBattle::messageReminderObservers(POSITION_TYPES position, ReminderType type) {
    reminderListeners_.broadcast(&ReminderProtocol::onReminderResult, position, type);
}
