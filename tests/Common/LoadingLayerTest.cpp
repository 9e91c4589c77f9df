/*
 * Runs the loading scene in simulated time on packs built by the tests, and follows it from the
 * first progress report to the main scene. Each 0.1 s step brings one report, read back from the
 * captured log, and the startup steps are spread over these reports. The main scene follows 300 ms
 * after the last one, and the server time request goes out at that change.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Common/LoadingLayer.h"
#include "Common/LoadingScene.h"
#include "Common/MainGameScene.h"
#include "Common/SceneManager.h"
#include "GamePlayData/AssetsTimer.h"
#include "ShellTestSupport.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/ProgressTimer.h"
#include "Common/GameSettings.h"
#include "testkit/Harness.h"
#include "testkit/HttpJournal.h"
#include "testkit/LoopbackHttpServer.h"

namespace {

// Four atlases: eight records.
PackBuilder eightRecords() {
    return PackBuilder().atlas("BaseUI", {"a.png"}).atlas("Harem", {"b.png"}).atlas("Panels", {"c.png"}).atlas(
        "Digital", {"d.png"});
}

// Serves as a mark of startup progress: with eight records the clock is still off at report 5 and
// on from report 6.
bool clockRunning() { return AssetsTimer::getInstance()->isRunning(); }

class LoadingLayerTest : public ::testing::Test {
protected:
    void launch(const PackBuilder& pack) {
        // The pack has to be in place before the loading scene is created.
        startup.usePack(pack);
        harness.runScene(LoadingScene::create());
    }
    s2d::Scene* runningScene() const { return s2d::Director::getInstance()->getRunningScene(); }
    // The main scene runs, or (a fresh archive starts the tutorial) its first conversation was
    // pushed over it on its first entry.
    bool mainSceneArrived() const {
        // Tried first, for the case where nothing covers the main scene. Otherwise two scenes on
        // the stack, together with a request for the tutorial conversation, are taken as the main
        // scene lying underneath.
        if (dynamic_cast<MainGameScene*>(runningScene()) != nullptr) return true;
        const std::vector<int>& asked = SceneManager::getInstance()->getRequestedDisplayLayers();
        return s2d::Director::getInstance()->getSceneCount() == 2 &&
               std::find(asked.begin(), asked.end(), eDisplayLayer_TutorialConversation) != asked.end();
    }

    // Members are destroyed in reverse order, so the harness goes while the startup fixture still
    // exists.
    StartupFixture startup;
    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    s2d::ScopedLogCapture capture;
};

TEST_F(LoadingLayerTest, EightRecordsReportEighthsAndRunTheStartupStepsInOrder) {
    launch(eightRecords());
    EXPECT_FLOAT_EQ(g_IMAGE_SCALE, 0.8f);
    EXPECT_FALSE(startup.archiveExists());
    for (int report = 1; report <= 8; ++report) {
        SCOPED_TRACE("report " + std::to_string(report));
        harness.advance(0.1);
        char line[64];
        // %f prints six decimals: report 1 reads "Loading... 0.125000" and report 8 "Loading...
        // 1.000000". The count of one also catches a report logged twice.
        std::snprintf(line, sizeof line, "Loading... %f", report / 8.0);
        EXPECT_EQ(capture.sink().count(line), 1u);
        // The archive is opened by the first report.
        EXPECT_TRUE(startup.archiveExists());
        if (report == 5) {
            EXPECT_FALSE(clockRunning());
        }
        if (report >= 6) {
            EXPECT_TRUE(clockRunning());
        }
    }
    EXPECT_TRUE(LoadingLayer::isStartupFinished());
    EXPECT_EQ(capture.sink().count("Load base resource end."), 1u);
}

TEST_F(LoadingLayerTest, MainSceneReplacesTheLoadingScene300msAfterTheLastReport) {
    launch(eightRecords());
    harness.advance(0.8);  // the last report
    EXPECT_TRUE(capture.sink().contains("Loading... 1.000000"));
    // Eight reports end at 0.8 s. Another 0.29 s stays 10 ms short of the delay, and the 0.02 s
    // after it makes 0.31 s, just past.
    harness.advance(0.29);
    EXPECT_NE(dynamic_cast<LoadingScene*>(runningScene()), nullptr);
    harness.advance(0.02);
    EXPECT_TRUE(mainSceneArrived());
}

TEST_F(LoadingLayerTest, FewerRecordsThanStepsRunEveryStepByTheLastReport) {
    launch(PackBuilder().atlas("BaseUI", {"a.png"}));
    // One atlas gives two records and so two reports: the first leaves startup unfinished, and the
    // second has to run every step that remains.
    harness.advance(0.1);
    EXPECT_FALSE(LoadingLayer::isStartupFinished());
    harness.advance(0.1);
    EXPECT_TRUE(LoadingLayer::isStartupFinished());
    EXPECT_TRUE(clockRunning());
}

TEST_F(LoadingLayerTest, EmptyPackFinishesAtTheFirstStepWithEveryStepRun) {
    launch(PackBuilder());
    harness.advance(0.1);
    // With no records there is still one report, and it is the full 1.0.
    EXPECT_TRUE(capture.sink().contains("Loading... 1.000000"));
    EXPECT_TRUE(LoadingLayer::isStartupFinished());
    harness.advance(0.31);
    EXPECT_TRUE(mainSceneArrived());
}

TEST_F(LoadingLayerTest, ScreenShowsTheRulerAndABarThatFollowsTheReports) {
    launch(eightRecords());
    auto* layer = harness.findFirst<LoadingLayer>();
    ASSERT_NE(layer, nullptr);
    auto* bar = harness.findFirst<s2d::ProgressTimer>();
    ASSERT_NE(bar, nullptr);
    harness.advance(0.1);  // the first report starts a 0.3 s move of the bar to 12.5 %
    harness.advance(0.06);
    // 0.06 s of a 0.3 s move is a fifth of the way, so the bar stands near 12.5 x 0.2 = 2.5
    // percent, with half a point allowed either way.
    EXPECT_NEAR(bar->getPercentage(), 12.5f * 0.06f / 0.3f, 0.5f);
    const std::string tree = harness.dumpTree();
    EXPECT_NE(tree.find("dynasty_ani_sodrun_1.png"), std::string::npos);
    EXPECT_NE(tree.find("读取中..."), std::string::npos);
    EXPECT_NE(tree.find("加载不会消耗任何流量"), std::string::npos);
}

TEST_F(LoadingLayerTest, OneServerTimeRequestGoesOutWhenTheLoadingSceneLeaves) {
    s2d::testkit::LoopbackHttpServer server(
        [](const s2d::testkit::ReceivedRequest&) { return s2d::testkit::HttpReply{200, "{\"server_time\":1}"}; });
    const std::string previousHost = GameSettings::getInstance()->getBackendHost();
    GameSettings::getInstance()->setBackendHost(server.baseUrl());
    // The settings accept plain http to a loopback host only while this is on.
    GameSettings::getInstance()->setAllowsLoopbackHttp(true);
    s2d::testkit::HttpJournal journal;

    launch(eightRecords());
    // 1.09 s in all, 10 ms before the scene change due at 0.8 + 0.3 = 1.1 s. The next 0.03 s
    // crosses it.
    harness.advance(0.8 + 0.29);  // every report, the main scene not yet in
    EXPECT_EQ(journal.count(), 0u);
    harness.advance(0.03);
    ASSERT_TRUE(mainSceneArrived());
    EXPECT_EQ(journal.count(), 1u);
    // Two more seconds show that the request is not repeated.
    harness.advance(2.0);
    EXPECT_EQ(journal.count(), 1u);

    GameSettings::getInstance()->setBackendHost(previousHost);
    GameSettings::getInstance()->setAllowsLoopbackHttp(false);
}

}  // namespace
