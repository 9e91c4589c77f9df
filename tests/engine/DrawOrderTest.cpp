/*
 * Checks the order in which a node tree is drawn and when the installed renderer runs.
 * visitInDrawOrder walks a tree and hands each visible node to a visitor; the one here notes names
 * and transforms, so an order can be compared as a string. Children of negative z come before
 * their parent and the others after it, sorted by z and, where z is equal, by arrival. The
 * renderer tests count frames instead, through a renderer installed in the shared Director.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s2d/Director.h"
#include "s2d/Node.h"
#include "s2d/Renderer.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using s2d::AffineTransform;
using s2d::Node;

// Writes the names of the drawn nodes, in order.
class Recorder : public s2d::DrawVisitor {
public:
    void draw(Node* node, const AffineTransform& toWorld) override {
        order.push_back(node->getName());
        worlds.push_back(toWorld);
    }
    std::string joined() const {
        std::string out;
        // The separator goes in front of a name, and out is empty just for the first one, so the
        // result has no space at either end.
        for (const auto& name : order) out += (out.empty() ? "" : " ") + name;
        return out;
    }
    // The two lists run in parallel: the same index in order and worlds means the same node.
    std::vector<std::string> order;
    std::vector<AffineTransform> worlds;
};

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

struct Child {
    const char* name;
    int z;
};

struct OrderCase {
    const char* title;
    std::vector<Child> children;  // in the order they are added
    const char* expected;         // "P" is the parent
};

class DrawOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(DrawOrderTest, ChildrenDrawByZThenArrivalAroundTheirParent) {
    s2d::testkit::Harness harness;
    Node* parent = named("P");
    for (const Child& c : GetParam().children) parent->addChild(named(c.name), c.z);
    Recorder recorder;
    s2d::visitInDrawOrder(parent, recorder);
    EXPECT_EQ(recorder.joined(), GetParam().expected) << GetParam().title;
}

// Traced for the mixed case: e at -5 and b at -1 come before P, then d at 0, then a and c, which
// share z 1 and keep the order in which they were added.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawOrderTest,
    ::testing::Values(OrderCase{"no children", {}, "P"},
                      OrderCase{"equal z in the order of adding", {{"a", 0}, {"b", 0}, {"c", 0}}, "P a b c"},
                      OrderCase{"ascending z whatever the order", {{"a", 3}, {"b", 1}, {"c", 2}}, "P b c a"},
                      OrderCase{"negative z below the parent", {{"a", -1}, {"b", 0}, {"c", -2}}, "c a P b"},
                      OrderCase{"z of 0 above the parent", {{"a", 0}}, "P a"},
                      OrderCase{"equal negative z by arrival", {{"a", -1}, {"b", -1}, {"c", 1}}, "a b P c"},
                      OrderCase{"mixed", {{"a", 1}, {"b", -1}, {"c", 1}, {"d", 0}, {"e", -5}}, "e b P d a c"}));

TEST(DrawOrderWalkTest, ReorderingAndSubtreesFollowTheSameRule) {
    s2d::testkit::Harness harness;
    Node* root = named("R");
    Node* a = named("a");
    Node* b = named("b");
    root->addChild(a, 0);
    root->addChild(b, 0);
    // a1 is drawn right before a, not before R: z ranks a node among its siblings and against its
    // own parent, and a subtree is drawn as one block.
    a->addChild(named("a1"), -1);
    a->addChild(named("a2"), 1);
    Recorder first;
    s2d::visitInDrawOrder(root, first);
    EXPECT_EQ(first.joined(), "R a1 a a2 b");
    // A z set later puts the node above the others of that z.
    root->reorderChild(a, 0);
    // A new recorder is needed, since the lists of the first one would go on growing.
    Recorder second;
    s2d::visitInDrawOrder(root, second);
    // The z of a did not change, yet it now counts as the latest arrival at z 0. Its whole subtree
    // moves behind b with it.
    EXPECT_EQ(second.joined(), "R b a1 a a2");
}

TEST(DrawOrderWalkTest, HiddenNodesAreSkippedWithTheirSubtree) {
    s2d::testkit::Harness harness;
    Node* root = named("R");
    Node* hidden = named("h");
    // This child is not hidden itself, so its absence from the result comes from its parent alone.
    hidden->addChild(named("under"));
    hidden->setVisible(false);
    root->addChild(hidden);
    root->addChild(named("shown"));
    Recorder recorder;
    s2d::visitInDrawOrder(root, recorder);
    EXPECT_EQ(recorder.joined(), "R shown");
}

TEST(DrawOrderWalkTest, EachNodeGetsItsNodeToWorldTransform) {
    s2d::testkit::Harness harness;
    Node* root = named("R");
    root->setPosition(10, 20);
    Node* child = named("c");
    child->setPosition(5, 0);
    child->setScale(2.0f);
    child->setRotation(90);
    root->addChild(child);
    Node* grandchild = named("g");
    grandchild->setPosition(1, 0);
    child->addChild(grandchild);
    Recorder recorder;
    s2d::visitInDrawOrder(root, recorder);
    ASSERT_EQ(recorder.worlds.size(), 3u);
    // Index 2 is the grandchild: with each z at 0 the walk goes R, c, g. The expected point comes
    // from the node's own conversion, so the two ways of computing it check each other.
    const s2d::Vec2 origin = recorder.worlds[2].apply(s2d::Vec2::ZERO);
    const s2d::Vec2 expected = grandchild->convertToWorldSpace(s2d::Vec2::ZERO);
    EXPECT_NEAR(origin.x, expected.x, 1e-4);
    EXPECT_NEAR(origin.y, expected.y, 1e-4);
    // Turned a quarter clockwise and doubled: (1, 0) of the child lands 2 below its origin.
    EXPECT_NEAR(origin.x, 15.0f, 1e-4);
    // The child's origin is at (10 + 5, 20 + 0) = (15, 20), so 2 below it is y = 18 while x stays
    // 15.
    EXPECT_NEAR(origin.y, 18.0f, 1e-4);
}

// Counts the frames drawn and the scene each got.
class CountingRenderer : public s2d::Renderer {
public:
    void render(s2d::Scene* scene) override {
        ++frames;
        last = scene;
    }
    int frames = 0;
    // Kept for comparison only; the renderer does not own the scene.
    s2d::Scene* last = nullptr;
};

TEST(RendererTest, TheInstalledRendererDrawsEachFrameBeforeTheAfterDrawTasks) {
    s2d::testkit::Harness harness;
    auto renderer = std::make_shared<CountingRenderer>();
    s2d::Director::getInstance()->setRenderer(renderer);
    s2d::Scene* scene = harness.runScene();
    // Running the scene already draws one frame, which is why two more below bring the count to 3.
    EXPECT_EQ(renderer->frames, 1);
    // Starts at a value no frame count can have, so a task that did not run would show.
    int framesSeenAfterDraw = -1;
    // The task is set after frame 1 and runs after frame 2. A value of 2 proves that the frame was
    // drawn before the task; a value of 3 would mean that it ran again a frame later.
    s2d::Director::getInstance()->runAfterNextDraw([&] { framesSeenAfterDraw = renderer->frames; });
    harness.advanceFrames(2);
    EXPECT_EQ(renderer->last, scene);
    EXPECT_EQ(renderer->frames, 3);
    EXPECT_EQ(framesSeenAfterDraw, 2);
    // A stopped loop draws nothing.
    s2d::Director::getInstance()->stopAnimation();
    harness.advanceFrames(1);
    EXPECT_EQ(renderer->frames, 3);
}

TEST(RendererTest, TheDefaultIsHeadlessAndAResetPutsItBack) {
    s2d::testkit::Harness harness;
    EXPECT_NE(dynamic_cast<s2d::HeadlessRenderer*>(s2d::Director::getInstance()->getRenderer()), nullptr);
    s2d::Director::getInstance()->setRenderer(std::make_shared<CountingRenderer>());
    // A reset has to drop the installed renderer, or the next user of the shared Director would go
    // on drawing into it.
    s2d::Director::getInstance()->reset();
    EXPECT_NE(dynamic_cast<s2d::HeadlessRenderer*>(s2d::Director::getInstance()->getRenderer()), nullptr);
    // Null selects the headless renderer too, so getRenderer gives a usable object after this
    // call.
    s2d::Director::getInstance()->setRenderer(nullptr);
    EXPECT_NE(dynamic_cast<s2d::HeadlessRenderer*>(s2d::Director::getInstance()->getRenderer()), nullptr);
}

}  // namespace
