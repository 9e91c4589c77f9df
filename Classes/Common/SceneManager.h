#pragma once
#include <vector>

#include "s2d/Layer.h"
#include "s2d/Scene.h"

// The display-layer dispatcher. It also forwards the three scene operations the game uses to
// the director. A scene used only as a singleton: never shown, it marks itself running.
class SceneManager : public s2d::Scene {
public:
    static SceneManager* getInstance();

    void pushScene(s2d::Scene* scene);
    void popScene();
    void replaceScene(s2d::Scene* scene);

    // Opens a popup by its number. Stand-in until the dispatcher is built: it keeps the numbers
    // asked for, in order, and opens nothing.
    void pushSceneWithDispalyLayer(int type);
    // Closes a popup: takes its backdrop (the layer's parent, with the layer) off the scene.
    void popLayer(s2d::Layer* layer);
    const std::vector<int>& getRequestedDisplayLayers() const { return requestedLayers_; }
    void clearRequestedDisplayLayers() { requestedLayers_.clear(); }

    std::string getTypeName() const override { return "SceneManager"; }

private:
    SceneManager() = default;
    std::vector<int> requestedLayers_;
};
