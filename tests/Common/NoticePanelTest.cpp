/*
 * Checks where a notice panel, its veil, an inner box and a close item are placed when created,
 * with no clock advance, so the panel is seen in its starting state.
 */
#include <gtest/gtest.h>

#include "Common/NoticePanel.h"
#include "s2d/Layer.h"
#include "s2d/Scale9Sprite.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;

TEST(NoticePanelTest, PanelOfTheNoticeWidthCentredAtScaleZeroOverItsVeil) {
    Harness h(Size(512, 768));
    Node* layer = Node::create();

    // 280 is the panel's height and 150 the veil's opacity; the width is fixed.
    Scale9Sprite* panel = NoticePanel::add(layer, 280, 150);

    ASSERT_EQ(layer->getChildrenCount(), 2u);
    auto* veil = dynamic_cast<LayerColor*>(layer->getChildren().at(0));
    ASSERT_NE(veil, nullptr);
    // The negative order draws the veil behind its sibling panel.
    EXPECT_EQ(veil->getLocalZOrder(), -1);
    EXPECT_EQ(veil->getOpacity(), 150);
    EXPECT_EQ(panel->getParent(), layer);
    EXPECT_EQ(panel->getContentSize(), Size(NoticePanel::kWidth, 280));
    // The centre of the 512 by 768 window.
    EXPECT_EQ(panel->getPosition(), Vec2(256, 384));
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
}

TEST(NoticePanelTest, BoxTakesItsSharesOfThePanelAndCloseStandsAtTheUpperRight) {
    Harness h;
    Node* layer = Node::create();
    Scale9Sprite* panel = NoticePanel::add(layer);

    // The first share is the box's height and the second its vertical centre, both as parts of the
    // panel's height.
    Scale9Sprite* box = NoticePanel::addBox(panel, 0.4f, 0.5f);
    MenuItemSprite* close = NoticePanel::closeItem(MenuCallback());

    EXPECT_EQ(box->getParent(), panel);
    EXPECT_FLOAT_EQ(box->getContentSize().width, 0.9f * NoticePanel::kWidth);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 0.4f * NoticePanel::kHeight);
    EXPECT_EQ(box->getPosition(), Vec2(NoticePanel::kWidth / 2, NoticePanel::kHeight / 2));
    // The item has no parent yet, so this is its place in whichever node it is added to.
    EXPECT_EQ(close->getPosition(), Vec2(512, 372));
}

}  // namespace
