#pragma once
#include <cstdint>
#include <optional>

#include "Common/GameScale.h"
#include "s2d/Application.h"

// The application object: launch brings up the window, the random seed, the resource loader
// and the loading scene; going to the background saves and pauses, coming back resumes.
class GameApplication : public s2d::Application {
public:
    GameApplication() = default;
    ~GameApplication() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;

    // The launch seed: milliseconds since the epoch, wrapped to 32 bits.
    static uint32_t launchSeed(int64_t epochMilliseconds);
    // A seed used in place of the launch seed, so a run can be replayed.
    void setFixedSeed(uint32_t seed) { fixedSeed_ = seed; }

private:
    std::optional<uint32_t> fixedSeed_;
};
