/*
 * Checks how a design area of 512 by 768 is fitted into a window, and how window input reaches the
 * engine in design coordinates. The parameterized cases compare the fitted rectangle and map one
 * point both ways. The fixture opens a window on the off-screen driver, feeds it events directly
 * or through its queue, and compares what listeners on a layer have recorded. Window y runs
 * downward and design y upward, so each mapping turns y over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/ScopedEnvironment.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Layer.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "s2d_sdl/DesignViewport.h"
#include "s2d_sdl/SdlLibrary.h"
#include "s2d_sdl/SdlWindow.h"
#include "testkit/Harness.h"

namespace {

using s2d::Size;
using s2d::Vec2;
using s2d::sdl::DesignViewport;

// Window points are measured from the top left corner of the window, design points from the bottom
// left corner of the design area.
struct FitCase {
    const char* title;
    float windowWidth, windowHeight;
    float x, y, width, height;          // the design area in the window
    float windowX, windowY;             // a window point ...
    float designX, designY;             // ... and the design point it is
};

class DesignViewportTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesignViewportTest, TheDesignAreaFitsKeepingItsAspectAndPointsMapThroughIt) {
    const FitCase& c = GetParam();
    // The smaller of the two ratios is the scale, and the space left over is split evenly. For 800
    // by 384 the ratios are 1.5625 and 0.5, so the area is 256 by 384 and starts at x = (800 -
    // 256) / 2 = 272.
    const DesignViewport v = DesignViewport::fit(Size(512, 768), c.windowWidth, c.windowHeight);
    EXPECT_FLOAT_EQ(v.x, c.x) << c.title;
    EXPECT_FLOAT_EQ(v.y, c.y) << c.title;
    EXPECT_FLOAT_EQ(v.width, c.width) << c.title;
    EXPECT_FLOAT_EQ(v.height, c.height) << c.title;
    const Vec2 design = v.windowToDesign(c.windowX, c.windowY);
    EXPECT_NEAR(design.x, c.designX, 1e-3) << c.title;
    EXPECT_NEAR(design.y, c.designY, 1e-3) << c.title;
    // The way back must hold for points on the bars too, so the mapping may not clamp: with a bar
    // of 256, window x 100 is design x -156 and returns to 100.
    const Vec2 back = v.designToWindow(design);
    EXPECT_NEAR(back.x, c.windowX, 1e-3) << c.title;
    EXPECT_NEAR(back.y, c.windowY, 1e-3) << c.title;
}

// Traced for the wide window: the point (356, 700) lies 356 - 256 = 100 into the area, and its y
// becomes 768 - 700 = 68.
INSTANTIATE_TEST_SUITE_P(
    Cases, DesignViewportTest,
    ::testing::Values(
        // Same size: only y turns over.
        FitCase{"the design size", 512, 768, 0, 0, 512, 768, 0, 0, 0, 768},
        FitCase{"the design size, bottom right", 512, 768, 0, 0, 512, 768, 512, 768, 512, 0},
        // Wider window: bars left and right.
        FitCase{"wide, bars on the sides", 1024, 768, 256, 0, 512, 768, 256 + 100, 700, 100, 68},
        FitCase{"wide, a point on the left bar", 1024, 768, 256, 0, 512, 768, 100, 384, -156, 384},
        // Taller window: bars above and below.
        FitCase{"tall, bars above and below", 512, 1000, 0, 116, 512, 768, 256, 116, 256, 768},
        // Twice the size: scaled by 2.
        FitCase{"doubled", 1024, 1536, 0, 0, 1024, 1536, 512, 768, 256, 384},
        // Smaller and wider: scaled down to the height.
        FitCase{"half height", 800, 384, 272, 0, 256, 384, 272 + 128, 96, 256, 576}));

TEST(DesignViewportEdgeTest, AreasOfNoSizeMapNothing) {
    // A window of no size makes the scale 0. Mapping a point through it must give zero and not
    // divide by that scale.
    const DesignViewport v = DesignViewport::fit(Size(512, 768), 0, 0);
    EXPECT_EQ(v.windowToDesign(10, 10), Vec2::ZERO);
    EXPECT_FALSE(v.containsWindowPoint(0, 0));
    // The area covers x from 256 to 768 here, so x = 100 is on the left bar and x = 300 is inside.
    const DesignViewport bars = DesignViewport::fit(Size(512, 768), 1024, 768);
    EXPECT_FALSE(bars.containsWindowPoint(100, 100));
    EXPECT_TRUE(bars.containsWindowPoint(300, 100));
}

// The window on SDL's off-screen driver (no display needed): its events reach the engine.
class SdlWindowInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        window_ = s2d::sdl::SdlWindow::open("test", Size(512, 768), false, &error);
        // Where no such window can be opened the test is skipped, not failed. window_ is then
        // null, and the reset in TearDown does nothing.
        if (!window_) GTEST_SKIP() << "no off-screen window: " << error;
        scene_ = harness_.runScene();
        auto* listener = s2d::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](s2d::Touch* t, s2d::Event*) {
            events_.push_back({'b', t->getID(), t->getLocation()});
            // Claims the touch, so that its moves and its end come to this listener as well.
            return true;
        };
        listener->onTouchMoved = [this](s2d::Touch* t, s2d::Event*) { events_.push_back({'m', t->getID(), t->getLocation()}); };
        listener->onTouchEnded = [this](s2d::Touch* t, s2d::Event*) { events_.push_back({'e', t->getID(), t->getLocation()}); };
        layer_ = s2d::Layer::create();
        scene_->addChild(layer_);
        // The listeners are tied to the layer, so the layer has to be in the running scene before
        // input arrives.
        s2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer_);
        auto* keys = s2d::EventListenerKeyboard::create();
        keys->onKeyPressed = [this](s2d::EventKeyboard::KeyCode key, s2d::Event*) { keys_.push_back(static_cast<int>(key)); };
        s2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, layer_);
    }
    // Closes the window while the harness and the driver setting still exist; as members they last
    // until the fixture itself is destroyed.
    void TearDown() override { window_.reset(); }

    struct Seen {
        char kind;
        int id;
        Vec2 at;
    };
    // Off-screen whatever the machine has, so the test never needs a display.
    ScopedEnvironment driver_{"SDL_VIDEODRIVER", "offscreen"};
    // The order of the members counts: driver_ is constructed first, so the variable is already
    // set when SetUp opens the window.
    s2d::testkit::Harness harness_{Size(512, 768)};
    std::unique_ptr<s2d::sdl::SdlWindow> window_;
    s2d::Scene* scene_ = nullptr;
    s2d::Layer* layer_ = nullptr;
    // Filled by the listeners in the order of arrival, which the tests read as the order of the
    // events.
    std::vector<Seen> events_;
    std::vector<int> keys_;
};

TEST_F(SdlWindowInputTest, TheMouseIsTouchZeroInDesignCoordinates) {
    // SDL_Event is a union, so it is cleared before each use; otherwise values of the previous
    // event could show up in fields the test does not set.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 100;
    e.button.y = 68;
    window_->handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 110;
    e.motion.y = 70;
    window_->handle(e);
    e = SDL_Event{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 120;
    e.button.y = 768;
    window_->handle(e);
    // A move with no button down is no touch.
    e = SDL_Event{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 5;
    window_->handle(e);
    ASSERT_EQ(events_.size(), 3u);
    EXPECT_EQ(events_[0].kind, 'b');
    EXPECT_EQ(events_[0].id, 0);
    // The window has the size of the design area, so only y changes: 768 - 68 = 700, then 768 - 70
    // = 698, and 768 - 768 = 0 for the release.
    EXPECT_EQ(events_[0].at, Vec2(100, 700));
    EXPECT_EQ(events_[1].kind, 'm');
    EXPECT_EQ(events_[1].at, Vec2(110, 698));
    EXPECT_EQ(events_[2].kind, 'e');
    EXPECT_EQ(events_[2].at, Vec2(120, 0));
}

TEST_F(SdlWindowInputTest, QueuedClicksGoThroughTheEventQueueAndKeysBecomeTheBackKey) {
    // The click is given as a design point and must come back as the same one after the trip
    // through window coordinates. The tolerance of 1 leaves room for whole pixels.
    window_->queueClick(Vec2(256, 568));
    window_->queueKey(SDLK_ESCAPE);
    window_->queueKey(SDLK_BACKSPACE);
    // This key leaves no entry: keys_ holds two, one for Escape and one for Backspace, both turned
    // into the back key.
    window_->queueKey(SDLK_a);
    EXPECT_TRUE(window_->pumpEvents());
    ASSERT_EQ(events_.size(), 2u);
    EXPECT_EQ(events_[0].kind, 'b');
    EXPECT_NEAR(events_[0].at.x, 256, 1);
    EXPECT_NEAR(events_[0].at.y, 568, 1);
    EXPECT_EQ(events_[1].kind, 'e');
    EXPECT_EQ(keys_, (std::vector<int>{static_cast<int>(s2d::EventKeyboard::KeyCode::KEY_BACK),
                                       static_cast<int>(s2d::EventKeyboard::KeyCode::KEY_BACK)}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    std::string problem;
    // Pushed straight into SDL's queue, so it takes the path of a real request to close. The next
    // pump then returns false, and closeRequested reports it too.
    s2d::sdl::sdlApi(problem)->PushEvent(&quit);
    EXPECT_FALSE(window_->pumpEvents());
    EXPECT_TRUE(window_->closeRequested());
}

// The map's zoom: a notch away from the user zooms in by a tenth about the pointer, one toward
// the user zooms out; the button under the pointer is not tapped.
TEST_F(SdlWindowInputTest, TheWheelZoomsTheListUnderThePointerAboutItAndTapsNothingThere) {
    auto* view = s2d::ScrollView::create(Size(512, 768));
    view->setContentSize(Size(1024, 1536));
    // The limits are wide enough that neither zoom reached below, about 1.1 and 0.909, is clamped.
    view->setMinScale(0.5f);
    view->setMaxScale(2.0f);
    scene_->addChild(view);
    int taps = 0;
    s2d::Node* picture = s2d::Node::create();
    picture->setContentSize(Size(120, 120));
    auto* button = s2d::MenuItemSprite::create(picture, nullptr, [&taps](s2d::Ref*) { ++taps; });
    button->setPosition(300, 400);
    auto* menu = s2d::Menu::create({button});
    menu->setPosition(0, 0);
    view->addChild(menu);
    // The button is placed at this same point, so a wheel event mistaken for a click would raise
    // taps.
    const Vec2 pointer(300, 400);

    window_->queueWheel(pointer, 1);
    EXPECT_TRUE(window_->pumpEvents());
    EXPECT_NEAR(view->getZoomScale(), 1.1f, 1e-4f);
    // Before the zoom the content point under the pointer was (300, 400). Converting the pointer
    // again must give the same point, or the zoom moved the content away from it.
    const Vec2 underPointer = view->getContainer()->convertToNodeSpace(pointer);
    EXPECT_NEAR(underPointer.x, 300, 0.5f);
    EXPECT_NEAR(underPointer.y, 400, 0.5f);

    window_->queueWheel(pointer, -2);
    EXPECT_TRUE(window_->pumpEvents());
    // Notches multiply and do not add: two back from 1.1 give 1.1 / (1.1 * 1.1), about 0.909,
    // whereas taking off a tenth twice would give 0.9.
    EXPECT_NEAR(view->getZoomScale(), 1.1f / 1.21f, 1e-4f);
    EXPECT_EQ(taps, 0);
}

}  // namespace
