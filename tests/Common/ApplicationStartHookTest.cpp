#include <gtest/gtest.h>

#include "Common/ApplicationStartHook.h"
#include "Common/GameApplication.h"
#include "s2d/Application.h"
#include "s2d/Log.h"

namespace {

TEST(ApplicationStartHookTest, CreatesOneGameApplicationThatRegistersItself) {
    s2d::ScopedLogCapture capture;
    quindar_android_app_init(nullptr, nullptr);
    auto* first = s2d::Application::getInstance();
    ASSERT_NE(dynamic_cast<GameApplication*>(first), nullptr);
    quindar_android_app_init(nullptr, nullptr);
    EXPECT_EQ(s2d::Application::getInstance(), first);
    EXPECT_EQ(capture.sink().count("main: quindar_android_app_init"), 2u);
}

}  // namespace
