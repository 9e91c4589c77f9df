/*
 * Checks two ways out of the main game screen: the back key, which reaches the activity through
 * the Java bridge, and the bottom bar's tab that opens the settings. Each test installs an
 * in-process bridge that records calls, moves the tutorial count to 26, runs the layer in a scene
 * and sends input through the harness. The results are read from the bridge's call list or from
 * SceneManager's requested layers.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "MainScreen/MainGameLayer.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/MenuItem.h"
#include "s2d/Scene.h"
#include "s2d/Sprite.h"
#include "testkit/Harness.h"

namespace {

using MainGameLayerArchiveTest = ArchiveTest;

TEST_F(MainGameLayerArchiveTest, BackKeyAsksTheActivityForItsExitDialog) {
    // Past the tutorial: a fresh archive would open its first conversation over the screen.
    GameArchiveManager::getInstance()->setTutorialCount(26);
    auto bridge = std::make_shared<phone::InProcessJavaBridge>();
    phone::setJavaBridge(bridge);
    s2d::testkit::Harness harness;
    auto* scene = s2d::Scene::create();
    auto* layer = MainGameLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    s2d::Director::getInstance()->runWithScene(scene);
    harness.advanceFrames(2);
    EXPECT_TRUE(layer->isLayoutBuilt());

    // Building the screen may already have called the bridge; clearing here lets the size check
    // below count the key presses alone.
    bridge->clearCalls();
    harness.pressKey(s2d::EventKeyboard::KeyCode::KEY_BACKSPACE);
    EXPECT_TRUE(bridge->calls().empty());
    harness.pressBack();
    // Two calls are expected for one press, and exitGame must be the second; the fatal size check
    // guards the index that follows.
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[1].method, "exitGame");
    phone::setJavaBridge(nullptr);
}

TEST_F(MainGameLayerArchiveTest, MoreTabAtTheEndOfTheBottomBarOpensTheSettings) {
    auto bridge = std::make_shared<phone::InProcessJavaBridge>();
    phone::setJavaBridge(bridge);
    GameArchiveManager::getInstance()->setTutorialCount(26);
    {
        s2d::testkit::Harness harness(s2d::Size(512, 768));
        auto* scene = s2d::Scene::create();
        MainGameLayer* layer = MainGameLayer::create();
        scene->addChild(layer);
        s2d::Director::getInstance()->runWithScene(scene);
        harness.advanceFrames(2);
        // Requests made while the screen was built are dropped, since the check after the tap
        // compares the whole list with a single entry.
        SceneManager::getInstance()->clearRequestedDisplayLayers();
        s2d::MenuItemSprite* more = nullptr;
        // The tab is found by its picture's frame name, so the test depends on neither its
        // position nor its index.
        for (auto* item : harness.findAll<s2d::MenuItemSprite>()) {
            auto* picture = dynamic_cast<s2d::Sprite*>(item->getNormalImage());
            if (picture != nullptr && picture->getSpriteFrameName() == "ui_panel_more2.png") more = item;
        }
        ASSERT_NE(more, nullptr);
        const s2d::Size size = more->getContentSize();
        const s2d::Vec2 centre = more->convertToWorldSpace(s2d::Vec2(size.width / 2, size.height / 2));
        EXPECT_GT(centre.x, 256);  // the last of six tabs, on the bar along the bottom
        harness.tap(centre);
        EXPECT_EQ(SceneManager::getInstance()->getRequestedDisplayLayers(), std::vector<int>{eDisplayLayer_Settings});
        auto* top = SceneManager::getInstance()->getCurrentDisplayLayer();
        ASSERT_NE(top, nullptr);
        // The settings layer is popped and a frame run while the harness still exists; the bridge
        // is reset after the harness has gone.
        SceneManager::getInstance()->popLayer(top);
        harness.advanceFrames(1);
    }
    phone::setJavaBridge(nullptr);
}

}  // namespace
