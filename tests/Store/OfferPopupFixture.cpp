/*
 * Puts a recording audio engine, an in-process bridge and an empty journal in place around each
 * popup test, then removes them in tear-down. The dispatcher is shared between tests, so set-up
 * notes how many dialogs are already open and tear-down pops back to that number.
 */
#include "Store/OfferPopupFixture.h"

#include "phone/JavaBridge.h"
#include "phone/SdkJournal.h"

void OfferPopupTest::SetUp() {
    StoreTest::SetUp();
    audio = std::make_shared<s2d::RecordingAudioEngine>();
    s2d::AudioEngine::setInstance(audio);
    bridge = std::make_shared<phone::InProcessJavaBridge>();
    phone::setJavaBridge(bridge);
    phone::SdkJournal::getInstance()->clear();
    harness.runScene();
    SceneManager::getInstance()->clearRequestedDisplayLayers();
    openAtStart_ = SceneManager::getInstance()->getOpenDialogCount();
}

void OfferPopupTest::TearDown() {
    SceneManager* dispatcher = SceneManager::getInstance();
    while (dispatcher->getOpenDialogCount() > openAtStart_) {
        // Only a popup of this test's scene: an earlier suite may leave the dispatcher pointing
        // at a popup of a scene already gone.
        s2d::Layer* layer = dispatcher->getCurrentDisplayLayer();
        // The search compares addresses only, so a stale pointer is never followed. The parent is
        // read after this check has passed.
        const bool ours = !harness.findAllIf([layer](s2d::Node* node) { return node == layer; }).empty();
        if (layer == nullptr || !ours || layer->getParent() == nullptr) break;
        dispatcher->popLayer(layer);
    }
    phone::setJavaBridge(nullptr);
    s2d::AudioEngine::setInstance(nullptr);
    StoreTest::TearDown();
}

int OfferPopupTest::effects(const std::string& file) const {
    int count = 0;
    for (const auto& call : audio->calls("playEffect")) count += call.file == file;
    return count;
}

std::vector<std::vector<std::string>> OfferPopupTest::customEvents() const {
    std::vector<std::vector<std::string>> events;
    for (const auto& entry : phone::SdkJournal::getInstance()->entriesOf("DataEye", "event")) events.push_back(entry.args);
    return events;
}
