#include "Services/KTPlayManager.h"

KTPlayManager* KTPlayManager::getInstance() {
    // The creator's reference keeps it for the whole run.
    static KTPlayManager* instance = [] {
        auto* manager = new KTPlayManager();
        manager->init();
        return manager;
    }();
    return instance;
}

void dispatchRewards(KTRewardItemC*, int) {}
