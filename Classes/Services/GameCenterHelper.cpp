/*
 * Makes the one helper on the first call and keeps it.
 */
#include "Services/GameCenterHelper.h"

GameCenterHelper* GameCenterHelper::getInstance() {
    static GameCenterHelper* instance = new GameCenterHelper();
    return instance;
}
