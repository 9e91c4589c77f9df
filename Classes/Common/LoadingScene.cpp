/*
 * Prepares what the loading screen needs before creating it: the constructor has the loader read
 * its resources, then init sets the image scale, which the layer's layout reads while being built.
 * A layer that cannot be created makes init fail.
 */
#include "Common/LoadingScene.h"

#include <algorithm>

#include "Common/LoadingLayer.h"
#include "Common/ResourceLoader.h"
#include "GamePlayData/AssetsTimer.h"
#include "s2d/Director.h"

namespace {
constexpr float kDesignWidth = 640.0f;
constexpr float kDesignHeight = 960.0f;
}  // namespace

LoadingScene* LoadingScene::create() { return s2d::create<LoadingScene>(); }

LoadingScene::LoadingScene() { ResourceLoader::getInstance()->loadingResource(); }

bool LoadingScene::init() {
    if (!s2d::Scene::init()) return false;
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // The smaller ratio keeps the whole 640 by 960 design inside the window: 1080 by 1920 gives
    // min(1.6875, 2) = 1.6875.
    g_IMAGE_SCALE = std::min(window.width / kDesignWidth, window.height / kDesignHeight);
    auto* layer = LoadingLayer::create();
    if (layer == nullptr) return false;
    addChild(layer);
    return true;
}

void LoadingScene::onExit() {
    s2d::Scene::onExit();
    AssetsTimer::getInstance()->onEnterForeground();
}
