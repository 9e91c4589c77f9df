/*
 * Drives the audio manager against a recording engine and checks the journal of calls that the
 * engine keeps. The fixture installs the engine and drops the manager before a test, so the next
 * getInstance() builds a manager that talks to this engine. The on/off switches come from the
 * archive, which the tests fill with raw values before the manager is created. Tests then ask for
 * music or effects and compare engine state, call counts or the exact order of operations.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/AudioManager.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/AudioEngine.h"

namespace {

using s2d::AudioCall;
using s2d::RecordingAudioEngine;

class AudioManagerTest : public ArchiveTest {
protected:
    // The engine goes in before the old manager is dropped, so a manager created during the test
    // starts out with the recording engine and an empty track state.
    void SetUp() override {
        ArchiveTest::SetUp();
        s2d::AudioEngine::setInstance(engine_);
        AudioManager::destroyInstance();
    }
    // Runs in the reverse order of SetUp: the manager goes while the engine is still installed,
    // and the archive is torn down last.
    void TearDown() override {
        AudioManager::destroyInstance();
        s2d::AudioEngine::setInstance(nullptr);
        ArchiveTest::TearDown();
    }

    // Flattens the journal to one string per call, "operation file", or the bare operation when
    // the call names no file, so a whole sequence can be compared at once.
    std::vector<std::string> operations() const {
        std::vector<std::string> out;
        for (const AudioCall& c : engine_->journal()) out.push_back(c.operation + (c.file.empty() ? "" : " " + c.file));
        return out;
    }

    std::shared_ptr<RecordingAudioEngine> engine_ = std::make_shared<RecordingAudioEngine>();
};

// The volumes are set when the manager is created, so each round stores the switches, restarts and
// then forces a new instance. A switch of "0" must give volume 0 and "1" full volume, separately
// for music and effects.
TEST_F(AudioManagerTest, ArchiveSwitchesBecomeVolumesAtCreation) {
    struct Case {
        const char* music;
        const char* effect;
        float musicVolume;
        float effectsVolume;
    };
    for (const Case& c : {Case{"0", "1", 0.0f, 1.0f}, Case{"1", "0", 1.0f, 0.0f}}) {
        storeRaw("KEnableMusic", c.music);
        storeRaw("KEnableEffect", c.effect);
        restart();
        AudioManager::destroyInstance();
        AudioManager::getInstance();
        EXPECT_EQ(engine_->getBackgroundMusicVolume(), c.musicVolume) << c.music;
        EXPECT_EQ(engine_->getEffectsVolume(), c.effectsVolume) << c.effect;
    }
}

TEST_F(AudioManagerTest, MusicSwitchedOffStillPlaysAtVolumeZero) {
    storeRaw("KEnableMusic", "0");
    restart();
    AudioManager::getInstance()->playCommonBackgroundMusic();
    EXPECT_EQ(engine_->currentMusic(), "bgm_common.mp3");
    EXPECT_TRUE(engine_->isBackgroundMusicPlaying());
    EXPECT_EQ(engine_->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioManagerTest, SameTrackTwiceIsNotRestartedAndSwitchingStopsThenPlaysLooped) {
    AudioManager* audio = AudioManager::getInstance();
    // Drops the calls made while the manager was created, so that the sequence compared at the end
    // holds track changes alone.
    engine_->clearJournal();
    audio->playCommonBackgroundMusic();
    audio->playCommonBackgroundMusic();
    EXPECT_EQ(engine_->musicStarts("bgm_common.mp3"), 1);
    EXPECT_TRUE(engine_->isMusicLooping());
    EXPECT_EQ(audio->getMusicState(), AudioManager::kMusicCommon);

    audio->playBattleBackgroundMusic();
    EXPECT_EQ(engine_->currentMusic(), "bgm_battle.mp3");
    EXPECT_TRUE(engine_->isMusicLooping());
    audio->playCommonBackgroundMusic();
    // One start from the first pair of calls, where the repeat is ignored, and one from the switch
    // back after the battle track.
    EXPECT_EQ(engine_->musicStarts("bgm_common.mp3"), 2) << "switching back restarts the common track";
    EXPECT_EQ(operations(), (std::vector<std::string>{"stopBackgroundMusic", "playBackgroundMusic bgm_common.mp3",
                                                      "stopBackgroundMusic", "playBackgroundMusic bgm_battle.mp3",
                                                      "stopBackgroundMusic", "playBackgroundMusic bgm_common.mp3"}));
}

TEST_F(AudioManagerTest, TypingEffectPlaysLoopedAtUnitPitchAndGainAndStopsById) {
    AudioManager* audio = AudioManager::getInstance();
    const unsigned int id = audio->playGameEffect(eEffect_Talk, true);
    const std::vector<AudioCall> plays = engine_->calls("playEffect");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].file, "se_talk.mp3");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].value, 1.0f);
    EXPECT_EQ(plays[0].pan, 0.0f);
    EXPECT_EQ(plays[0].gain, 1.0f);
    EXPECT_EQ(engine_->effectState(id), RecordingAudioEngine::EffectState::Playing);
    audio->stopEffect(id);
    EXPECT_EQ(engine_->effectState(id), RecordingAudioEngine::EffectState::Stopped);
}

TEST_F(AudioManagerTest, TypeOutsideTheTablePlaysNothing) {
    AudioManager* audio = AudioManager::getInstance();
    // The table has 22 effects, so 21 is the last index and 22 the first one past it. Id 0 reports
    // that nothing was played.
    EXPECT_EQ(audio->playGameEffect(static_cast<eEFFECT_TYPE>(22), false), 0u);
    EXPECT_EQ(audio->playGameEffect(static_cast<eEFFECT_TYPE>(-1), false), 0u);
    EXPECT_TRUE(engine_->calls("playEffect").empty());
}

TEST_F(AudioManagerTest, PreparingLoadsEveryEffectInTableOrderAndEachTrackOnce) {
    AudioManager* audio = AudioManager::getInstance();
    audio->prepareGameEffect();
    audio->prepareCommonBackgroundMusic();
    // The repeated call must not preload again: the journal ends with two music preloads, not
    // three.
    audio->prepareCommonBackgroundMusic();
    audio->prepareBattleBackgroundMusic();
    const std::vector<AudioCall> effects = engine_->calls("preloadEffect");
    ASSERT_EQ(effects.size(), 22u);
    EXPECT_EQ(effects.front().file, "se_arrow.mp3");
    EXPECT_EQ(effects[13].file, "se_talk.mp3");
    EXPECT_EQ(effects.back().file, "vocal_machao.mp3");
    const std::vector<AudioCall> music = engine_->calls("preloadBackgroundMusic");
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].file, "bgm_common.mp3");
    EXPECT_EQ(music[1].file, "bgm_battle.mp3");
}

}  // namespace
