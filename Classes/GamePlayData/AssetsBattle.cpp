#include "GamePlayData/AssetsBattle.h"

AssetsBattle* AssetsBattle::getInstance() {
    static AssetsBattle* instance = new AssetsBattle();
    return instance;
}
