/*
 * Builds the main screen on a running scene and takes it down again, screen first and singletons
 * last.
 */
#include "MainScreenRun.h"

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/MainGameLayer.h"
#include "s2d/Ref.h"
#include "s2d/Scene.h"

MainScreenRun::MainScreenRun(const std::string& name) : folder_(name) {
    // A fresh clock per run: its autosave counter starts again with the fresh archive.
    AssetsTimer::destroyInstance();
    GameArchiveManager::getInstance()->setTutorialCount(26);
    harness_.runScene();
    layer_ = MainGameLayer::create();
    harness_.scene()->addChild(layer_);
    harness_.advanceFrames(1);
}

MainScreenRun::~MainScreenRun() {
    layer_->removeFromParent();
    // Drained before the catalogue and archive go, so nodes held only by the pool are destroyed
    // while both still exist.
    s2d::AutoreleasePool::getInstance()->clear();
    GamePlayData::resetInstance();
    GameArchiveManager::destroyInstance();
}
