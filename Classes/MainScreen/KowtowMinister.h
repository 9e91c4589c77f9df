#pragma once
#include <string>

#include "s2d/Animate.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

// The figure of one minister row on the tapping stage. Row 0 is the ruler: he idles, bows when
// the player taps (three tiers by the tap rate) and drums during a battle. Every other minister
// shows once summoned and then bows on its own in an endless loop, now and then interrupted by
// a special animation the stage asks for.
class KowtowMinister : public s2d::Node {
public:
    static KowtowMinister* create(int index);
    bool init(int index);
    ~KowtowMinister() override;
    std::string getTypeName() const override { return "KowtowMinister"; }

    // The ruler's three bows, each played `times` times in a row; ignored while a bow runs.
    void kowtow(int times);
    void quindarCrazy1(int times);
    void quindarCrazy2(int times);
    // Ends a bow: stores the flag and starts the idle that fits the battle and drum state.
    void setIsKowtowing(bool kowtowing);
    bool isKowtowing() const { return kowtowing_; }
    void unlockMinister(bool animated);
    void playSpecialAnimation(const std::string& key);
    void autoKowtow();

    void onReceivedMinisterUnlcoked(s2d::Ref* row);
    void onStartFight(s2d::Ref* object);
    void onExitFight(s2d::Ref* object);

    int getIndex() const { return index_; }
    s2d::Sprite* getFigure() const { return figure_; }

    // A one-shot animate of a registered animation that puts back the frame shown before it
    // (the stage figures' rule); null, logged, for a key the registry lacks.
    static s2d::Animate* createFigureAnimate(const std::string& key);
    // A stage figure's first frame, centred in the holder, which takes its size; null (and
    // nothing added) when the frame is missing.
    static s2d::Sprite* addFigure(s2d::Node* holder, const std::string& firstFrame);

    static constexpr float kUnlockDelay = 0.28f;
    static constexpr float kSpecialRest = 1.0f;
    static constexpr float kLoopPause = 2.0f;
    static constexpr float kLoopPauseSpread = 1.0f;
    static constexpr int kUnlockActionTag = 4201;

private:
    void bow(const char* peaceKey, const char* battleKey, int times);
    // The idle repeated forever: the battle idle (worn drums or not) or the peace idle.
    void startIdle(bool battle);
    bool isRuler() const { return index_ == 0; }

    int index_ = 0;
    s2d::Sprite* figure_ = nullptr;
    bool kowtowing_ = false;
};
