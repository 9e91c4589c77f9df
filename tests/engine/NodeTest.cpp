/*
 * Checks reference counting, the node tree and its geometry, the passing of colour and opacity to
 * children, and property values. Objects from the factories start out held by the autorelease
 * pool, which lets go at the end of a frame or when it is cleared. Tests that run no frames
 * therefore clear the pool themselves, and tests that compare the live object count take it before
 * creating their nodes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "s2d/Layer.h"
#include "s2d/Node.h"
#include "s2d/Ref.h"
#include "s2d/Scene.h"
#include "s2d/Touch.h"
#include "s2d/Value.h"
#include "s2d/Vector.h"
#include "testkit/Harness.h"

namespace {

using namespace s2d;
using testkit::Harness;

TEST(RefTest, HandedOverObjectLivesUntilTheEndOfTheFrameUnlessRetained) {
    Harness h;
    h.runScene();
    const size_t before = Ref::liveCount();
    Node* loose = Node::create();
    Node* kept = Node::create();
    kept->retain();
    EXPECT_EQ(Ref::liveCount(), before + 2);
    h.advanceFrames(1);
    // The frame's end drops the pool's reference: loose had no other and is deleted, while kept
    // goes from 2 references to 1.
    EXPECT_EQ(Ref::liveCount(), before + 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(Ref::liveCount(), before);
    (void)loose;
}

TEST(RefTest, RetainingVectorHoldsEachElementOnceAndErasesTheFirstEqual) {
    Node* n = Node::create();
    n->retain();
    {
        Vector<Node*> v;
        v.pushBack(n);
        v.pushBack(n);
        // Null is not stored, so the size stays at the two entries for n.
        v.pushBack(nullptr);
        EXPECT_EQ(v.size(), 2u);
        EXPECT_EQ(n->getReferenceCount(), 4u);  // the pool's, ours, two entries
        EXPECT_TRUE(v.eraseObject(n));
        EXPECT_EQ(v.size(), 1u);
        Vector<Node*> copy(v);
        EXPECT_EQ(n->getReferenceCount(), 4u);
    }
    // Both vectors are gone here, each giving back one reference: 4 - 2 leaves the pool's and the
    // test's.
    EXPECT_EQ(n->getReferenceCount(), 2u);
    n->release();
    AutoreleasePool::getInstance()->clear();
}

class FailingNode : public Node {
public:
    bool init(int value) { return value > 0; }
};

TEST(RefTest, FactoryDeletesTheHalfBuiltObjectWhenInitFails) {
    Harness h;
    const size_t before = Ref::liveCount();
    EXPECT_EQ(s2d::create<FailingNode>(0), nullptr);
    // Checked without clearing the pool, so a failed object must be deleted at once and not left
    // in the pool.
    EXPECT_EQ(Ref::liveCount(), before);
    FailingNode* ok = s2d::create<FailingNode>(3);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(AutoreleasePool::getInstance()->contains(ok));
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST(NodeTest, ChildrenKeepDrawOrderByZThenArrival) {
    Node* parent = Node::create();
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    parent->addChild(a, 1, 100);
    parent->addChild(b, 0, "b");
    parent->addChild(c, 1);
    EXPECT_EQ(parent->getChildren().raw(), (std::vector<Node*>{b, a, c}));
    a->setLocalZOrder(1);  // a reorder counts as a new arrival
    EXPECT_EQ(parent->getChildren().raw(), (std::vector<Node*>{b, c, a}));
    EXPECT_EQ(parent->getChildByTag(100), a);
    EXPECT_EQ(parent->getChildByName("b"), b);
    parent->removeChildByTag(100);
    EXPECT_EQ(parent->getChildrenCount(), 2u);
    // The node can still be read after the removal, because the pool keeps it until the clear.
    EXPECT_EQ(a->getParent(), nullptr);
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTest, BoundingBoxAndConversionsHonourAnchorScaleAndParents) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2.0f);
    Node* label = Node::create();
    label->setContentSize(Size(100, 20));
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    label->setPosition(10, 10);
    label->setScale(0.8f);
    parent->addChild(label);

    // The scaled size is 100 x 0.8 = 80 by 20 x 0.8 = 16, and half of it lies left of and below
    // (10, 10), giving -30 and 2. The box is in the parent's space, so the parent's scale of 2
    // plays no part.
    EXPECT_EQ(label->getBoundingBox(), Rect(-30, 2, 80, 16));
    EXPECT_EQ(label->convertToWorldSpace(Vec2(0, 0)), Vec2(100 + 2 * (10 - 40), 50 + 2 * (10 - 8)));
    // Measured from the anchor, the zero point is the label's position: 100 + 2 * 10 = 120 and 50
    // + 2 * 10 = 70. Going back from there gives (50, 10), the middle of the unscaled 100 x 20
    // content.
    EXPECT_EQ(label->convertToWorldSpaceAR(Vec2(0, 0)), Vec2(120, 70));
    const Vec2 back = label->convertToNodeSpace(Vec2(120, 70));
    EXPECT_TRUE(back.fuzzyEquals(Vec2(50, 10), 1e-4f));
    Touch touch(0, Vec2(120, 70));
    EXPECT_TRUE(label->convertTouchToNodeSpaceAR(&touch).fuzzyEquals(Vec2::ZERO, 1e-4f));

    label->setRotation(90.0f);  // clockwise: the box stands up
    const Rect turned = label->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 16.0f, 1e-4f);
    EXPECT_NEAR(turned.size.height, 80.0f, 1e-4f);
    AutoreleasePool::getInstance()->clear();
}

// The quick look before a hit test may pass a point by only when the bounding box misses it.
TEST(NodeTest, ContentMayCoverEveryPointOfTheBoundingBoxAndPassesFarOnesBy) {
    struct Shape {
        const char* name;
        Vec2 anchor;
        float scaleX;
        float scaleY;
        float rotation;
        bool ignoreAnchor;
    };
    // The shapes take in cases where a bound easily goes wrong: an anchor outside 0..1, a negative
    // scale, a turn, and an ignored anchor with and without a turn.
    const std::vector<Shape> shapes = {
        {"centred", Vec2(0.5f, 0.5f), 0.56f, 0.56f, 0.0f, false},
        {"lower left", Vec2(0, 0), 1.0f, 1.0f, 0.0f, false},
        {"anchor outside", Vec2(-0.1f, 1.45f), 1.5f, 0.5f, 0.0f, false},
        {"mirrored", Vec2(0.5f, 0.0f), -1.0f, 2.0f, 0.0f, false},
        {"turned", Vec2(0.2f, 0.7f), 0.8f, 1.2f, 33.0f, false},
        {"anchor ignored", Vec2(0.5f, 0.5f), 1.0f, 1.0f, 0.0f, true},
        {"turned, anchor ignored", Vec2(1.0f, 1.0f), 0.7f, 0.7f, -120.0f, true},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        Node* node = Node::create();
        node->setContentSize(Size(60, 30));
        node->setAnchorPoint(shape.anchor);
        node->setScale(shape.scaleX, shape.scaleY);
        node->setRotation(shape.rotation);
        node->setIgnoreAnchorPointForPosition(shape.ignoreAnchor);
        node->setPosition(200, 100);
        const Rect box = node->getBoundingBox();
        int covered = 0;
        for (float x = box.getMinX() - 5; x <= box.getMaxX() + 5; x += 0.5f) {
            for (float y = box.getMinY() - 5; y <= box.getMaxY() + 5; y += 0.5f) {
                // The scan reaches 5 units past the box, but points outside are skipped:
                // contentMayCover is free to answer true for those.
                if (!box.containsPoint(Vec2(x, y))) continue;
                ++covered;
                ASSERT_TRUE(node->contentMayCover(Vec2(x, y))) << x << ", " << y;
            }
        }
        EXPECT_GT(covered, 0);
        // Both points are 300 units from the position, while the widest shape measures 60 x 1.5 =
        // 90, so a function that answered true for everything would fail here.
        EXPECT_FALSE(node->contentMayCover(Vec2(200, 400)));
        EXPECT_FALSE(node->contentMayCover(Vec2(-100, 100)));
    }
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTest, NormalizedPositionFollowsTheParentSize) {
    Node* holder = Node::create();
    holder->setContentSize(Size(200, 100));
    Node* n = Node::create();
    holder->addChild(n);
    n->setNormalizedPosition(Vec2(0.75f, 0.85f));
    // 0.75 x 200 = 150 and 0.85 x 100 = 85. Resizing the parent alone then moves the child: 0.75 x
    // 400 = 300 and 0.85 x 200 = 170.
    EXPECT_EQ(n->getPosition(), Vec2(150, 85));
    holder->setContentSize(Size(400, 200));
    EXPECT_EQ(n->getPosition(), Vec2(300, 170));
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTest, OpacityAndColourReachChildrenOnlyWithCascadeOn) {
    Node* row = Node::create();
    Node* part = Node::create();
    row->addChild(part);
    row->setOpacity(128);
    row->setColor(Color3B(166, 166, 166));
    EXPECT_EQ(part->getDisplayedOpacity(), 255);
    EXPECT_EQ(part->getDisplayedColor(), Color3B::WHITE);
    row->setCascadeOpacityEnabled(true);
    row->setCascadeColorEnabled(true);
    EXPECT_EQ(part->getDisplayedOpacity(), 128);
    EXPECT_EQ(part->getDisplayedColor(), Color3B(166, 166, 166));
    Node* late = Node::create();
    row->addChild(late);
    // A child added later takes over the displayed value on being added, while its own opacity
    // stays 255.
    EXPECT_EQ(late->getDisplayedOpacity(), 128);
    EXPECT_EQ(late->getOpacity(), 255);
    AutoreleasePool::getInstance()->clear();
}

TEST(NodeTest, ColourLayerCoversTheWindowFromTheOrigin) {
    Harness h(Size(640, 960));
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 125));
    // Created without a size, the layer takes the window's, and the alpha of 125 becomes its
    // opacity.
    EXPECT_EQ(dim->getContentSize(), Size(640, 960));
    EXPECT_EQ(dim->getOpacity(), 125);
    EXPECT_EQ(dim->getBoundingBox(), Rect(0, 0, 640, 960));
    LayerColor* bar = LayerColor::create(Color4B(255, 255, 255, 255), 100, 20);
    bar->setAnchorPoint(Vec2(0.5f, 0.5f));
    bar->setPosition(50, 10);
    // The anchor counts here: 50 - 100 / 2 = 0 and 10 - 20 / 2 = 0.
    EXPECT_EQ(bar->getBoundingBox(), Rect(0, 0, 100, 20));
}

TEST(ValueTest, PropertyListValuesConvertAndNest) {
    ValueMap frame;
    frame["rotated"] = false;
    frame["frame"] = "{{0,0},{80,40}}";
    frame["width"] = "80";
    ValueVector list{Value(1), Value(2.5), Value("x")};
    ValueMap root{{"frames", Value(frame)}, {"list", Value(list)}};
    const Value v(root);
    // The width is stored as text and converted when read.
    EXPECT_EQ(v.asValueMap().at("frames").asValueMap().at("width").asInt(), 80);
    EXPECT_FALSE(v.asValueMap().at("frames").asValueMap().at("rotated").asBool());
    EXPECT_EQ(v.asValueMap().at("list").asValueVector().size(), 3u);
    EXPECT_DOUBLE_EQ(v.asValueMap().at("list").asValueVector()[1].asDouble(), 2.5);
    Value copy = v;
    EXPECT_EQ(copy, v);
    // An empty value reads as an empty map instead of failing.
    EXPECT_TRUE(Value().asValueMap().empty());
}

}  // namespace
