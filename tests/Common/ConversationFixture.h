#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/DatabaseFixture.h"
#include "s2d/Types.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

class GameArchiveManager;

// Conversations over a small game data whose dialogue table holds two dialogues:
//   0: "刘备" "a b c" (face_liu), "曹操" "ab " emphasised (face_cao), "孙权" "x" (face_sun);
//   1: "刘备" "one" (face_liu).
// The package is written once per suite; each test gets a fresh archive, a recording audio
// engine, placeholder pictures (speech-box background kBoxSize) and a running 640 x 960 scene.
class ConversationTest : public ::testing::Test {
protected:
    static constexpr float kBoxWidth = 600.0f;
    static constexpr float kBoxHeight = 160.0f;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Fills the catalogue from the package; without it the catalogue holds no dialogue.
    void loadCatalogue();
    static void resetSingletons();

    static std::unique_ptr<DatabaseFixture> files_;
    std::unique_ptr<s2d::testkit::ScopedRecordingAudio> audio_;
    std::unique_ptr<s2d::testkit::Harness> h_;
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
    GameArchiveManager* archive_ = nullptr;
};
