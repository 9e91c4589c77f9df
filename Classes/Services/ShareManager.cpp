#include "Services/ShareManager.h"

#include "Common/GameSettings.h"
#include "phone/ShareKit.h"

ShareManager* ShareManager::getInstance() {
    static ShareManager* instance = new ShareManager();
    return instance;
}

void ShareManager::startShareKit() {
    phone::ShareKit::open(GameSettings::getInstance()->getShareAppKey(), false);
    phone::ShareKit::setPlatformConfig(kTimelinePlatform, {});
}
