/*
 * Prepares and clears the scene for the popup tests and lets them look at what is open. A popup is
 * found by its place in the tree: a ShieldingLayer directly under the scene, with the popup as its
 * child. Set-up extends the stage fixture, and tear-down closes leftover popups before handing
 * over to it.
 */
#include "MainScreen/CourtDialogFixture.h"

#include <map>

#include "Common/AtlasFrameSizes.h"
#include "Common/ShieldingLayer.h"
#include "Data/GameDatabase.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsDiamond.h"
#include "s2d/Layer.h"
#include "s2d/Scene.h"

void CourtDialogTest::SetUp() {
    StageTest::SetUp();
    // The layouts' own picture sizes, so buttons sit apart as they do in the game.
    static const std::map<std::string, s2d::Size> kSizes = atlasFrameSizes();
    // The old frames must go first: with a plain assignment the new object would be built before
    // the old one's destructor ran.
    frames_.reset();
    frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(kSizes);
    harness_->runScene();
}

void CourtDialogTest::TearDown() {
    // The limit ends the loop even if a pop leaves the same layer on top.
    for (int guard = 0; guard < 10; ++guard) {
        s2d::Layer* top = SceneManager::getInstance()->getCurrentDisplayLayer();
        // A layer without a parent is no longer on the scene, so nothing is left to close.
        if (top == nullptr || top->getParent() == nullptr) break;
        SceneManager::getInstance()->popLayer(top);
    }
    harness_->advanceFrames(2);
    StageTest::TearDown();
}

void CourtDialogTest::tapNode(const s2d::Node* node) { harness_->tap(worldOf(node)); }

std::vector<std::string> CourtDialogTest::openPopups() const {
    std::vector<std::string> names;
    for (s2d::Node* child : harness_->scene()->getChildren()) {
        if (dynamic_cast<ShieldingLayer*>(child) == nullptr) continue;
        // Each backdrop holds its dim colour and its popup.
        for (s2d::Node* popup : child->getChildren()) {
            if (dynamic_cast<s2d::LayerColor*>(popup) == nullptr) names.push_back(popup->getTypeName());
        }
    }
    return names;
}

bool CourtDialogTest::isOpen(const s2d::Layer* layer) const {
    for (s2d::Node* child : harness_->scene()->getChildren()) {
        if (dynamic_cast<ShieldingLayer*>(child) == nullptr) continue;
        for (s2d::Node* popup : child->getChildren()) {
            // Compares addresses only, so a null layer simply counts as not open.
            if (popup == layer) return true;
        }
    }
    return false;
}

void CourtDialogTest::setCoins(long long coins) { AssetsCoin::getInstance()->setCurrentCoinNumber(BigInteger(coins)); }

void CourtDialogTest::setDiamonds(long long diamonds) {
    AssetsDiamond::getInstance()->setCurrentDiamondNumber(BigInteger(diamonds));
}

std::string CourtDialogTest::stored(const std::string& key) {
    return GameDatabase::getInstance()->getValueForKeyFromGameA(key.c_str(), "<none>");
}
