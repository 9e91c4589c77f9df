/*
 * Checks the web view wrapper and the two popups that own one, from layout through to the Java
 * calls they cause. A recording Java bridge shows what reached the platform side, and a test
 * harness supplies the scene, taps and frames. Lifetime matters throughout: a view created here is
 * also held by the release pool, so its removal call is visible after a frame has been advanced.
 * The popups must remove their view exactly once, whether they are closed or destroyed while open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "Services/MoreGameHelper.h"
#include "Services/MoreGameLayer.h"
#include "Services/Tutorial1006Helper.h"
#include "Services/Tutorial1006Layer.h"
#include "Services/WnWebView.h"
#include "phone/InProcessJavaBridge.h"
#include "phone/JavaBridge.h"
#include "s2d/Director.h"
#include "s2d/GLView.h"
#include "s2d/Log.h"
#include "s2d/MenuItem.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

class WebViewTest : public ::testing::Test {
protected:
    // The bridge goes in first, so it is in place before a test creates a web view. The frame
    // equals the design size, which gives a scale of 1 until a test changes it.
    void SetUp() override {
        phone::setJavaBridge(java);
        view = s2d::GLView::createWithRect("phone", s2d::Rect(0, 0, 512, 768));
        view->setDesignResolutionSize(512, 768);
        s2d::Director::getInstance()->setOpenGLView(view);
        harness.runScene();
    }
    // Detaches the view and the bridge from their global holders, so the next test does not run
    // against this fixture's objects.
    void TearDown() override {
        s2d::Director::getInstance()->setOpenGLView(nullptr);
        phone::setJavaBridge(nullptr);
    }
    std::vector<phone::JavaCall> callsOf(const std::string& method) const {
        std::vector<phone::JavaCall> out;
        for (const auto& call : java->calls()) {
            if (call.method == method) out.push_back(call);
        }
        return out;
    }
    // Taps the middle of the item. The point is given in the item's own coordinates and converted
    // to world space, so the position of its parents does not matter.
    void tapItem(s2d::MenuItem* item) {
        const s2d::Size size = item->getContentSize();
        harness.tap(item->convertToWorldSpace(s2d::Vec2(size.width / 2, size.height / 2)));
    }

    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    std::shared_ptr<phone::InProcessJavaBridge> java = std::make_shared<phone::InProcessJavaBridge>();
    s2d::GLView* view = nullptr;
    s2d::ScopedLogCapture capture;
};

using WnWebViewTest = WebViewTest;

TEST_F(WnWebViewTest, DesignRectangleBecomesFramePixels) {
    view->setFrameSize(1024, 1536);
    view->setDesignResolutionSize(512, 768);
    s2d::RefPtr<WnWebView> web(WnWebView::create());
    web->showWebView("https://games.example/more", 100, 200, 300, 400);
    const auto shown = callsOf("displayWebView");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].className, "org/pelm/utilities/WnWebView");
    EXPECT_EQ(shown[0].signature, "(IIII)V");
    // The frame is twice the design size, so 100, 200, 300, 400 become 200, 400, 600, 800. The
    // order stays x, y, width, height, and y is scaled but not flipped.
    EXPECT_EQ(shown[0].args, (std::vector<phone::JavaValue>{200, 400, 600, 800}));
    const auto loaded = callsOf("updateURL");
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].args, std::vector<phone::JavaValue>{std::string("https://games.example/more")});
    EXPECT_TRUE(capture.sink().contains("jni:getWnWebView have."));
}

TEST_F(WnWebViewTest, FractionsAreTruncatedTowardZero) {
    view->setFrameSize(768, 1152);  // 1.5 times
    view->setDesignResolutionSize(512, 768);
    s2d::RefPtr<WnWebView> web(WnWebView::create());
    web->showWebView("https://games.example/", 1, 1, 3, 3);
    ASSERT_EQ(callsOf("displayWebView").size(), 1u);
    // At 1.5 times, 1 becomes 1.5 and is cut to 1, and 3 becomes 4.5 and is cut to 4; rounding up
    // would give 2 and 5.
    EXPECT_EQ(callsOf("displayWebView")[0].args, (std::vector<phone::JavaValue>{1, 1, 4, 4}));
}

TEST_F(WnWebViewTest, ZeroFrameOrAnAddressThatIsNotHttpsMakesNoCall) {
    s2d::RefPtr<WnWebView> web(WnWebView::create());
    view->setFrameSize(0, 0);
    // The address is acceptable here, so the missing calls are due to the zero frame alone.
    web->showWebView("https://games.example/", 0, 0, 10, 10);
    // Restores a usable frame, so the refusals that follow depend on the address alone.
    view->setFrameSize(512, 768);
    for (const char* url : {"http://games.example/", "javascript:alert(1)", "file:///etc/passwd", ""}) {
        web->showWebView(url, 0, 0, 10, 10);
        web->updateURL(url);
    }
    EXPECT_TRUE(callsOf("displayWebView").empty());
    EXPECT_TRUE(callsOf("updateURL").empty());
    // The same view still loads an https address, which shows that the refused ones did not
    // disable it.
    web->updateURL("https://games.example/next");
    EXPECT_EQ(callsOf("updateURL").size(), 1u);
}

TEST_F(WnWebViewTest, MissingJavaMethodsAreLoggedAndSkipped) {
    // The Java object itself stays available, so the view is created and each call fails at its
    // method lookup.
    java->removeMethod(WnWebView::kJavaClass, "displayWebView");
    java->removeMethod(WnWebView::kJavaClass, "updateURL");
    java->removeMethod(WnWebView::kJavaClass, "removeWebView");
    {
        s2d::RefPtr<WnWebView> web(WnWebView::create());
        web->showWebView("https://games.example/", 0, 0, 10, 10);
    }
    // Ends the frame so that the pool lets go of the view; its destruction is what tries
    // removeWebView and logs the third message.
    harness.advanceFrames(1);
    EXPECT_TRUE(capture.sink().contains("jni:displayWebView is undefined."));
    EXPECT_TRUE(capture.sink().contains("jni:updateURL is undefined."));
    EXPECT_TRUE(capture.sink().contains("jni:removeWebView is undefined."));
}

TEST_F(WnWebViewTest, LastReleaseRemovesTheViewAndWithoutAJavaViewNothingIsCalled) {
    WnWebView* web = WnWebView::create();
    // Retain and release cancel out, so the view must survive both and be removed once, when the
    // pool drops the last reference.
    web->retain();
    web->release();  // the release pool still holds its reference until the frame ends
    harness.advanceFrames(1);
    EXPECT_EQ(callsOf("removeWebView").size(), 1u);

    java->clearCalls();
    // Covers a view created without its Java counterpart: neither showing nor destroying it may
    // call Java.
    java->setObjectAvailable(WnWebView::kJavaClass, false);
    {
        s2d::RefPtr<WnWebView> none(WnWebView::create());
        none->showWebView("https://games.example/", 0, 0, 10, 10);
    }
    harness.advanceFrames(1);
    EXPECT_TRUE(callsOf("displayWebView").empty());
    EXPECT_TRUE(callsOf("removeWebView").empty());
}

using MoreGameLayerTest = WebViewTest;

TEST_F(MoreGameLayerTest, DispatcherOpensItAndClosingRemovesTheViewOnce) {
    SceneManager::getInstance()->pushSceneWithDispalyLayer(eDisplayLayer_MoreGames);
    auto* layer = dynamic_cast<MoreGameLayer*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getDelegate(), nullptr);
    harness.advanceFrames(1);
    EXPECT_TRUE(MoreGameLayer::showingMoreGame);
    EXPECT_NE(layer->getWebView(), nullptr);
    // The y axis points up, so the top left corner has the larger y and the smaller x.
    EXPECT_GT(layer->getWebViewTopLeft().y, layer->getWebViewBottomRight().y);
    EXPECT_LT(layer->getWebViewTopLeft().x, layer->getWebViewBottomRight().x);
    EXPECT_TRUE(callsOf("displayWebView").empty());  // no page is loaded yet

    // The search starts at the layer, so a menu item elsewhere in the scene cannot be taken for
    // the close button.
    auto* close = harness.findIf([](s2d::Node* n) { return dynamic_cast<s2d::MenuItem*>(n) != nullptr; }, layer);
    ASSERT_NE(close, nullptr);
    tapItem(static_cast<s2d::MenuItem*>(close));
    harness.advanceFrames(2);
    EXPECT_EQ(SceneManager::getInstance()->getCurrentDisplayLayer(), nullptr);
    EXPECT_FALSE(MoreGameLayer::showingMoreGame);
    // Closing and the later destruction of the layer both pass through the view's cleanup, yet
    // Java must hear of it once.
    EXPECT_EQ(callsOf("removeWebView").size(), 1u);
}

// Listens to both popups, so one recorder type serves the tests of either layer.
class ClosedRecorder : public MoreGameLayerDelegate, public Tutorial1006Protocol {
public:
    void onMoreGameClosed() override { ++moreGames; }
    void onTutorial1006Closed() override { ++tutorials; }
    int moreGames = 0;
    int tutorials = 0;
};

TEST_F(MoreGameLayerTest, DelegateHearsTheCloseAndAPopupDestroyedOpenReleasesItsViewOnce) {
    ClosedRecorder recorder;
    {
        s2d::RefPtr<MoreGameLayer> layer(MoreGameLayer::create(&recorder));
        harness.scene()->addChild(layer.get());
        layer->toggleCancelButton(nullptr);
        EXPECT_EQ(recorder.moreGames, 1);
        // Closing clears the pointer at once, which leaves the layer's destruction nothing more to
        // release.
        EXPECT_EQ(layer->getWebView(), nullptr);
    }
    {
        // Goes out of scope without being closed, so the layer's destruction has to release the
        // view.
        s2d::RefPtr<MoreGameLayer> open(MoreGameLayer::create(nullptr));
    }
    harness.advanceFrames(1);
    // One removal from the closed layer and one from the layer destroyed open; a double release
    // would raise the count.
    EXPECT_EQ(callsOf("removeWebView").size(), 2u);
}

TEST(MoreGameHelperTest, CloseClearsTheShowingFlag) {
    MoreGameHelper* helper = MoreGameHelper::getInstance();
    helper->showMoreGame();
    // Calls the delegate method directly in place of a tap on the close button.
    helper->onMoreGameClosed();
    EXPECT_FALSE(helper->isShowing());
}

using Tutorial1006LayerTest = WebViewTest;

TEST_F(Tutorial1006LayerTest, HelperShowsItOverTheSceneAndCloseTellsTheListener) {
    ClosedRecorder recorder;
    // The two points are the top left and bottom right corners of the page area, with y pointing
    // up.
    Tutorial1006Helper::getInstance()->show1006(s2d::Vec2(50, 600), s2d::Vec2(450, 100), &recorder);
    auto* layer = harness.findFirst<Tutorial1006Layer>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), Tutorial1006Helper::kZOrder);
    harness.advanceFrames(1);
    EXPECT_TRUE(Tutorial1006Layer::showingTutorial);
    auto* dim = harness.findFirst<s2d::LayerColor>(layer);
    ASSERT_NE(dim, nullptr);
    // The size follows from the corners: 450 - 50 = 400 wide and 600 - 100 = 500 high. The
    // position is the lower left corner, so x comes from the first point and y from the second.
    EXPECT_EQ(dim->getContentSize(), s2d::Size(400, 500));
    EXPECT_EQ(dim->getPosition(), s2d::Vec2(50, 100));

    layer->toggleCancelButton(nullptr);
    // The removal and the cleared flag are checked after a frame, when references held by the pool
    // are gone.
    harness.advanceFrames(1);
    EXPECT_EQ(recorder.tutorials, 1);
    EXPECT_EQ(harness.findFirst<Tutorial1006Layer>(), nullptr);
    EXPECT_FALSE(Tutorial1006Layer::showingTutorial);
    EXPECT_EQ(callsOf("removeWebView").size(), 1u);
    EXPECT_TRUE(capture.sink().contains("Tutorial1006Layer::toggleCancelButton m_webview->release();"));
}

}  // namespace
