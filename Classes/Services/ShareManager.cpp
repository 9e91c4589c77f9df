#include "Services/ShareManager.h"

ShareManager* ShareManager::getInstance() {
    static ShareManager* instance = new ShareManager();
    return instance;
}

void ShareManager::startShareKit() { started_ = true; }
