/*
 * Sends calls in as the Java side would and checks what they cause in the game: a confirmed exit
 * saves and ends the program, a user information address starts one HTTP request. The fixture
 * installs the routing once the archive is ready and removes it before the archive goes.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include "Common/GameSettings.h"
#include "Common/JavaCallRouting.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "Data/GameDatabase.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/BigInteger.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "testkit/Harness.h"
#include "testkit/HttpJournal.h"

extern "C" {
// Declared by hand so the test can call the JNI entry point directly; C linkage keeps the name
// unmangled for the linker.
void Java_org_vasel2dx_cpp_AppActivity_onSDKConfirmExitGame(JNIEnv*, jobject);
}

namespace {

class JavaCallRoutingTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        installJavaCallRouting();
    }
    void TearDown() override {
        // Emptied first, so no receiver is left that could act on an archive already torn down.
        phone::setJavaCallReceivers({});
        ArchiveTest::TearDown();
    }
};

TEST_F(JavaCallRoutingTest, ConfirmedExitSavesTheArchiveThenEndsTheProgram) {
    s2d::testkit::Harness harness;
    // Made before the capture: building the ledger logs what the small game data lacks.
    const BigInteger before = AssetsCoin::getInstance()->getCurrentCoinNumber();
    s2d::ScopedLogCapture capture;
    AssetsCoin::getInstance()->setCurrentCoinNumber(stringToBigInteger("4242"));
    Java_org_vasel2dx_cpp_AppActivity_onSDKConfirmExitGame(nullptr, nullptr);
    EXPECT_EQ(stored("kCurrentCoins"), "4242");  // written by the full save only
    EXPECT_TRUE(s2d::Director::getInstance()->hasEnded());
    AssetsCoin::getInstance()->setCurrentCoinNumber(before);
    EXPECT_EQ(capture.sink().lines().at(0), "Android - onSDKConfirmExitGame");
    EXPECT_EQ(capture.sink().lines().at(1), "Exit game");
}

TEST_F(JavaCallRoutingTest, UserInfoAddressStartsTheUserInformationRequest) {
    s2d::testkit::HttpJournal journal;
    GameSettings::getInstance()->setUserInfoHosts({"users.quindar.example"});
    phone::javaCallReceivers().userInfoAddress("https://users.quindar.example/me");
    // Cleared before the ASSERT below, which leaves the test at once on failure and would skip any
    // later clean-up.
    GameSettings::getInstance()->setUserInfoHosts({});
    ASSERT_EQ(journal.count(), 1u);
    EXPECT_EQ(journal.entries()[0].tag, "AssetsUserId::getCurrentUserId");
}

}  // namespace
