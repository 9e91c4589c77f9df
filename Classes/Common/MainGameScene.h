#pragma once
#include "s2d/Scene.h"

// The base scene for the rest of the run; its only child is the main screen. Destroying it
// releases what the resource loader loaded.
class MainGameScene : public s2d::Scene {
public:
    static MainGameScene* create();
    bool init() override;
    ~MainGameScene() override;
    std::string getTypeName() const override { return "MainGameScene"; }
};
