/*
 * Checks how touches sent through the harness reach menu items and buttons, and what these show
 * and report back. The fixture hangs a menu with one item below a holder node in the running
 * scene, and the item's callback appends its sender to a list that the tests compare. A second
 * listener can be put under the menu to catch touches it lets through. The scene owns the tree, so
 * the fixture's raw pointers rely on the holder staying attached.
 */
#include <gtest/gtest.h>

#include "s2d/Button.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// A menu at the scene's origin with one 100 x 50 picture item centred at (200, 300).
class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene_ = harness_.runScene();
        normal_ = Sprite::createWithSpriteFrameName("btn.png");
        pressed_ = Sprite::createWithSpriteFrameName("btn_down.png");
        item_ = MenuItemSprite::create(normal_, pressed_, [this](Ref* sender) { senders_.push_back(sender); });
        item_->setPosition(200, 300);
        menu_ = Menu::create({item_});
        // With menu and holder both at the origin, item positions are also window coordinates,
        // which the taps use.
        menu_->setPosition(Vec2::ZERO);
        holder_ = Node::create();
        holder_->addChild(menu_);
        scene_->addChild(holder_);
    }

    // A listener under everything that records the touches reaching it.
    void addFloor() {
        auto* floor = EventListenerTouchOneByOne::create();
        // The listener does not look at the position, so it counts any touch that gets this far
        // down; returning true claims it.
        floor->onTouchBegan = [this](Touch*, Event*) {
            ++floorTouches_;
            return true;
        };
        Node* ground = Node::create();
        // Order -1 draws the ground behind the holder, which puts its listener after the menu's.
        scene_->addChild(ground, -1);
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(floor, ground);
    }

    Harness harness_;
    ScopedPlaceholderFrames frames_{{{"btn.png", Size(100, 50)}, {"btn_down.png", Size(100, 50)}}};
    Scene* scene_ = nullptr;
    Node* holder_ = nullptr;
    Menu* menu_ = nullptr;
    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    MenuItemSprite* item_ = nullptr;
    std::vector<Ref*> senders_;
    int floorTouches_ = 0;
};

TEST_F(MenuTest, TapOnItemRunsItsCallbackWithTheItemAsSender) {
    harness_.tap(Vec2(245, 320));  // inside the 150..250 x 275..325 box
    EXPECT_EQ(senders_, std::vector<Ref*>{item_});
    harness_.tap(Vec2(260, 300));
    EXPECT_EQ(senders_.size(), 1u);
}

TEST_F(MenuTest, SelectedPictureShowsOnlyWhileTheFingerIsOnTheItem) {
    harness_.touchDown(Vec2(200, 300));
    EXPECT_TRUE(pressed_->isVisible());
    EXPECT_FALSE(normal_->isVisible());
    // The finger is now 150 units right of the box: the normal picture returns while the touch is
    // still down, and the release out there runs no callback.
    harness_.touchMove(Vec2(400, 300));
    EXPECT_TRUE(normal_->isVisible());
    harness_.touchUp(Vec2(400, 300));
    EXPECT_TRUE(senders_.empty());
    harness_.touchDown(Vec2(200, 300));
    harness_.touchCancel(Vec2(200, 300));
    EXPECT_TRUE(senders_.empty());
    EXPECT_FALSE(item_->isSelected());
}

TEST_F(MenuTest, ItemsThatCannotBeSeenOrAreDisabledPassTheTouchOn) {
    addFloor();
    struct Case {
        const char* what;
        std::function<void()> apply;
        bool itemTakesTap;
    };
    const Case cases[] = {
        {"shown and enabled", [] {}, true},
        {"hidden ancestor", [this] { holder_->setVisible(false); }, false},
        {"hidden item", [this] { item_->setVisible(false); }, false},
        {"disabled item", [this] { item_->setEnabled(false); }, false},
        {"disabled menu", [this] { menu_->setEnabled(false); }, false},
        {"transparent item", [this] { item_->setOpacity(0); }, true},
    };
    // Each turn first puts back what an earlier case changed; otherwise the item hidden in one
    // case would stay hidden in the next.
    for (const Case& c : cases) {
        holder_->setVisible(true);
        item_->setVisible(true);
        item_->setEnabled(true);
        menu_->setEnabled(true);
        item_->setOpacity(255);
        senders_.clear();
        floorTouches_ = 0;
        c.apply();
        harness_.tap(Vec2(200, 300));
        // Exactly one side gets each tap: 1 sender and 0 floor touches if the item takes it, 0 and
        // 1 if not. Opacity 0 does not hide the item, so the transparent case expects 1 and 0.
        EXPECT_EQ(senders_.size(), c.itemTakesTap ? 1u : 0u) << c.what;
        EXPECT_EQ(floorTouches_, c.itemTakesTap ? 0 : 1) << c.what;
    }
}

TEST_F(MenuTest, DisabledItemShowsItsDisabledPictureAndPicturesCanBeReplaced) {
    Sprite* grey = Sprite::createWithSpriteFrameName("btn_grey.png");
    item_->setDisabledImage(grey);
    item_->setEnabled(false);
    EXPECT_EQ(item_->getShownImage(), grey);
    item_->setEnabled(true);
    Sprite* other = Sprite::createWithSpriteFrameName("ui_zhu_yimanji.png");
    item_->setNormalImage(other);
    EXPECT_EQ(item_->getShownImage(), other);
    EXPECT_EQ(item_->getContentSize(), Size(100, 100));
}

TEST_F(MenuTest, MenuLeavingTheSceneMidTouchTakesTouchesAgainWhenBack) {
    harness_.touchDown(Vec2(200, 300));
    // The scene holds the holder, so an extra reference carries it through the time without a
    // parent.
    holder_->retain();
    holder_->removeFromParent();
    // The release comes while the menu is off the scene. The menu has to forget the touch on
    // leaving, or it would still wait for this release and refuse the tap below.
    harness_.touchUp(Vec2(200, 300));
    scene_->addChild(holder_);
    holder_->release();
    EXPECT_FALSE(item_->isSelected());
    harness_.tap(Vec2(200, 300));
    EXPECT_EQ(senders_, std::vector<Ref*>{item_});
}

TEST_F(MenuTest, ItemRemovingItsMenuInItsCallbackIsSafe) {
    // The callback detaches the menu while the menu is still handling the touch, so the tree must
    // last until that call returns. The frame afterwards lets pending releases happen.
    item_->setCallback([this](Ref*) { holder_->removeFromParent(); });
    harness_.tap(Vec2(200, 300));
    harness_.advanceFrames(1);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ImagelessItemHitsOnItsContentSizeAndToggleCycles) {
    MenuItem* area = MenuItem::create([this](Ref* s) { senders_.push_back(s); });
    area->setContentSize(Size(640, 960));
    area->setPosition(320, 480);
    std::vector<unsigned> indices;
    MenuItemToggle* toggle = MenuItemToggle::createWithCallback(
        [&](Ref* s) { indices.push_back(static_cast<MenuItemToggle*>(s)->getSelectedIndex()); },
        {MenuItemSprite::create(Sprite::createWithSpriteFrameName("on.png")),
         MenuItemSprite::create(Sprite::createWithSpriteFrameName("off.png"))});
    toggle->setPosition(100, 100);
    Menu* menu = Menu::create({area, toggle});
    menu->setPosition(Vec2::ZERO);
    scene_->addChild(menu, 5);
    harness_.tap(Vec2(600, 900));
    harness_.tap(Vec2(100, 100));
    // The toggle starts at index 0, so the first tap reports 1 and this one wraps round to 0. The
    // area is on the same menu but must get neither tap.
    harness_.tap(Vec2(100, 100));
    EXPECT_EQ(senders_, std::vector<Ref*>{area});
    EXPECT_EQ(indices, (std::vector<unsigned>{1, 0}));
}

TEST(ButtonTest, ClicksOnReleaseOverItAndShowsStateByBrightAndEnabled) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"tab.png", Size(80, 80)}});
    Scene* scene = harness.runScene();
    Button* button = Button::create("tab.png", "tab_down.png", "tab_off.png", Button::TextureResType::PLIST);
    button->setPosition(100, 100);
    scene->addChild(button);
    int clicks = 0;
    button->addClickEventListener([&](Ref* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    });
    harness.touchDown(Vec2(100, 100));
    EXPECT_EQ(button->getShownRenderer(), button->getPressedRenderer());
    EXPECT_EQ(clicks, 0);
    harness.touchUp(Vec2(100, 100));
    EXPECT_EQ(clicks, 1);
    // Pressed on the button but released 200 units away in both directions, outside the 80 x 80
    // picture, so no click.
    harness.drag({Vec2(100, 100), Vec2(300, 300)});
    EXPECT_EQ(clicks, 1);

    button->setBright(false);
    EXPECT_EQ(button->getShownRenderer(), button->getDisabledRenderer());
    harness.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 2);  // not bright still clicks
    // Bright again before disabling, so the disabled picture at the end comes from setEnabled
    // alone.
    button->setBright(true);
    button->setEnabled(false);
    harness.tap(Vec2(100, 100));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(button->getShownRenderer(), button->getDisabledRenderer());
}

}  // namespace
