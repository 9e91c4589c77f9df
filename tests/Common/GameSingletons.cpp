/*
 * Takes down the shared game objects one after another so that the next use of each starts afresh.
 * The order is part of the contract: objects that read the catalogue or the archive go before
 * those two.
 */
#include "Common/GameSingletons.h"

#include "Battle/BattleStage/FightingStage/Soldier/SoldierManager.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Battle/SquadBattleManager/SquadFormationManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsAwakenDan.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/AssetsPrestige.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "GeneralData/GeneralDataHelper.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "SoldierData/SoldierDataHelper.h"

void GameSingletons::reset() {
    AssetsTimer::destroyInstance();
    AssetsCoin::destroyInstance();
    AssetsDiamond::destroyInstance();
    AssetsPeople::destroyInstance();
    AssetsPrestige::destroyInstance();
    AssetsAwakenDan::destroyInstance();
    AssetsToken::destroyInstance();
    AssetsBattle::destroyInstance();
    CourtManager::destroyInstance();
    MinisterDataHelper::destroyInstance();
    // The three helpers and the catalogue go through resetInstance() rather than
    // destroyInstance(). Fetch an instance anew after this call instead of keeping an earlier
    // pointer.
    GeneralSkillHelper::resetInstance();
    SoldierDataHelper::resetInstance();
    GeneralDataHelper::resetInstance();
    SquadBattleManager::destroyInstance();
    SquadFormationManager::destroyInstance();
    SoldierManager::destroyInstance();
    // Last on purpose: an object above that outlived these two could still reach for its data. Add
    // a new singleton that reads them above this line.
    GamePlayData::resetInstance();
    GameArchiveManager::destroyInstance();
}
