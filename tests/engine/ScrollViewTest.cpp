/*
 * Drives a scroll view with scripted touches and frame steps, then checks where its container ends
 * up and which delegate calls come out. The fixture puts a 300 x 400 view over a taller list in a
 * running scene; the zoom tests build their own view over a map that is larger on both axes.
 * Animations and flings move on only as the harness advances frames, so the tests count frames
 * exactly before they read an offset. An offset is the container's position: at 0 the list's lower
 * end is in view, and negative values slide the list down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/ScrollView.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;

// Implements both interfaces, so that one object can be handed to both of the view's setters and
// count the calls of either.
struct CountingDelegate : ScrollViewDelegate, ScrollViewDelegate_ADD_BY_KUNOS {
    void scrollViewDidScroll(ScrollView*) override { ++scrolls; }
    void scrollViewDidZoom(ScrollView*) override { ++zooms; }
    void scrollViewDidStoppedAnimatedScroll(ScrollView* view) override {
        ++stops;
        // Read inside the call, so it keeps the offset as it was at the moment of the stop, not
        // one corrected afterwards.
        offsetAtStop = view->getContentOffset();
    }
    int scrolls = 0;
    int zooms = 0;
    int stops = 0;
    Vec2 offsetAtStop;
};

// A 300 x 400 view at the origin onto a 300 x 2000 vertical list.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = harness_.runScene();
        view_ = ScrollView::create(Size(300, 400));
        view_->setDirection(ScrollView::Direction::VERTICAL);
        view_->setDelegate(&delegate_);
        view_->setDelegate_ADD_BY_KUNOS(&delegate_);
        view_->setContentSize(Size(300, 2000));
        scene_->addChild(view_);
    }
    Harness harness_;
    CountingDelegate delegate_;
    Scene* scene_ = nullptr;
    ScrollView* view_ = nullptr;
};

TEST_F(ScrollViewTest, AllowedOffsetsRunFromViewMinusContentToZero) {
    // 400 - 2000 = -1600: at this offset the list's upper end meets the view's upper edge.
    EXPECT_EQ(view_->minContainerOffset(), Vec2(0, -1600));
    EXPECT_EQ(view_->maxContainerOffset(), Vec2::ZERO);
    EXPECT_EQ(view_->getContainer()->getContentSize(), Size(300, 2000));
    Node* row = Node::create();
    view_->addChild(row);
    // A child added to the view is handed on to the container; otherwise it would stay in place
    // while the list scrolls.
    EXPECT_EQ(row->getParent(), view_->getContainer());
}

TEST_F(ScrollViewTest, TheDumpGivesTheViewInWorldSpaceNotTheWholeList) {
    Node* holder = Node::create();
    holder->setPosition(40, 60);
    holder->setScale(0.5f);
    scene_->addChild(holder);
    ScrollView* list = ScrollView::create(Size(300, 400));
    list->setContentSize(Size(300, 2000));
    list->setPosition(20, 10);
    holder->addChild(list);
    const std::string dump = harness_.dumpTree(list);
    // The holder maps (20, 10) to 40 + 0.5 x 20 = 50 and 60 + 0.5 x 10 = 65, and halves 300 x 400
    // to 150 x 200.
    EXPECT_NE(dump.find(" view=(50,65,150,200)"), std::string::npos) << dump;
}

TEST_F(ScrollViewTest, AnimatedOffsetReachesItsTargetAfterItsDuration) {
    view_->setContentOffsetInDuration(Vec2(0, -1600), 0.3f);
    harness_.advanceFrames(15);
    // 0.3 seconds are 30 frames, so 15 frames at constant speed cover half the way. The check
    // after frame 29 rules out an early arrival.
    EXPECT_FLOAT_EQ(view_->getContentOffset().y, -800);
    harness_.advanceFrames(14);
    EXPECT_NE(view_->getContentOffset().y, -1600);
    harness_.advanceFrames(1);
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -1600));
    EXPECT_FALSE(view_->isAnimatingOffset());
    EXPECT_EQ(delegate_.scrolls, 30);
}

TEST_F(ScrollViewTest, DragMovesTheContainerAlongItsDirectionOnly) {
    view_->setContentOffset(Vec2(0, -1000));
    harness_.touchDown(Vec2(100, 100));
    harness_.touchMove(Vec2(100, 110));  // starts the drag
    harness_.touchMove(Vec2(150, 140));
    // The 10 points that started the drag are not applied. Of the next step only the 30 points
    // upward count, -1000 + 30 = -970; the 50 points sideways are dropped.
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -970));
    harness_.touchCancel(Vec2(150, 140));
    harness_.advanceFrames(100);
    EXPECT_EQ(delegate_.stops, 0);  // no fling after a cancel
}

TEST_F(ScrollViewTest, FlingSlowsDownAndEndsWithExactlyOneStoppedCall) {
    view_->setContentOffset(Vec2(0, -1000));
    harness_.touchDown(Vec2(100, 100));
    harness_.touchMove(Vec2(100, 110));
    harness_.touchMove(Vec2(100, 130));  // the last step, 20 points, is the release speed
    harness_.touchUp(Vec2(100, 130));
    EXPECT_TRUE(view_->isDecelerating());
    // 20 x (1 + 0.95 + 0.95^2 + ...) until below 0.5: 72 frames.
    harness_.advanceFrames(71);
    // After 71 steps the speed is 20 x 0.95^71, about 0.52; the 72nd takes it to about 0.498,
    // below the limit.
    EXPECT_EQ(delegate_.stops, 0);
    harness_.advanceFrames(1);
    EXPECT_EQ(delegate_.stops, 1);
    EXPECT_FALSE(view_->isDecelerating());
    harness_.advanceFrames(50);
    EXPECT_EQ(delegate_.stops, 1);
    // The drag itself ended at -980. The 72 steps sum to about 390 points, so the list rests near
    // -590, short of the edge at 0.
    EXPECT_NEAR(view_->getContentOffset().y, -980 + 20 * (1 - std::pow(0.95, 72)) / 0.05, 0.5);
}

TEST_F(ScrollViewTest, FlingPastTheEdgeIsPutBackInsideBeforeTheStoppedCall) {
    view_->setContentOffset(Vec2(0, -60));
    harness_.touchDown(Vec2(100, 100));
    harness_.touchMove(Vec2(100, 110));
    harness_.touchMove(Vec2(100, 140));
    harness_.touchUp(Vec2(100, 140));
    // The drag leaves the offset at -30 with a release speed of 30, so the first step reaches 0
    // and the rest would run past it.
    harness_.advanceFrames(200);
    EXPECT_EQ(delegate_.stops, 1);
    EXPECT_EQ(delegate_.offsetAtStop, Vec2::ZERO);
}

TEST_F(ScrollViewTest, WithoutBounceTheContainerNeverLeavesTheAllowedOffsets) {
    view_->setBounceable(false);
    view_->setContentOffset(Vec2(0, 500));
    EXPECT_EQ(view_->getContentOffset(), Vec2::ZERO);
    harness_.drag({Vec2(100, 100), Vec2(100, 80), Vec2(100, 20), Vec2(100, 0)});
    // The first 20 points only start the drag; the 60 and 20 that follow make -80.
    EXPECT_EQ(view_->getContentOffset(), Vec2(0, -80));
    harness_.drag({Vec2(100, 0), Vec2(100, 20), Vec2(100, 300)});
    // Moving 280 points up from -80 would give 200, which is cut to 0.
    EXPECT_EQ(view_->getContentOffset(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, TouchesAreIgnoredWhenDisabledOrOutsideTheView) {
    view_->setTouchEnabled(false);
    harness_.drag({Vec2(100, 100), Vec2(100, 120), Vec2(100, 200)});
    EXPECT_EQ(view_->getContentOffset(), Vec2::ZERO);
    view_->setTouchEnabled(true);
    // The view ends at y = 400, so a touch that begins at 500 is not its own.
    harness_.drag({Vec2(100, 500), Vec2(100, 520), Vec2(100, 600)});
    EXPECT_EQ(view_->getContentOffset(), Vec2::ZERO);
}

TEST_F(ScrollViewTest, TapReachesAMenuInsideTheContainer) {
    int taps = 0;
    MenuItem* row = MenuItem::create([&](Ref*) { ++taps; });
    row->setContentSize(Size(300, 100));
    row->setPosition(150, 1950);
    Menu* menu = Menu::create({row});
    menu->setPosition(Vec2::ZERO);
    view_->addChild(menu);
    view_->setContentOffset(Vec2(0, -1600));
    // The row's centre at 1950 in the container is shown at 1950 - 1600 = 350.
    harness_.tap(Vec2(150, 350));
    EXPECT_EQ(taps, 1);
}

TEST(ScrollViewZoomTest, ZoomAboutAPointKeepsThatPointFixedAndClampsTheScale) {
    Harness harness;
    Scene* scene = harness.runScene();
    CountingDelegate delegate;
    Layer* map = Layer::create();
    map->setContentSize(Size(1000, 800));
    ScrollView* view = ScrollView::create(Size(400, 300), map);
    view->setDelegate(&delegate);
    view->setBounceable(false);
    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    scene->addChild(view);
    view->setContentOffset(Vec2(-200, -100));

    const Vec2 point(100, 50);
    // Must be taken before the zoom: at scale 1 and offset (-200, -100), view point (100, 50) lies
    // over map point (300, 150).
    const Vec2 under = map->convertToNodeSpace(view->convertToWorldSpace(point));
    view->setZoomScaleAroundPoint(1.5f, point);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 1.5f);
    EXPECT_TRUE(view->convertToNodeSpace(map->convertToWorldSpace(under)).fuzzyEquals(point, 1e-3f));
    EXPECT_EQ(delegate.zooms, 1);

    view->setZoomScaleAroundPoint(9.0f, point);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    view->setZoomScaleAroundPoint(0.01f, point);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 0.5f);
    // At 0.5 the map measures 500 x 400, still larger than the 400 x 300 view, so both axes keep a
    // range of offsets to be held in.
    const Vec2 offset = view->getContentOffset();
    EXPECT_GE(offset.x, view->minContainerOffset().x);
    EXPECT_GE(offset.y, view->minContainerOffset().y);
    EXPECT_LE(offset.x, 0);
    EXPECT_LE(offset.y, 0);
}

TEST(ScrollViewZoomTest, PinchWithTwoFingersZoomsByTheirDistance) {
    Harness harness;
    Scene* scene = harness.runScene();
    Layer* map = Layer::create();
    map->setContentSize(Size(1000, 800));
    ScrollView* view = ScrollView::create(Size(400, 300), map);
    view->setMinScale(0.5f);
    view->setMaxScale(3.0f);
    scene->addChild(view);
    harness.touchDown(Vec2(150, 150), 1);
    harness.touchDown(Vec2(250, 150), 2);
    harness.touchMove(Vec2(100, 150), 1);
    harness.touchMove(Vec2(300, 150), 2);
    // The fingers go from 100 to 200 points apart, which doubles the scale. The upper limit of 3
    // leaves room, so the result is not a clamped one.
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    harness.touchUp(Vec2(100, 150), 1);
    harness.touchUp(Vec2(300, 150), 2);
}

}  // namespace
