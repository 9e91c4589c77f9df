#pragma once

// Told by the flying bonus creature when a flight begins and when it left the stage uncaught.
class KowtowFlyDelegate {
public:
    virtual void onEnterDynasty() = 0;
    virtual void onExitDynasty() = 0;
};
