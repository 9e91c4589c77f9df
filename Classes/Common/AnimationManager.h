#pragma once

namespace s2d {
class Animate;
class Animation;
}  // namespace s2d

// Turns sprite frames already in the frame cache into frame animations and keeps them in the
// engine's animation cache under fixed keys; every figure that moves frame by frame fetches its
// animation here by key. Filled once after the last atlas is loaded, emptied when the base
// interface resources are unloaded.
class AnimationManager {
public:
    static AnimationManager* getInstance();

    // Frames "<prefix><n>.png" for n from first to last, `delay` seconds each, played once;
    // registering a key again replaces the earlier animation. Missing frames are skipped with a
    // log line, and a range of no frame at all registers nothing.
    void addAnimationWithSpriteFramesByName(const char* prefix, int first, int last, float delay, const char* key);
    // Null when no animation has that key.
    s2d::Animation* getAnimation(const char* key);
    s2d::Animate* createAnimate(const char* key);

    void addKowtowAnimation();
    void addBattleSoldierAnimation();
    void addUIAnimation();
    void removeKowtowAnimation();
    void removeBattleSoldierAnimation();
    void removeUIAnimation();

private:
    AnimationManager() = default;
};
