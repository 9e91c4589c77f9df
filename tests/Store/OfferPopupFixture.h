#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Common/SceneManager.h"
#include "Store/StoreFixture.h"
#include "phone/InProcessJavaBridge.h"
#include "s2d/AudioEngine.h"
#include "testkit/Harness.h"

// The store's data on a running scene, with recorded audio and analytics, for the popups that
// open through the dispatcher.
class OfferPopupTest : public StoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    template <class T>
    T* top() const {
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    int effects(const std::string& file) const;
    int taps() const { return effects("se_button_tap.mp3"); }
    int levelUps() const { return effects("se_levelup.mp3"); }
    // The analytics custom events reported since the test began, as (event, label).
    std::vector<std::vector<std::string>> customEvents() const;
    // Popups this test opened and left open (the dispatcher outlives the tests).
    int openCount() const { return SceneManager::getInstance()->getOpenDialogCount() - openAtStart_; }

    s2d::testkit::Harness harness{s2d::Size(512, 768)};
    std::shared_ptr<s2d::RecordingAudioEngine> audio;
    std::shared_ptr<phone::InProcessJavaBridge> bridge;
    int openAtStart_ = 0;
};
