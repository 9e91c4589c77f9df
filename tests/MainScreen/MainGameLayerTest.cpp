#include <gtest/gtest.h>

#include <memory>

#include "MainScreen/MainGameLayer.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

TEST(MainGameLayerTest, BackKeyAsksTheActivityForItsExitDialog) {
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

    bridge->clearCalls();
    harness.pressKey(s2d::EventKeyboard::KeyCode::KEY_BACKSPACE);
    EXPECT_TRUE(bridge->calls().empty());
    harness.pressBack();
    ASSERT_EQ(bridge->calls().size(), 2u);
    EXPECT_EQ(bridge->calls()[1].method, "exitGame");
    phone::setJavaBridge(nullptr);
}

}  // namespace
