#pragma once
#include "Common/AssetsGotDebrisProtocol.h"
#include "Common/ListenerList.h"

// The battle event hub. Stand-in until the hub is built: it tells its got-fragment listeners;
// the battle flags, results and the other listener lists come with the hub.
class AssetsBattle {
public:
    static AssetsBattle* getInstance();

    void addGotDebrisGeneralObserver(AssetsGotDebrisProtocol* l) { gotDebrisListeners_.add(l); }
    void removeGotDebrisGeneralObserver(AssetsGotDebrisProtocol* l) { gotDebrisListeners_.remove(l); }
    void messageGotDebrisGeneralObservers(int general) {
        gotDebrisListeners_.broadcast(&AssetsGotDebrisProtocol::onBattleGotDebris, general);
    }

private:
    AssetsBattle() = default;
    ListenerList<AssetsGotDebrisProtocol> gotDebrisListeners_;
};
