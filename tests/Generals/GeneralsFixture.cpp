/*
 * Sets up and tears down what the general and army screen tests share: copied database files, a
 * 512 by 768 harness with placeholder pictures, and a running scene. The order matters on both
 * sides: harness and pictures exist before the base class is set up and the scene runs, and
 * popups, pictures, harness and pooled objects go before the base class takes down the rest.
 * TagRecorder sits beside this and listens to one notification for as long as it lives.
 */
#include "Generals/GeneralsFixture.h"

#include <filesystem>
#include <map>

#include "Common/AtlasFrameSizes.h"
#include "Common/SceneManager.h"
#include "Common/ShieldingLayer.h"
#include "Data/GameDatabase.h"
#include "s2d/Director.h"
#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"

void GeneralsTest::SetUpTestSuite() {
    files_ = std::make_unique<DatabaseFixture>();
    // Runs once per suite, before the first test. Overwriting lets the copy succeed when a
    // database of that name already lies in the package directory.
    for (const char* name : {GameDatabase::kGamePlayFileName, GameDatabase::kArchiveFileName}) {
        std::filesystem::copy_file(std::filesystem::path(QUINDAR_GAMEDATA_DIR) / name, files_->packageDir() / name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}


void GeneralsTest::SetUp() {
    harness_ = std::make_unique<s2d::testkit::Harness>(s2d::Size(512, 768));
    // Static, so the sizes are collected on the first test's SetUp and reused by later ones.
    static const std::map<std::string, s2d::Size> kSizes = atlasFrameSizes();
    frames_ = std::make_unique<s2d::testkit::ScopedPlaceholderFrames>(kSizes);
    EconomyTest::SetUp();
    harness_->runScene();
    // Comes last, so popups asked for during set-up do not show up in a test's requested().
    clearRequested();
}

void GeneralsTest::TearDown() {
    // Popups a test left open are closed one by one, each being the last child of a shield.
    // Without a shield there is nothing to pop, and the break keeps the loop from running forever.
    while (SceneManager::getInstance()->getOpenDialogCount() > 0) {
        std::vector<ShieldingLayer*> shields = harness_->findAll<ShieldingLayer>();
        if (shields.empty()) break;
        SceneManager::getInstance()->popLayer(dynamic_cast<s2d::Layer*>(shields.front()->getChildren().back()));
    }
    frames_.reset();
    harness_.reset();
    // The screens go while the singletons they leave lists of still stand.
    s2d::AutoreleasePool::getInstance()->clear();
    EconomyTest::TearDown();
}

void GeneralsTest::show(s2d::Node* node) {
    harness_->scene()->addChild(node);
    harness_->advanceFrames(1);
}

std::vector<int> GeneralsTest::requested() const { return SceneManager::getInstance()->getRequestedDisplayLayers(); }

void GeneralsTest::clearRequested() const { SceneManager::getInstance()->clearRequestedDisplayLayers(); }

TagRecorder::TagRecorder(std::string name) : name_(std::move(name)) {
    // The callback captures this, so the destructor has to remove the observer under the same
    // target and name; a later post would otherwise reach a dead object.
    s2d::NotificationCenter::getInstance()->addObserver(
        this,
        [this](s2d::Ref* object) {
            auto* node = dynamic_cast<s2d::Node*>(object);
            // A post without an object, or with one that is not a node, is recorded as -1, so it
            // still adds to count().
            tags_.push_back(node != nullptr ? node->getTag() : -1);
        },
        name_);
}

TagRecorder::~TagRecorder() { s2d::NotificationCenter::getInstance()->removeObserver(this, name_); }
