#pragma once
#include <string>

#include "Common/AssetsBattleOccupyProtocol.h"
#include "Common/AssetsBattlePrepareAttackProtocol.h"
#include "Common/AssetsBattleResultProtocol.h"
#include "Common/AssetsGotDebrisProtocol.h"
#include "Common/ListenerList.h"
#include "Common/ReminderProtocol.h"

// The hub through which the phases of a battle reach the screens, and the two flags the rest of
// the game asks: a battle is running, and the running battle is paused.
class AssetsBattle {
public:
    static AssetsBattle* getInstance();
    static void destroyInstance();

    bool getIsAnyFighting() const { return fighting_; }
    // Starting a battle also clears the paused flag.
    void setIsAnyFighting(bool fighting);
    bool getIsPauseFighting() const { return paused_; }
    void setIsPauseFighting(bool paused) { paused_ = paused; }

    void prepareAttackLevel(int level, bool normal);
    int getCurrentLevel() const { return level_; }
    bool getCurrentBattleIsNormal() const { return normal_; }

    // Ends the battle: flags, buffs, the failure counter and analytics, then the listeners.
    void messageBattleResultObservers(bool won);
    void messageAssetsBattlePrepareAttackObservers();
    void messageBattleOccupyObservers(int city);
    void messageGotDebrisGeneralObservers(int general);
    void messageReminderObservers(POSITION_TYPES position, ReminderType type);

    void addAssetsBattlePrepareAttackObserver(AssetsBattlePrepareAttackProtocol* l) { prepareListeners_.add(l); }
    void removeAssetsBattlePrepareAttackObserver(AssetsBattlePrepareAttackProtocol* l) { prepareListeners_.remove(l); }
    void addBattleResultObserver(AssetsBattleResultProtocol* l) { resultListeners_.add(l); }
    void removeBattleResultObserver(AssetsBattleResultProtocol* l) { resultListeners_.remove(l); }
    void addBattleOccupyObserver(AssetsBattleOccupyProtocol* l) { occupyListeners_.add(l); }
    void removeBattleOccupyObserver(AssetsBattleOccupyProtocol* l) { occupyListeners_.remove(l); }
    void addGotDebrisGeneralObserver(AssetsGotDebrisProtocol* l) { debrisListeners_.add(l); }
    void removeGotDebrisGeneralObserver(AssetsGotDebrisProtocol* l) { debrisListeners_.remove(l); }
    void addReminderObserver(ReminderProtocol* l) { reminderListeners_.add(l); }
    void removeReminderObserver(ReminderProtocol* l) { reminderListeners_.remove(l); }

    // The analytics name of a stage: at least three digits, "Level007".
    static std::string levelName(int stage);

private:
    AssetsBattle() = default;

    bool fighting_ = false;
    bool paused_ = false;
    int level_ = 0;
    bool normal_ = true;
    // Handed to the play-statistics board with each result; cleared when a level is prepared.
    int battleStatistics_ = 0;
    ListenerList<AssetsBattlePrepareAttackProtocol> prepareListeners_;
    ListenerList<AssetsBattleResultProtocol> resultListeners_;
    ListenerList<AssetsBattleOccupyProtocol> occupyListeners_;
    ListenerList<AssetsGotDebrisProtocol> debrisListeners_;
    ListenerList<ReminderProtocol> reminderListeners_;
};
