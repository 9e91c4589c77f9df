#pragma once
#include <string>

#include "MainScreen/KowtowFlyDelegate.h"
#include "s2d/Event.h"
#include "s2d/EventListener.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"
#include "s2d/Touch.h"

// The bonus creature that crosses the tapping stage every 180 s once the tutorial is over: a
// butterfly at court steps 1 and 2, a buzzing fly from step 3. Caught, it falls off the stage and
// the gift-bag popup opens. At rest the creature waits just left of the node's origin.
class KowtowFly : public s2d::Node {
public:
    static KowtowFly* create(const s2d::Size& flightArea, KowtowFlyDelegate* delegate);
    bool init(const s2d::Size& flightArea, KowtowFlyDelegate* delegate);
    std::string getTypeName() const override { return "KowtowFly"; }
    void onEnter() override;
    void onExit() override;

    void setDelegate(KowtowFlyDelegate* delegate) { delegate_ = delegate; }
    void prepareEnterDynasty();
    void enterDynasty();
    void exitDynasty();
    bool toggleBox(s2d::Touch* touch, s2d::Event* event);
    void openBox();
    void showGiftBag();

    s2d::Sprite* getCreature() const { return creature_; }
    bool isCaught() const { return caught_; }
    int getFlightSoundId() const { return soundId_; }

    static constexpr float kWait = 180.0f;
    static constexpr float kFlight = 15.0f;
    static constexpr float kStepIn = 0.1f;
    static constexpr float kLeave = 0.5f;
    static constexpr float kFallDelay = 0.5f;
    static constexpr float kFall = 0.8f;
    static constexpr int kFirstFlyingStep = 3;
    static constexpr int kTutorialOverCount = 26;

private:
    void stopFlightSound();

    s2d::Sprite* creature_ = nullptr;
    s2d::Size flightArea_;
    KowtowFlyDelegate* delegate_ = nullptr;
    int soundId_ = -1;
    bool started_ = false;
    bool caught_ = false;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
};
