#pragma once
#include "Common/BaseResourceLoadingListener.h"
#include "s2d/Layer.h"

namespace s2d {
class ProgressTimer;
class Sprite;
}  // namespace s2d

// The loading screen: the ruler's picture and a progress bar. The first six progress reports
// run the game's start-up steps, one each; at 100 % it waits 0.3 s and enters the main scene.
class LoadingLayer : public s2d::Layer, public BaseResourceLoadingListener {
public:
    static constexpr int kStartupStepCount = 6;
    static constexpr float kBarDuration = 0.3f;
    static constexpr float kEnterDelay = 0.3f;

    static LoadingLayer* create();
    bool init() override;
    ~LoadingLayer() override;

    void onBaseResourceLoadingPercent(float fraction) override;
    void enterGame();

    // Every start-up step has run (the archive is open, the managers are loaded, the clock runs).
    static bool isStartupFinished();
    // Back to before the start-up, for tests that start the game again in one process.
    static void forgetStartup();

    std::string getTypeName() const override { return "LoadingLayer"; }

private:
    void initLayout();
    void runStartupStep(int step);

    s2d::ProgressTimer* progressBar_ = nullptr;
    s2d::Sprite* rulerSprite_ = nullptr;
    int startupStep_ = 0;
};
