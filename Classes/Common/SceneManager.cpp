#include "Common/SceneManager.h"

#include "s2d/Director.h"

SceneManager* SceneManager::getInstance() {
    static SceneManager* instance = [] {
        auto* manager = new SceneManager();
        manager->init();
        manager->onEnter();
        return manager;
    }();
    return instance;
}

void SceneManager::pushScene(s2d::Scene* scene) { s2d::Director::getInstance()->pushScene(scene); }

void SceneManager::popScene() { s2d::Director::getInstance()->popScene(); }

void SceneManager::replaceScene(s2d::Scene* scene) { s2d::Director::getInstance()->replaceScene(scene); }

void SceneManager::pushSceneWithDispalyLayer(int type) { requestedLayers_.push_back(type); }

void SceneManager::popLayer(s2d::Layer* layer) {
    if (layer && layer->getParent()) layer->getParent()->removeFromParent();
}
