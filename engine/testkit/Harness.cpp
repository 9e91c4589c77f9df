/*
 * Drives the Director singleton frame by frame and reads the node tree back as pointers or text.
 * Every stepping method ends in mainLoopMicros, so game time moves only when a caller advances it,
 * while touches and keys go straight to the event dispatcher and run no frame of their own. The
 * finders and dumpTree start at the running scene when no root is given. Since the director is
 * shared, the constructor and destructor both reset it.
 */
#include "testkit/Harness.h"

#include <cstdio>
#include <sstream>

#include "s2d/Action.h"
#include "s2d/ActionManager.h"
#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Ref.h"
#include "s2d/Scheduler.h"
#include "testkit/Visuals.h"

namespace s2d::testkit {

// A step below 1 becomes 1, because advanceMicros divides by it. The start time is read after the
// reset, so nowMicros counts from zero whatever total the director reports.
Harness::Harness(const Size& window, int64_t frameStepMicros) : stepMicros_(frameStepMicros > 0 ? frameStepMicros : 1) {
    Director* director = Director::getInstance();
    director->reset();
    director->setWinSize(window);
    resetVisuals(true);
    startMicros_ = director->getTotalMicros();
}

Harness::~Harness() {
    Director::getInstance()->reset();
    resetVisuals(false);
}

// The frame run here is a full step, not a zero-length one. The returned pointer is the scene that
// was run, which is how a caller gets hold of one created here.
Scene* Harness::runScene(Scene* scene) {
    if (!scene) scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    advanceFrames(1);
    return scene;
}

Scene* Harness::scene() const { return Director::getInstance()->getRunningScene(); }

void Harness::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoopMicros(stepMicros_);
}

// Converted to whole microseconds first, so frames are counted in integers and no floating-point
// error builds up over a long run.
void Harness::advance(double seconds) { advanceMicros(secondsToMicros(seconds)); }

// With a 10000 us step, 25000 us runs two frames of 10000 and one of 5000; 20000 runs just two,
// and 0 runs none.
void Harness::advanceMicros(int64_t micros) {
    const int64_t whole = micros / stepMicros_;
    for (int64_t i = 0; i < whole; ++i) Director::getInstance()->mainLoopMicros(stepMicros_);
    if (const int64_t rest = micros % stepMicros_) Director::getInstance()->mainLoopMicros(rest);
}

// For exact comparisons use nowMicros, which skips this division.
double Harness::now() const { return static_cast<double>(nowMicros()) / 1e6; }

int64_t Harness::nowMicros() const { return Director::getInstance()->getTotalMicros() - startMicros_; }

void Harness::touchDown(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchBegan(id, location);
}

void Harness::touchMove(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchMoved(id, location);
}

void Harness::touchUp(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchEnded(id, location);
}

void Harness::touchCancel(const Vec2& location, int id) {
    Director::getInstance()->getEventDispatcher()->handleTouchCancelled(id, location);
}

// No frame runs between down and up, so both happen at the same game time. A press that must last
// needs touchDown, an advance, then touchUp.
void Harness::tap(const Vec2& location, int id) {
    touchDown(location, id);
    touchUp(location, id);
}

// Frames run before each move and none between the last move and the release. Three points with
// framesPerMove 2 give four frames in all; a single point is a plain tap, and an empty path sends
// nothing.
void Harness::drag(const std::vector<Vec2>& path, int framesPerMove, int id) {
    if (path.empty()) return;
    touchDown(path.front(), id);
    for (size_t i = 1; i < path.size(); ++i) {
        advanceFrames(framesPerMove);
        touchMove(path[i], id);
    }
    touchUp(path.back(), id);
}

void Harness::pressKey(EventKeyboard::KeyCode key) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->dispatchKeyboard(key, true);
    dispatcher->dispatchKeyboard(key, false);
}

// Empty parts are skipped, so "/a//b" finds the same node as "a/b", and an empty path returns the
// starting node itself. The walk stops with null at the first name that has no match.
Node* Harness::find(const std::string& namePath, Node* root) const {
    Node* node = root ? root : scene();
    std::stringstream parts(namePath);
    std::string part;
    while (node && std::getline(parts, part, '/')) {
        if (!part.empty()) node = node->getChildByName(part);
    }
    return node;
}

// The null check comes before each step, so a missing scene or an unmatched tag ends in null. An
// empty list returns the starting node.
Node* Harness::findByTags(std::initializer_list<int> tags, Node* root) const {
    Node* node = root ? root : scene();
    for (int tag : tags) {
        if (!node) return nullptr;
        node = node->getChildByTag(tag);
    }
    return node;
}

namespace {
// Depth first, a parent before its children and siblings in getChildren order, so the first match
// is also the first one in a dumpTree listing. With firstOnly, a non-empty result stops every
// level of the recursion, which requires the list to be empty on entry.
void collect(Node* node, const std::function<bool(Node*)>& predicate, std::vector<Node*>& out, bool firstOnly) {
    if (predicate(node)) {
        out.push_back(node);
        if (firstOnly) return;
    }
    for (Node* child : node->getChildren()) {
        collect(child, predicate, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

Node* Harness::findIf(const std::function<bool(Node*)>& predicate, Node* root) const {
    Node* start = root ? root : scene();
    if (!start) return nullptr;
    std::vector<Node*> out;
    collect(start, predicate, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<Node*> Harness::findAllIf(const std::function<bool(Node*)>& predicate, Node* root) const {
    Node* start = root ? root : scene();
    std::vector<Node*> out;
    if (start) collect(start, predicate, out, false);
    return out;
}

namespace {
// %g keeps six significant digits, so 1234567 prints as 1.23457e+06.
std::string rectText(const Rect& r) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%g,%g,%g,%g)", r.origin.x, r.origin.y, r.size.width, r.size.height);
    return buffer;
}

// Within a hundredth of a point on every side: the rounding of an intersection.
bool covers(const Rect& outer, const Rect& inner) {
    // For an inner right edge at 100, an outer edge at 99.995 still covers it, while 99.98 does
    // not.
    constexpr float kSlack = 0.01f;
    return outer.getMinX() <= inner.getMinX() + kSlack && outer.getMinY() <= inner.getMinY() + kSlack &&
           outer.getMaxX() >= inner.getMaxX() - kSlack && outer.getMaxY() >= inner.getMaxY() - kSlack;
}
}  // namespace

// Needs a non-null node. Name, tag, opacity, actions and timers are written only when set or
// different from the default, which keeps ordinary lines short.
std::string Harness::describe(const Node* node) {
    char buffer[256];
    std::string line = node->getTypeName();
    if (!node->getName().empty()) line += " name=\"" + node->getName() + "\"";
    if (node->getTag() != Node::INVALID_TAG) line += " tag=" + std::to_string(node->getTag());
    std::snprintf(buffer, sizeof buffer, " z=%d pos=(%g,%g) scale=(%g,%g)", node->getLocalZOrder(),
                  node->getPositionX(), node->getPositionY(), node->getScaleX(), node->getScaleY());
    line += buffer;
    // A node failing this test gets neither a box here nor a caption-box below. The word "hidden"
    // is decided separately, by the node's own isVisible.
    if (isEffectivelyVisible(node)) {
        // World space, so a tool can tap the node without knowing its parents.
        const Rect box = worldBoxOf(node);
        line += " box=" + rectText(box);
        // A scroll view or clipping node around it may show it only in part, or not at all.
        const std::optional<Rect> shown = shownPartOf(node);
        // No shown part at all prints "clipped". A box of (0,0,100,50) cut to a width of 60 adds
        // shown=(0,0,60,50), and a box fully in view adds nothing.
        if (!shown) line += " clipped";
        else if (!covers(*shown, box)) line += " shown=" + rectText(*shown);
    }
    if (!node->isVisible()) line += " hidden";
    if (node->getOpacity() != 255) line += " opacity=" + std::to_string(node->getOpacity());
    const std::string content = node->describeContent();
    if (!content.empty()) line += " " + content;
    if (isEffectivelyVisible(node)) {
        if (const std::optional<Rect> letters = captionTextBox(node)) line += " caption-box=" + rectText(*letters);
    }
    const auto actions = node->getActionManager()->actionsOf(node);
    if (!actions.empty()) {
        line += " actions=[";
        for (size_t i = 0; i < actions.size(); ++i) {
            if (i) line += ", ";
            // A tagged action carries its tag after "#", so type Move with tag 3 reads Move#3.
            line += actions[i]->typeName();
            if (actions[i]->getTag() != Action::INVALID_TAG) line += "#" + std::to_string(actions[i]->getTag());
        }
        line += "]";
    }
    const auto timers = node->getScheduler()->timersOf(node);
    if (!timers.empty()) {
        line += " timers=[";
        for (size_t i = 0; i < timers.size(); ++i) {
            if (i) line += ", ";
            std::snprintf(buffer, sizeof buffer, "%s@%g%s", timers[i].key.c_str(), timers[i].interval,
                          timers[i].paused ? " paused" : "");
            line += buffer;
        }
        line += "]";
    }
    // One node a line, whatever its text holds.
    for (size_t at = line.find('\n'); at != std::string::npos; at = line.find('\n', at + 2)) line.replace(at, 1, "\\n");
    return line;
}

std::string Harness::dumpTree(const Node* root) const {
    const Node* start = root ? root : scene();
    if (!start) return {};
    std::string out;
    // The lambda receives itself as self because it cannot name itself in its own body. The
    // written-out void return type is what lets it call itself before a type could be deduced.
    auto visit = [&out](auto&& self, const Node* node, int depth) -> void {
        out.append(static_cast<size_t>(depth) * 2, ' ');
        out += describe(node);
        out += '\n';
        for (const Node* child : node->getChildren()) self(self, child, depth + 1);
    };
    visit(visit, start, 0);
    return out;
}

}  // namespace s2d::testkit
