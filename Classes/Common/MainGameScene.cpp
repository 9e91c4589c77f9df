/*
 * Wraps the main screen in a scene, failing init when that layer cannot be created. The base UI
 * resources are released on destruction, not on exit.
 */
#include "Common/MainGameScene.h"

#include "Common/ResourceLoader.h"
#include "MainScreen/MainGameLayer.h"

MainGameScene* MainGameScene::create() { return s2d::create<MainGameScene>(); }

bool MainGameScene::init() {
    if (!s2d::Scene::init()) return false;
    auto* layer = MainGameLayer::create();
    if (layer == nullptr) return false;
    addChild(layer);
    return true;
}

MainGameScene::~MainGameScene() { ResourceLoader::getInstance()->unloadBaseUIResource(); }
