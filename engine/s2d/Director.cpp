/*
 * Runs the frame loop and the stack of scenes. Scene calls change the stack and note which scene
 * to show next; the switch itself waits for the next frame, after the main-thread queue is
 * drained. That frame then advances the scheduler, draws the running scene, runs the tasks waiting
 * for a draw and empties the autorelease pool.
 */
#include "s2d/Director.h"

#include "s2d/ActionManager.h"
#include "s2d/Assert.h"
#include "s2d/EventDispatcher.h"
#include "s2d/GLView.h"
#include "s2d/MainThreadQueue.h"
#include "s2d/Renderer.h"
#include "s2d/Scene.h"
#include "s2d/Scheduler.h"

namespace s2d {

Director* Director::getInstance() {
    // Never destroyed: nodes held by static singletons reach it from their destructors.
    static Director* instance = new Director();
    return instance;
}

Director::Director() {
    scheduler_ = new Scheduler();
    actionManager_ = new ActionManager();
    // Actions advance through this registration: each scheduler tick reaches the action manager at
    // system priority.
    scheduler_->scheduleUpdate(actionManager_, Scheduler::PRIORITY_SYSTEM, false);
    eventDispatcher_ = new EventDispatcher();
    renderer_ = std::make_shared<HeadlessRenderer>();
}

void Director::setRenderer(std::shared_ptr<Renderer> renderer) {
    renderer_ = renderer ? std::move(renderer) : std::make_shared<HeadlessRenderer>();
}

void Director::runWithScene(Scene* scene) {
    if (!S2D_ASSERT(scene != nullptr)) return;
    if (!stack_.empty()) {
        replaceScene(scene);
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!S2D_ASSERT(scene != nullptr)) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    stack_.replace(stack_.size() - 1, scene);
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!S2D_ASSERT(scene != nullptr)) return;
    stack_.pushBack(scene);
    // Overwrites an earlier request: after two pushes in one frame only the second scene is
    // entered, and the first waits covered in the stack.
    nextScene_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.popBack();
    if (stack_.empty()) {
        nextScene_ = nullptr;
        end();
        return;
    }
    nextScene_ = stack_.back();
}

void Director::popToRootScene() {
    while (stack_.size() > 1) stack_.popBack();
    if (!stack_.empty()) nextScene_ = stack_.back();
}

void Director::applySceneSwitch() {
    if (!nextScene_) return;
    RefPtr<Scene> next(nextScene_);
    nextScene_ = nullptr;
    // A push and a pop within one frame lead back to the running scene, which then sees no exit or
    // enter.
    if (next.get() == running_.get()) return;
    RefPtr<Scene> old = running_;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        // A covered scene stays as it is; a replaced or popped one is cleaned up and let go.
        if (!stack_.contains(old.get())) old->cleanup();
    }
    // Set before the enter hooks, so running_ is already the new scene while they run.
    running_ = next;
    next->onEnter();
    next->onEnterTransitionDidFinish();
}

void Director::setOpenGLView(GLView* view) {
    view_.reset(view);
    if (view) winSize_ = view->getDesignResolutionSize();
}

void Director::setAnimationInterval(float seconds) {
    if (seconds > 0.0f) animationInterval_ = seconds;
}

void Director::mainLoop() { mainLoopMicros(secondsToMicros(animationInterval_)); }

void Director::mainLoop(float dt) { mainLoopMicros(secondsToMicros(dt)); }

void Director::mainLoopMicros(int64_t micros) {
    if (ended_) return;
    MainThreadQueue::getInstance()->drain();
    // Drained tasks may have changed these flags, so ended_ is tested again. With animation off
    // the frame is skipped, but the queue and the autorelease pool are still served.
    if (!animating_ || ended_) {
        AutoreleasePool::getInstance()->clear();
        return;
    }
    applySceneSwitch();
    totalMicros_ += micros;
    ++totalFrames_;
    deltaTime_ = microsToSeconds(micros);
    scheduler_->tick(micros);
    // The renderer is held for the frame: a capture answered below may install another.
    if (running_) {
        const std::shared_ptr<Renderer> renderer = renderer_;
        renderer->render(running_.get());
    }
    // Swapped out first, so a task that queues another adds to afterDraw_ without disturbing this
    // loop, and the new one waits for the next draw.
    afterDrawRunning_.swap(afterDraw_);
    for (auto& task : afterDrawRunning_) task();
    afterDrawRunning_.clear();
    AutoreleasePool::getInstance()->clear();
}

void Director::runAfterNextDraw(std::function<void()> task) {
    if (task) afterDraw_.push_back(std::move(task));
}

void Director::reset() {
    nextScene_ = nullptr;
    // The local reference keeps the scene alive once running_ is cleared, so its exit hooks and
    // cleanup can still run.
    if (RefPtr<Scene> old = running_) {
        running_.reset();
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        old->cleanup();
    }
    while (!stack_.empty()) {
        Scene* covered = stack_.back();
        // Comes before the pop, which may release the last reference to the scene.
        covered->cleanup();
        stack_.popBack();
    }
    afterDraw_.clear();
    AutoreleasePool::getInstance()->clear();
    totalMicros_ = 0;
    totalFrames_ = 0;
    deltaTime_ = 0.0f;
    animationInterval_ = 1.0f / 60.0f;
    animating_ = true;
    ended_ = false;
    renderer_ = std::make_shared<HeadlessRenderer>();
}

}  // namespace s2d
