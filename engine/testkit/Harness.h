#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "s2d/Event.h"
#include "s2d/Node.h"
#include "s2d/Scene.h"
#include "s2d/Types.h"

namespace s2d::testkit {

// Drives the engine headless: a window of a chosen size, frames of a chosen step, touches and
// keys, and ways to find and describe nodes. One harness at a time; it resets the director when
// made and when destroyed.
class Harness {
public:
    // Frame steps: 10 ms where tests check exact decimal sums, 1/60 s (16 667 us) where a test
    // counts frames.
    static constexpr int64_t kStep10ms = 10000;
    static constexpr int64_t kStep60fps = 16667;

    explicit Harness(const Size& window = Size(640.0f, 960.0f), int64_t frameStepMicros = kStep10ms);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    void setFrameStepMicros(int64_t micros) { stepMicros_ = micros > 0 ? micros : 1; }
    int64_t getFrameStepMicros() const { return stepMicros_; }

    // Runs the scene (a new empty one when null) and one frame, so it has entered.
    Scene* runScene(Scene* scene = nullptr);
    Scene* scene() const;

    void advanceFrames(int frames = 1);
    // Whole frames of the step, then one shorter frame for any remainder.
    void advance(double seconds);
    void advanceMicros(int64_t micros);
    // Game time since the harness was made.
    double now() const;
    int64_t nowMicros() const;

    // Input between frames, in window coordinates.
    void touchDown(const Vec2& location, int id = 0);
    void touchMove(const Vec2& location, int id = 0);
    void touchUp(const Vec2& location, int id = 0);
    void touchCancel(const Vec2& location, int id = 0);
    void tap(const Vec2& location, int id = 0);
    // Down at the first point, one move per later point with `framesPerMove` frames between,
    // up at the last point.
    void drag(const std::vector<Vec2>& path, int framesPerMove = 1, int id = 0);
    void pressKey(EventKeyboard::KeyCode key);
    void pressBack() { pressKey(EventKeyboard::KeyCode::KEY_BACK); }

    // Finding nodes, from the running scene unless a root is given. A name path is names
    // joined by "/"; a tag path is the tags from the root's child down.
    Node* find(const std::string& namePath, Node* root = nullptr) const;
    Node* findByTags(std::initializer_list<int> tags, Node* root = nullptr) const;
    Node* findIf(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
    std::vector<Node*> findAllIf(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
    template <class T>
    T* findFirst(Node* root = nullptr) const {
        return dynamic_cast<T*>(findIf([](Node* n) { return dynamic_cast<T*>(n) != nullptr; }, root));
    }
    template <class T>
    std::vector<T*> findAll(Node* root = nullptr) const {
        std::vector<T*> out;
        for (Node* n : findAllIf([](Node* m) { return dynamic_cast<T*>(m) != nullptr; }, root))
            out.push_back(dynamic_cast<T*>(n));
        return out;
    }

    // One line per node, indented by depth: type, name, tag, z, position, scale, visibility,
    // opacity, what it shows, running actions and timers.
    static std::string describe(const Node* node);
    std::string dumpTree(const Node* root = nullptr) const;

private:
    int64_t stepMicros_;
    int64_t startMicros_ = 0;
};

}  // namespace s2d::testkit
