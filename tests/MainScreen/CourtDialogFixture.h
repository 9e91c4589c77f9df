#pragma once
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "MainScreen/StageFixture.h"

namespace s2d {
class Layer;
class Node;
}  // namespace s2d

// The court's popups opened through the dispatcher over an empty running scene, on the packaged
// game data and a fresh archive.
class CourtDialogTest : public StageTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens a popup and lets its pop-in finish; the dispatcher's current layer as T.
    template <class T>
    T* open(SMDisplayLayerType type) {
        SceneManager::getInstance()->pushSceneWithDispalyLayer(type);
        harness_->advance(0.5);
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    void tapNode(const s2d::Node* node);
    // The type names of the open popups, bottom first.
    std::vector<std::string> openPopups() const;
    bool isOpen(const s2d::Layer* layer) const;
    // The popups asked of the dispatcher since the test began.
    std::vector<int> requested() const { return SceneManager::getInstance()->getRequestedDisplayLayers(); }
    // Raw archive text of a key, "<none>" when never written.
    static std::string stored(const std::string& key);
    void setCoins(long long coins);
    void setDiamonds(long long diamonds);
};
