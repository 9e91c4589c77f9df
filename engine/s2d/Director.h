#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "s2d/Ref.h"
#include "s2d/Types.h"
#include "s2d/Vector.h"

namespace s2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

// The scene controller and the frame loop. Game time flows only from mainLoop: each frame, in
// this order, (1) runs the tasks queued for the main thread, (2) applies a pending scene switch,
// (3) ticks the scheduler (the action manager first, then per-frame updates by priority, then
// timers), (4) draws and answers what waits for a drawn frame, (5) drains the release pool.
// Scene switches asked for during a frame or between frames take effect at the next frame.
class Director {
public:
    static Director* getInstance();

    // Scenes. Pushing keeps the covered scene (retained, its onExit run); popping shows it again
    // (its onEnter run again). Popping the last scene ends the program.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    Scene* getRunningScene() const { return running_.get(); }
    size_t getSceneCount() const { return stack_.size(); }
    bool isSceneSwitchPending() const { return nextScene_ != nullptr; }

    // The window.
    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return view_.get(); }
    const Size& getWinSize() const { return winSize_; }
    void setWinSize(const Size& size) { winSize_ = size; }
    Size getVisibleSize() const { return winSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    // The frame loop.
    void setAnimationInterval(float seconds);
    float getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool show) { displayStats_ = show; }
    bool isDisplayStats() const { return displayStats_; }
    // While stopped, frames only run the main-thread tasks and drain the pool: no time passes.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // Ends the program: no frame runs after it (the host leaves its loop; tests read the flag).
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    // One frame of the animation interval (rounded to whole microseconds), of dt seconds, or of
    // exactly `micros`.
    void mainLoop();
    void mainLoop(float dt);
    void mainLoopMicros(int64_t micros);
    int64_t getTotalMicros() const { return totalMicros_; }
    double getTotalTime() const { return static_cast<double>(totalMicros_) / 1e6; }
    uint64_t getTotalFrames() const { return totalFrames_; }
    float getDeltaTime() const { return deltaTime_; }

    Scheduler* getScheduler() const { return scheduler_; }
    ActionManager* getActionManager() const { return actionManager_; }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }

    // What draws the running scene in step 4 (headless by default: nothing is drawn). A reset
    // puts the headless renderer back.
    void setRenderer(std::shared_ptr<Renderer> renderer);
    Renderer* getRenderer() const { return renderer_.get(); }

    // Called once, after the next frame is drawn (screen captures wait for it).
    void runAfterNextDraw(std::function<void()> task);
    // Whether something waits for the next drawn frame (a renderer that draws only some frames
    // draws that one).
    bool isWaitingForDraw() const { return !afterDraw_.empty(); }

    // Back to a fresh start for the next test: the scenes leave and are released, the clock and
    // frame count restart, the loop runs and the program is no longer ended.
    void reset();

private:
    Director();
    void applySceneSwitch();

    Vector<Scene*> stack_;
    RefPtr<Scene> running_;
    Scene* nextScene_ = nullptr;
    RefPtr<GLView> view_;
    Size winSize_{512.0f, 768.0f};
    float animationInterval_ = 1.0f / 60.0f;
    bool displayStats_ = false;
    bool animating_ = true;
    bool ended_ = false;
    int64_t totalMicros_ = 0;
    uint64_t totalFrames_ = 0;
    float deltaTime_ = 0.0f;
    Scheduler* scheduler_ = nullptr;
    ActionManager* actionManager_ = nullptr;
    EventDispatcher* eventDispatcher_ = nullptr;
    std::shared_ptr<Renderer> renderer_;
    std::vector<std::function<void()>> afterDraw_;
    std::vector<std::function<void()>> afterDrawRunning_;
};

}  // namespace s2d
