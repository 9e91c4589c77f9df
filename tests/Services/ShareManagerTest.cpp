/*
 * Checks the path of a share from key and online content to the kit and back to the caller. Calls
 * into the kit are read from a journal, the content comes from settable online values, and results
 * arrive either through the kit's handler or through the function Java calls. The manager,
 * settings and journal are shared by all tests, so the fixture resets them around each one. Log
 * output is captured, both to find expected lines and to prove that a key is absent.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

#include "Common/GameSettings.h"
#include "Common/JavaCallRouting.h"
#include "Services/ShareManager.h"
#include "phone/DataEye.h"
#include "phone/JavaCallReceivers.h"
#include "phone/SdkJournal.h"
#include "phone/ShareKit.h"
#include "s2d/Log.h"

extern "C" {
// Declared by hand with C linkage, so the tests can call the JNI entry point directly, as the Java
// side would.
void Java_cn_sharesdk_ShareSDKUtils_onShareSucceed(JNIEnv*, jobject, jboolean);
}

namespace {

using Args = std::vector<std::string>;

class ShareManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        phone::SdkJournal::getInstance()->clear();
        phone::OnlineConfigStandIn::clearValues();
        previousKey_ = GameSettings::getInstance()->getShareAppKey();
    }
    void TearDown() override {
        // The callback handed over by a test captures this fixture. Passing null replaces it in
        // the singleton, which would otherwise call into a destroyed object, and lets a later test
        // start with nothing stored.
        ShareManager::getInstance()->shareWithWeixinTimeline(nullptr);
        phone::OnlineConfigStandIn::clearValues();
        GameSettings::getInstance()->setShareAppKey(previousKey_);
        // Undoes installJavaCallRouting, whose receivers are global and would carry over into
        // later tests.
        phone::setJavaCallReceivers({});
    }
    static Args lastArgs(const std::string& call) {
        const auto entries = phone::SdkJournal::getInstance()->entriesOf("ShareKit", call);
        // Calling back() on an empty vector is undefined, so a marker stands for a call that was
        // not made and shows up readably in a failed comparison.
        return entries.empty() ? Args{"<none>"} : entries.back().args;
    }
    void shareWithFullContent() {
        phone::OnlineConfigStandIn::setValue(
            "WeChatShareContent",
            R"({"title":["First","Second"],"imgUrl":["https://img.example/1.png","https://img.example/2.png"],)"
            R"("url":"https://share.example/q"})");
        ShareManager::getInstance()->shareWithWeixinTimeline([this](bool ok) { results.push_back(ok); });
    }

    std::vector<bool> results;
    std::string previousKey_;
    s2d::ScopedLogCapture capture;
};

// Both letter cases are accepted. The rejected keys are the empty one, 11 and 13 characters, 12
// characters with a g, and plain text.
TEST_F(ShareManagerTest, SetUpOpensTheKitOnlyWithATwelveCharacterHexKey) {
    const struct {
        const char* key;
        bool opens;
    } cases[] = {{"0123456789ab", true}, {"0123456789AB", true}, {"", false}, {"0123456789a", false},
                 {"0123456789abc", false}, {"0123456789ag", false}, {"key-from-set", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        phone::SdkJournal::getInstance()->clear();
        GameSettings::getInstance()->setShareAppKey(c.key);
        ShareManager::getInstance()->setUpShareKit();
        const auto entries = phone::SdkJournal::getInstance()->entries();
        if (!c.opens) {
            EXPECT_TRUE(entries.empty());
            continue;
        }
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].args, (Args{"key set", "false"}));
        EXPECT_EQ(entries[1].call, "setPlatformConfig");
        EXPECT_EQ(entries[1].args, Args{"23"});
    }
    // The text is also the start of the 13-character key, so this covers that rejected key as well
    // as the accepted lower-case one.
    EXPECT_FALSE(capture.sink().containsSubstring("0123456789ab"));
}

TEST_F(ShareManagerTest, ShareSendsTheFirstTitleAndImageToTheTimeline) {
    shareWithFullContent();
    // The content holds two titles and two images; the expected arguments carry the first of each,
    // after the platform number and in alphabetical order of their names.
    EXPECT_EQ(lastArgs("share"), (Args{"23", "content=测试", "image=https://img.example/1.png", "title=First",
                                       "type=1", "url=https://share.example/q"}));
    ASSERT_TRUE(phone::ShareKit::completeShare(phone::ShareKit::kStateSuccess));
    EXPECT_EQ(results, std::vector<bool>{true});
}

TEST_F(ShareManagerTest, IncompleteContentSharesNothingAndReportsFalse) {
    // In turn: nothing at all, no image, no title, no address. Each lacks a required part, so the
    // caller gets one immediate false instead of waiting for a kit result.
    for (const char* content : {"", R"({"title":["t"],"url":"https://s.example/"})",
                                R"({"imgUrl":["https://i.example/"],"url":"https://s.example/"})",
                                R"({"title":["t"],"imgUrl":["https://i.example/"]})"}) {
        SCOPED_TRACE(content);
        results.clear();
        phone::SdkJournal::getInstance()->clear();
        phone::OnlineConfigStandIn::setValue("WeChatShareContent", content);
        ShareManager::getInstance()->shareWithWeixinTimeline([this](bool ok) { results.push_back(ok); });
        EXPECT_TRUE(phone::SdkJournal::getInstance()->entriesOf("ShareKit", "share").empty());
        EXPECT_EQ(results, std::vector<bool>{false});
    }
}

TEST_F(ShareManagerTest, KitResultsReachTheCallbackByStateAndPlatform) {
    shareWithFullContent();
    const struct {
        int state;
        int platform;
        std::vector<bool> reported;
    } cases[] = {{1, 23, {true}}, {1, 5, {}}, {2, 5, {false}}, {2, 23, {false}}, {3, 23, {}}, {0, 23, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.state << " on " << c.platform);
        results.clear();
        shareResultHandler(c.state, c.platform, nullptr, nullptr);
        EXPECT_EQ(results, c.reported);
    }
}

TEST_F(ShareManagerTest, JavaSideResultReachesTheStoredCallbackOrIsDropped) {
    installJavaCallRouting();
    // Relies on the null callback left by the fixture's teardown. The result is logged but has
    // nobody to go to.
    Java_cn_sharesdk_ShareSDKUtils_onShareSucceed(nullptr, nullptr, JNI_TRUE);  // nothing stored yet
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(capture.sink().contains("Android - onShareSucceed: 1"));
    shareWithFullContent();
    Java_cn_sharesdk_ShareSDKUtils_onShareSucceed(nullptr, nullptr, JNI_TRUE);
    Java_cn_sharesdk_ShareSDKUtils_onShareSucceed(nullptr, nullptr, JNI_FALSE);
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST_F(ShareManagerTest, AuthorisationResultsAreOnlyLogged) {
    authResultHandler(1, 23, nullptr);
    authResultHandler(2, 23, nullptr);
    authResultHandler(3, 23, nullptr);
    // Three results give two lines: success and failure are logged, and state 3 leaves no trace.
    EXPECT_EQ(capture.sink().lines(), (std::vector<std::string>{"授权成功", "授权失败"}));
}

}  // namespace
