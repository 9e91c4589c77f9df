/*
 * Builds small nodes with simple sizes, runs one layout helper on them and compares places, scales
 * and parents with values worked out by hand. Picture sizes come from placeholder frames
 * registered for the length of a test, so the expected scales do not depend on real art. The list
 * tests share a fixture that puts one list into a running scene; each of the others makes its own
 * harness first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Common/ScreenToolkit.h"
#include "Common/WorldBoxes.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// The list offsets expected below are worked out from this height of 200.
const Size kView(300, 200);

Node* rowOfHeight(float height) {
    Node* row = Node::create();
    row->setContentSize(Size(kView.width, height));
    return row;
}

class ScreenToolkitListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The scene is started before the list goes in, because a list that slides to its place
        // needs a running scene to move it from frame to frame.
        h_.runScene();
        owner_ = Node::create();
        owner_->setContentSize(kView);
        h_.scene()->addChild(owner_);
        list_ = ScreenToolkit::addVerticalList(owner_, kView, nullptr);
    }

    Harness h_;
    Node* owner_ = nullptr;
    ScrollView* list_ = nullptr;
};

TEST_F(ScreenToolkitListTest, ListIsAVerticalScrollViewAtTheOwnersLowerLeft) {
    ASSERT_NE(list_, nullptr);
    EXPECT_EQ(list_->getParent(), owner_);
    EXPECT_EQ(list_->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_EQ(list_->getPosition(), Vec2::ZERO);
    EXPECT_EQ(list_->getViewSize(), kView);
}

TEST_F(ScreenToolkitListTest, RowsStackFromTheTopByTheirOwnHeightsAndNullRowsArePassedOver) {
    // The null keeps its index, so the row of 80 is rows[2], but it adds neither height nor child:
    // 50 + 80 + 30 = 160, with three children.
    const std::vector<Node*> rows{rowOfHeight(50), nullptr, rowOfHeight(80), rowOfHeight(30)};

    const float total = ScreenToolkit::fillList(list_, rows, kView.width);

    EXPECT_FLOAT_EQ(total, 160);
    EXPECT_EQ(list_->getContainer()->getChildrenCount(), 3u);
    // Rows hang from their upper left corners, each starting where the one above ends: 160, then
    // 160 - 50 = 110, then 110 - 80 = 30. The last one ends at 0.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 160);
    EXPECT_FLOAT_EQ(rows[2]->getPositionY(), 110);
    EXPECT_FLOAT_EQ(rows[3]->getPositionY(), 30);
    EXPECT_EQ(rows[3]->getAnchorPoint(), Vec2(0, 1));
    EXPECT_EQ(list_->getContainer()->getContentSize(), Size(kView.width, 160));
    // The top row shows at the top of the view at once.
    EXPECT_FLOAT_EQ(list_->getContentOffset().y, kView.height - 160);
}

TEST_F(ScreenToolkitListTest, WithSecondsTheListSlidesToItsTop) {
    list_->setContentOffset(Vec2(0, -300));
    ScreenToolkit::fillList(list_, std::vector<Node*>{rowOfHeight(250), rowOfHeight(250)}, kView.width, 0.3f);
    EXPECT_FLOAT_EQ(list_->getContentOffset().y, -300);

    h_.advanceFrames(50);

    EXPECT_FLOAT_EQ(list_->getContentOffset().y, kView.height - 500);
}

TEST(ScreenToolkitPictureTest, WidthFittedPictureStandsOnTheBottomEdgeAtTheNodesWidth) {
    Harness h;
    ScopedPlaceholderFrames frames({{"wide.png", Size(600, 40)}});
    Node* node = Node::create();
    node->setContentSize(Size(300, 10));

    Sprite* picture = ScreenToolkit::addWidthFittedPicture(node, "wide.png");

    EXPECT_EQ(picture->getParent(), node);
    // Only the width decides: 300 / 600 = 0.5. The picture is then 20 tall, more than the node's
    // 10, and is not shrunk for it.
    EXPECT_FLOAT_EQ(picture->getScale(), 0.5f);
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0));
    // With the anchor in the middle of the lower edge, x = 150 centres the picture in the node and
    // y = 0 stands it on the bottom.
    EXPECT_EQ(picture->getPosition(), Vec2(150, 0));
}

TEST(ScreenToolkitPlacementTest, KeepInsideParentMovesANodeTheLeastDistanceOnEachAxisWhereItFits) {
    Harness h;
    struct Case {
        Vec2 at;
        Size size;
        Vec2 expected;
    };
    // A 100 x 50 parent; children anchored at their middle, scaled 2 (their boxes twice the size).
    const Case cases[] = {
        {Vec2(50, 25), Size(10, 10), Vec2(50, 25)},   // inside: stays
        {Vec2(50, 48), Size(10, 10), Vec2(50, 40)},   // past the top: down to it
        {Vec2(-3, 2), Size(10, 10), Vec2(10, 10)},    // past the left and the bottom
        {Vec2(98, 25), Size(10, 10), Vec2(90, 25)},   // past the right
        {Vec2(98, 48), Size(60, 10), Vec2(98, 40)},   // too wide to fit: only the height moves
    };
    // A size of 10 is drawn as 20, so the middle may lie from 10 to 90 across and from 10 to 40
    // up: (-3, 2) goes to (10, 10). A width of 60 is drawn as 120, which cannot fit in 100, so x
    // stays at 98 while y still drops from 48 to 40.
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setContentSize(Size(100, 50));
        Node* child = Node::create();
        child->setContentSize(c.size);
        child->setAnchorPoint(Vec2(0.5f, 0.5f));
        child->setScale(2);
        child->setPosition(c.at);
        parent->addChild(child);
        ScreenToolkit::keepInsideParent(child);
        EXPECT_FLOAT_EQ(child->getPositionX(), c.expected.x) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(child->getPositionY(), c.expected.y) << c.at.x << "," << c.at.y;
    }
}

// The word before a number is the number's child: wherever a layout puts the number, whatever its
// anchor, scale or length, the word stays just left of it on its line.
TEST(ScreenToolkitPlacementTest, CaptionBeforeANumberStaysJustLeftOfItOnItsLine) {
    Harness h;
    h.runScene();
    struct Case {
        Vec2 anchor;
        float scale;
        float captionScale;
        const char* text;
        const char* later;
        Vec2 moveTo;
    };
    const Case cases[] = {
        {Vec2(0, 0.5f), 1.0f, 1.0f, "0", "123456789", Vec2(300, 40)},
        {Vec2(0, 0.5f), 0.8f, 0.8f, "", "12", Vec2(120, 90)},
        {Vec2(0.5f, 1.0f), 1.0f, 1.0f, "10/10", "1:59:59", Vec2(410, 94)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.later);
        Node* board = Node::create();
        board->setContentSize(Size(512, 200));
        h.scene()->addChild(board);
        Label* number = ScreenToolkit::bitmapLabel(c.text, c.scale, Color3B::WHITE, c.anchor);
        number->setPosition(250, 100);
        board->addChild(number);
        const Label* caption = ScreenToolkit::addCaptionBefore(number, "军令", Color3B(60, 36, 20), c.captionScale);
        ASSERT_EQ(captionOf(number), caption);
        EXPECT_EQ(caption->getString(), "军令");
        EXPECT_EQ(caption->getColor(), Color3B(60, 36, 20));
        // The text changes after the caption is attached, because that changes the number's width.
        // In the second case the number was empty until now, and in the third, anchored at its
        // middle, its left edge moves as well.
        number->setString(c.later);
        EXPECT_TRUE(standsBefore(worldBox(caption), worldBox(number))) << worldBox(caption) << " " << worldBox(number);
        number->setPosition(c.moveTo);
        EXPECT_TRUE(standsBefore(worldBox(caption), worldBox(number))) << worldBox(caption) << " " << worldBox(number);
        // World sizes include the scale the caption takes over from the number. Its own scale
        // comes on top of that: at 0.8 the caption is 0.8 of the number's height as drawn,
        // whatever the number's scale is.
        EXPECT_NEAR(ScreenToolkit::worldSize(caption).height,
                    ScreenToolkit::worldSize(number).height * c.captionScale, 0.01f);
    }
}

TEST(ScreenToolkitPictureTest, TextLinesStandCentredOneUnderTheOtherFromTheirTop) {
    Harness h;
    Node* panel = Node::create();
    panel->setContentSize(Size(420, 520));
    const std::vector<Label*> lines =
        ScreenToolkit::addTextLines(panel, {"效果：每次磕头掉落2枚铜钱", "时效：永久"}, 300, 0.9f, Color3B(40, 32, 24));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]->getString(), "效果：每次磕头掉落2枚铜钱");
    EXPECT_EQ(lines[1]->getString(), "时效：永久");
    for (const Label* line : lines) {
        EXPECT_EQ(line->getParent(), panel);
        // Half of the panel's width of 420, so lines of different lengths share one centre.
        EXPECT_FLOAT_EQ(line->getBoundingBox().getMidX(), 210);
    }
    // The height passed in is where the middle of the first line goes, not its upper edge. Further
    // lines go down from there.
    EXPECT_FLOAT_EQ(lines[0]->getBoundingBox().getMidY(), 300);
    const Rect upper = lines[0]->getBoundingBox(), lower = lines[1]->getBoundingBox();
    EXPECT_GT(upper.getMinY(), lower.getMaxY()) << "the lines do not touch";
    EXPECT_LT(upper.getMinY() - lower.getMaxY(), upper.size.height) << "nor stand a line apart";
}

TEST(ScreenToolkitPictureTest, MissingFrameGivesAnEmptyUnscaledPicture) {
    Harness h;
    // With placeholder mode on, an unknown name could still be given a frame; off, the name is
    // really missing.
    SpriteFrameCache::getInstance()->setPlaceholderMode(false);
    Node* node = Node::create();
    node->setContentSize(Size(300, 10));

    Sprite* picture = ScreenToolkit::addWidthFittedPicture(node, "no_such_frame.png");

    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), Size::ZERO);
    // An empty picture has no width to divide by: 300 / 0 would make the scale infinite, so it
    // stays at 1.
    EXPECT_FLOAT_EQ(picture->getScale(), 1.0f);
}

TEST(ScreenToolkitPictureTest, RowFrameTakesItsShareOfTheRowAndTheRowTakesItsScaledSize) {
    Harness h;
    ScopedPlaceholderFrames frames({{"row.png", Size(400, 100)}});
    Node* row = Node::create();
    row->setContentSize(Size(200, 1));

    Sprite* frame = ScreenToolkit::addRowFrame(row, "row.png", 0.96f, 0.02f);

    EXPECT_EQ(frame->getParent(), row);
    // 0.96 of the row's 200 is 192, and 192 / 400 = 0.48.
    EXPECT_FLOAT_EQ(frame->getScale(), 0.48f);
    EXPECT_EQ(frame->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    // The inset is a share of the frame's width as drawn, not of the row: 0.02 of 192 is 3.84.
    EXPECT_FLOAT_EQ(frame->getPositionX(), 0.02f * 400 * 0.48f);
    // The row starts at 200 by 1 and takes the size of the drawn frame. A list that stacks rows by
    // their content height then gets 48 instead of 1.
    EXPECT_FLOAT_EQ(row->getContentSize().width, 192);
    EXPECT_FLOAT_EQ(row->getContentSize().height, 48);
}

TEST(ScreenToolkitPopupTest, CornerItemStandsItsShareOfItsScaledSizeInFromTheUpperRight) {
    Harness h;
    ScopedPlaceholderFrames frames({{"close.png", Size(60, 40)}});

    MenuItemSprite* close = ScreenToolkit::cornerItem("close.png", Size(500, 300), 0.4f, MenuCallback());

    // 0.4 of 60 by 40 is 24 and 16, which puts the item at (476, 284).
    EXPECT_EQ(close->getPosition(), Vec2(500 - 0.4f * 60, 300 - 0.4f * 40));
}

TEST(ScreenToolkitPopupTest, PanelOfAHeightKeepsItsPicturesWidthCentredAtScaleZero) {
    // The view size is given because the layer has no size of its own: the panel is centred in the
    // view, at half of 512 by 768.
    Harness h(Size(512, 768));
    ScopedPlaceholderFrames frames({{"panel.png", Size(420, 300)}});
    Node* layer = Node::create();

    Scale9Sprite* panel = ScreenToolkit::addPopupPanel(layer, "panel.png", Rect(10, 10, 400, 280), 670.0f);

    EXPECT_EQ(panel->getParent(), layer);
    // The height asked for replaces the picture's 300, while the width stays at its 420.
    EXPECT_EQ(panel->getContentSize(), Size(420, 670));
    EXPECT_EQ(panel->getPosition(), Vec2(256, 384));
    // Nothing shows at scale 0 until something scales the panel up.
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
}

TEST(ScreenToolkitMenuTest, MenuStandsAtTheParentsOriginWithItsItems) {
    Harness h;
    Node* parent = Node::create();
    MenuItemSprite* item = ScreenToolkit::pictureItem("button.png", MenuCallback());
    item->setPosition(40, 50);

    Menu* menu = ScreenToolkit::addMenu(parent, {item}, 3);

    EXPECT_EQ(menu->getParent(), parent);
    // With the menu at the origin, item positions read as positions in the parent: the item set to
    // (40, 50) stands there.
    EXPECT_EQ(menu->getPosition(), Vec2::ZERO);
    EXPECT_EQ(menu->getLocalZOrder(), 3);
    EXPECT_EQ(item->getParent(), menu);
    EXPECT_EQ(item->getPosition(), Vec2(40, 50));
}

TEST(ScreenToolkitMenuTest, ASwitchsWordStandsLeftOfTheSwitchOnItsLine) {
    Harness h;
    // The switch has a picture for each of its two states, so both need a frame.
    ScopedPlaceholderFrames frames({{"ui_zhanting_on.png", Size(64, 64)}, {"ui_zhanting_off.png", Size(64, 64)}});
    Node* box = Node::create();
    MenuItemToggle* item = ScreenToolkit::soundSwitch(true, MenuCallback());
    // Placed before the word is made, since the word takes its line and its right-hand limit from
    // the switch.
    item->setPosition(280, 160);

    Label* word = ScreenToolkit::nameSwitch(box, item, ScreenToolkit::kMusicSwitchWord);

    EXPECT_EQ(word->getParent(), box);
    EXPECT_EQ(word->getString(), "音乐");
    const Rect words = word->getBoundingBox(), button = item->getBoundingBox();
    EXPECT_LT(words.getMaxX(), button.getMinX());
    EXPECT_FLOAT_EQ(words.getMidY(), button.getMidY());
}

}  // namespace
