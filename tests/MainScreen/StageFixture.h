#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Data/DatabaseFixture.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Log.h"
#include "s2d/Random.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

class KowtowStage;
class MainGameLayer;

// The tapping stage on the packaged game data and a fresh archive: placeholder pictures, the
// stage's animations registered, recorded audio, 10 ms frames on a 512 x 768 window, and every
// random draw answered from a script (0 once the script runs out). `buildStage` sets the
// tutorial counter, then builds the main screen, which places the stage.
class StageTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static void resetSingletons();

    void buildStage(int tutorialCount);
    // A touch at a point of the stage's own space, through the engine's input.
    void tapStage(const s2d::Vec2& stagePoint);
    void tapStageCentre();
    // The stage's touch handler alone, as the dispatcher would call it: whether it claims.
    bool touchClaimed(const s2d::Vec2& stagePoint);
    s2d::Vec2 stageCentre() const;
    s2d::Vec2 worldOf(const s2d::Node* node) const;
    // A running battle, started as the line-up screen starts one.
    void startFight();
    void endFight();
    int coinsOnStage() const;
    int effectPlays(const std::string& file) const;
    BigInteger coins() const;
    std::string rulerFrame() const;

    static std::unique_ptr<DatabaseFixture> files_;
    std::unique_ptr<s2d::ScopedLogCapture> log_;
    std::unique_ptr<s2d::testkit::Harness> harness_;
    std::unique_ptr<s2d::testkit::ScopedPlaceholderFrames> frames_;
    std::unique_ptr<s2d::testkit::ScopedRecordingAudio> audio_;
    std::shared_ptr<s2d::ScriptedRandomSource> draws_;
    std::unique_ptr<s2d::ScopedRandomSource> random_;
    MainGameLayer* screen_ = nullptr;
    KowtowStage* stage_ = nullptr;
};
