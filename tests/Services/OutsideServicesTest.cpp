/*
 * Checks service wrappers from the outside: a store query against an in-process Java bridge, and
 * the level-result and share wrappers against a shared journal of kit calls. The store fixture
 * installs its own bridge and takes it out afterwards. The second test works on singletons, so it
 * clears the journal before it counts entries.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Common/GameSettings.h"
#include "Services/BackEndDataHelper.h"
#include "Services/ShareManager.h"
#include "Services/StoreChannel.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/SdkJournal.h"
#include "s2d/Log.h"

namespace {

class StoreChannelTest : public ::testing::Test {
protected:
    void SetUp() override { phone::setJavaBridge(bridge_); }
    void TearDown() override { phone::setJavaBridge(nullptr); }
    std::shared_ptr<phone::InProcessJavaBridge> bridge_ = std::make_shared<phone::InProcessJavaBridge>();
};

TEST_F(StoreChannelTest, EGameQueryAnswersWhatTheActivitySaysAndFalseWithoutTheMethod) {
    s2d::ScopedLogCapture capture;
    bridge_->setBooleanAnswer("isCurrentPlatFormEGame3", true);
    EXPECT_TRUE(isCurrentPlatForm3EGame());
    bridge_->setBooleanAnswer("isCurrentPlatFormEGame3", false);
    EXPECT_FALSE(isCurrentPlatForm3EGame());
    bridge_->setBooleanAnswer("isCurrentPlatFormEGame3", true);
    // The stored answer is still true at this point, so the false below comes from the missing
    // method and not from the answer.
    bridge_->removeMethod(phone::kActivityClass, "isCurrentPlatFormEGame3");
    EXPECT_FALSE(isCurrentPlatForm3EGame());
}

TEST(OutsideServicesTest, LevelResultsAndShareKitStartReachTheKits) {
    auto* journal = phone::SdkJournal::getInstance();
    // Fetched before the journal is cleared, so entries that its construction may write cannot
    // shift the indexes checked below.
    BackEndDataHelper::getInstance();
    journal->clear();
    BackEndDataHelper::getInstance()->LvComplete("Level007");
    BackEndDataHelper::getInstance()->LvFail("Level042");
    GameSettings::getInstance()->setShareAppKey("0a1b2c3d4e5f");
    ShareManager::getInstance()->setUpShareKit();

    const auto calls = journal->entries();
    // Two entries for the level results plus two for the kit start. This is an assert because the
    // checks below index up to calls[3].
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].call, "levelComplete");
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"Level007"}));
    EXPECT_EQ(calls[1].call, "levelFail");
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"Level042", "失败"}));
    EXPECT_EQ(calls[2].call, "open");
    EXPECT_EQ(calls[2].args, (std::vector<std::string>{"key set", "false"}));
    EXPECT_EQ(calls[3].call, "setPlatformConfig");
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"23"}));
}

}  // namespace
