/*
 * Checks how ad requests reach the Java side and how its reports come back. Banner and
 * interstitial calls are counted on an in-process Java bridge, while video reports enter through
 * the JNI functions or directly through AdsManager. A video's start puts a touch blocker on the
 * running scene, and its end removes that and tells the registered listeners. AdsManager is a
 * singleton, so its listeners, video type and banner position carry over between tests unless
 * reset.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <utility>
#include <vector>

#include "Common/JavaCallRouting.h"
#include "Services/AdsManager.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "phone/JavaCallReceivers.h"
#include "s2d/Director.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

extern "C" {
// Declared here so that a test can call these JNI entry points as the Java side would. The tests
// pass null for the environment and the object.
void Java_org_vasel2dx_cpp_AppActivity_onVungleVideoWillStart(JNIEnv*, jobject);
void Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(JNIEnv*, jobject, jboolean);
}

namespace {

// Keeps video reports in order, with their type, so that a test can compare the whole sequence and
// not just a count.
class AdsRecorder : public QXAdsProtocol {
public:
    void onAdBannerClicked() override { ++bannerClicks; }
    void onAdInterstitialClicked() override { ++interstitialClicks; }
    void onVideoCompleted(bool completed, AdVideoType type) override { videos.emplace_back(completed, type); }
    int bannerClicks = 0;
    int interstitialClicks = 0;
    std::vector<std::pair<bool, AdVideoType>> videos;
};

class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The bridge is installed first, so routing and manager calls made from here on meet the
        // recording one.
        phone::setJavaBridge(java);
        installJavaCallRouting();
        harness.runScene();
        ads->addQXAdsDelegate(&recorder);
    }
    void TearDown() override {
        // The recorders are members of the fixture and the manager outlives them, so it must not
        // keep their pointers. Removing `second` has no effect in tests that never added it.
        ads->removeQXAdsDelegate(&recorder);
        ads->removeQXAdsDelegate(&second);
        // Puts back the state the next test starts from: no pending video and the banner at the
        // bottom.
        ads->showAdVideo(eAdVideoType_None);
        ads->setAdBannerPositionBOTTOM();
        phone::setJavaCallReceivers({});
        phone::setJavaBridge(nullptr);
    }
    size_t blockers() const {
        size_t count = 0;
        // Looks at direct children of the running scene, so a blocker left in a replaced scene is
        // not counted.
        for (s2d::Node* child : harness.scene()->getChildren()) count += child->getTag() == AdsManager::kBlockerTag;
        return count;
    }

    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    std::shared_ptr<phone::InProcessJavaBridge> java = std::make_shared<phone::InProcessJavaBridge>();
    AdsManager* ads = AdsManager::getInstance();
    AdsRecorder recorder;
    AdsRecorder second;
    s2d::ScopedLogCapture capture;
};

TEST_F(AdsManagerTest, BannerFollowsThePositionAndStaysOffOnThe4399AndWanDouJiaChannels) {
    ads->showAdsBanner(true);
    ads->setAdBannerPositionTOP();
    ads->showAdsBanner(false);
    EXPECT_EQ(java->count("showAdsBannerBottom"), 1u);
    EXPECT_EQ(java->count("showAdsBannerTop"), 1u);

    for (const char* channel : {"isCurrentPlatForm4399", "isCurrentPlatFormWanDouJia"}) {
        SCOPED_TRACE(channel);
        java->clearCalls();
        // Both channels are set to false before one is set to true, so a pass tests a single
        // channel and the answer from the previous pass does not linger.
        java->setBooleanAnswer("isCurrentPlatForm4399", false);
        java->setBooleanAnswer("isCurrentPlatFormWanDouJia", false);
        java->setBooleanAnswer(channel, true);
        ads->setAdBannerPositionBOTTOM();
        ads->showAdsBanner(true);
        ads->setAdBannerPositionTOP();
        ads->showAdsBanner(true);
        // The banner was requested at the bottom and at the top, and neither request may reach
        // Java.
        EXPECT_EQ(java->count("showAdsBannerBottom") + java->count("showAdsBannerTop"), 0u);
        // Interstitials show on every channel.
        ads->showInterstitial();
        EXPECT_EQ(java->count("showInterstitial"), 1u);
    }
}

TEST_F(AdsManagerTest, ChannelWithoutItsQueryStillGetsBanners) {
    // With the method gone the query cannot be answered, which must count as not being on that
    // channel, so the banner is still shown.
    java->removeMethod(phone::kActivityClass, "isCurrentPlatForm4399");
    ads->showAdsBanner(true);
    EXPECT_EQ(java->count("showAdsBannerBottom"), 1u);
}

TEST_F(AdsManagerTest, VideoRequestAsksTheJavaSideNothing) {
    // The request returns false and just remembers its type, which the later completion report
    // hands to the listeners.
    EXPECT_FALSE(ads->showAdVideo(eAdVideoType_StoreDiamond));
    EXPECT_EQ(ads->getCurrentVideoType(), eAdVideoType_StoreDiamond);
    EXPECT_TRUE(java->calls().empty());
}

TEST_F(AdsManagerTest, BlockerCoversTheSceneWhileTheVideoPlaysAndSwallowsTouches) {
    int taps = 0;
    auto* below = s2d::MenuItem::create([&](s2d::Ref*) { ++taps; });
    below->setContentSize(s2d::Size(100, 100));
    auto* menu = s2d::Menu::create({below});
    harness.scene()->addChild(menu);

    ads->showAdVideo(eAdVideoType_LuckyEncounter);
    Java_org_vasel2dx_cpp_AppActivity_onVungleVideoWillStart(nullptr, nullptr);
    // A repeated start report must not stack a second blocker, since one completion has to clear
    // the scene.
    Java_org_vasel2dx_cpp_AppActivity_onVungleVideoWillStart(nullptr, nullptr);
    EXPECT_EQ(blockers(), 1u);
    harness.tap(s2d::Vec2(256, 384));
    EXPECT_EQ(taps, 0);

    Java_org_vasel2dx_cpp_AppActivity_onVungleVideoCompleted(nullptr, nullptr, JNI_TRUE);
    EXPECT_EQ(blockers(), 0u);
    // The same tap now reaches the item, so it was the blocker that held the first one back.
    harness.tap(s2d::Vec2(256, 384));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(capture.sink().contains("Android - onVungleVideoWillStart"));
    EXPECT_TRUE(capture.sink().contains("Android - onVungleVideoCompleted: 1"));
}

TEST_F(AdsManagerTest, FalseReportRemovesTheBlockerAndRewardsNobody) {
    ads->showAdVideo(eAdVideoType_StoreDiamond);
    ads->onVideoWillShow();
    ads->onVideoCompleted(false);
    EXPECT_EQ(blockers(), 0u);
    // Listeners are not called at all for an unfinished video, not even with `false`.
    EXPECT_TRUE(recorder.videos.empty());
}

TEST_F(AdsManagerTest, CompletionConsumesItsRequestSoASecondReportRewardsNobody) {
    ads->addQXAdsDelegate(&second);
    ads->showAdVideo(eAdVideoType_StoreDiamond);
    ads->onVideoWillShow();
    ads->onVideoCompleted(true);
    // The first report used up the remembered type, so this one reaches the listeners with
    // eAdVideoType_None and names nothing to reward.
    ads->onVideoCompleted(true);
    ASSERT_EQ(recorder.videos.size(), 2u);
    EXPECT_EQ(recorder.videos[0], std::make_pair(true, eAdVideoType_StoreDiamond));
    EXPECT_EQ(recorder.videos[1], std::make_pair(true, eAdVideoType_None));
    EXPECT_EQ(second.videos, recorder.videos);
    EXPECT_EQ(ads->getCurrentVideoType(), eAdVideoType_None);
}

TEST_F(AdsManagerTest, BlockerWithoutAReportGoesAfterItsTimeOut) {
    ads->onVideoWillShow();
    harness.advance(AdsManager::kBlockerTimeoutSeconds - 1.0);
    EXPECT_EQ(blockers(), 1u);
    // Together the two steps run half a second past the limit, while the first stops one second
    // short of it.
    harness.advance(1.5);
    EXPECT_EQ(blockers(), 0u);
    EXPECT_TRUE(capture.sink().containsSubstring("never reported its end"));
}

TEST_F(AdsManagerTest, CompletionAfterASceneChangeTouchesOnlyTheRunningScene) {
    ads->onVideoWillShow();
    // Holds the first scene after it is replaced, so that its children can still be inspected.
    s2d::RefPtr<s2d::Scene> first(harness.scene());
    harness.runScene(s2d::Scene::create());
    // The running scene has no blocker at this point, so the completion finds nothing to remove
    // and must leave the old scene's blocker where it is.
    ads->onVideoCompleted(true);
    EXPECT_NE(first->getChildByTag(AdsManager::kBlockerTag), nullptr);
    ads->onVideoWillShow();
    EXPECT_EQ(blockers(), 1u);
    ads->onVideoFinish();
    EXPECT_EQ(blockers(), 0u);
}

TEST_F(AdsManagerTest, ListenersRegisterOnceAndHearClicksInOrder) {
    // SetUp has already added this recorder. If the duplicate were kept, one click would count
    // twice.
    ads->addQXAdsDelegate(&recorder);
    ads->addQXAdsDelegate(&second);
    // Removing null, and below a listener that is already gone, must change nothing for the
    // others.
    ads->removeQXAdsDelegate(nullptr);
    ads->onAdBannerClicked();
    ads->onAdInterstitialClicked();
    EXPECT_EQ(recorder.bannerClicks, 1);
    EXPECT_EQ(recorder.interstitialClicks, 1);
    EXPECT_EQ(second.bannerClicks, 1);
    ads->removeQXAdsDelegate(&second);
    ads->removeQXAdsDelegate(&second);
    ads->onAdBannerClicked();
    EXPECT_EQ(second.bannerClicks, 1);
    EXPECT_EQ(recorder.bannerClicks, 2);
}

TEST_F(AdsManagerTest, SplashNoticeCarriesANodeTaggedOne) {
    int tag = -1;
    s2d::RefPtr<s2d::Node> observer(s2d::Node::create());
    // The observer node serves as the key for removing the callback. The callback holds `tag` by
    // reference, so it has to be removed before the test returns.
    s2d::NotificationCenter::getInstance()->addObserver(
        observer.get(), [&](s2d::Ref* object) { tag = dynamic_cast<s2d::Node*>(object)->getTag(); },
        "NC_SHOW_MOGO_SPLASH");
    ads->showAdSplash();
    // The tag starts at -1, so a notice that is not delivered during the call would fail here.
    EXPECT_EQ(tag, 1);
    s2d::NotificationCenter::getInstance()->removeAllObservers(observer.get());
}

}  // namespace
