#include <gtest/gtest.h>

#include "Common/SceneManager.h"
#include "s2d/Director.h"
#include "testkit/Harness.h"

namespace {

TEST(SceneManagerTest, ForwardsPushPopAndReplaceToTheDirector) {
    s2d::testkit::Harness harness;
    s2d::Scene* base = harness.runScene();
    SceneManager* manager = SceneManager::getInstance();

    s2d::Scene* pushed = s2d::Scene::create();
    manager->pushScene(pushed);
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), pushed);
    EXPECT_FALSE(base->isRunning());

    manager->popScene();
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), base);
    EXPECT_TRUE(base->isRunning());

    s2d::Scene* replacement = s2d::Scene::create();
    manager->replaceScene(replacement);
    harness.advanceFrames(1);
    EXPECT_EQ(s2d::Director::getInstance()->getRunningScene(), replacement);
}

}  // namespace
