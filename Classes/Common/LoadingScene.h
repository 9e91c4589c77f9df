#pragma once
#include "Common/GameScale.h"
#include "s2d/Scene.h"

// The first scene: building it reads the packed resource file and fixes the image scale; its
// only layer is the loading screen. Leaving it sends the clock's foreground step, so the
// server-time request goes out at every cold start.
class LoadingScene : public s2d::Scene {
public:
    static LoadingScene* create();
    bool init() override;
    void onExit() override;
    std::string getTypeName() const override { return "LoadingScene"; }

    LoadingScene();
};
