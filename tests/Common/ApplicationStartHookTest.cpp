#include <gtest/gtest.h>

#include <cstdlib>

#include "Common/ApplicationStartHook.h"
#include "Common/GameApplication.h"
#include "s2d/Application.h"
#include "s2d/Log.h"

namespace {

// The hook's application lives for the whole process, so it runs in a child process of its own.
TEST(ApplicationStartHookDeathTest, CreatesOneGameApplicationThatRegistersItself) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            s2d::ScopedLogCapture capture;
            quindar_android_app_init(nullptr, nullptr);
            auto* first = s2d::Application::getInstance();
            quindar_android_app_init(nullptr, nullptr);
            const bool one = dynamic_cast<GameApplication*>(first) != nullptr &&
                             s2d::Application::getInstance() == first &&
                             capture.sink().count("main: quindar_android_app_init") == 2;
            std::_Exit(one ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
