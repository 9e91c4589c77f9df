/*
 * Exercises an audio engine that keeps a record of its calls: effects addressed by id, the single
 * music track, and the swap of the process-wide instance. The first two tests each build a local
 * engine, so no state passes between them. The last one changes the shared instance and ends by
 * handing it null, which leaves a default recording engine in place.
 */
#include <gtest/gtest.h>

#include "s2d/AudioEngine.h"

namespace {

using namespace s2d;
using State = RecordingAudioEngine::EffectState;

TEST(RecordingAudioEngineTest, EffectIdsAddressTheirOwnEffectAndAllOperationsFollow) {
    RecordingAudioEngine audio;
    const unsigned talk = audio.playEffect("se_talk.mp3", true);
    const unsigned tap = audio.playEffect("se_button_tap.mp3", false, 1.0f, 0.0f, 1.0f);
    EXPECT_NE(talk, 0u);
    EXPECT_NE(talk, tap);
    audio.stopEffect(talk);
    EXPECT_EQ(audio.effectState(talk), State::Stopped);
    EXPECT_EQ(audio.effectState(tap), State::Playing);
    audio.pauseAllEffects();
    EXPECT_EQ(audio.effectState(tap), State::Paused);
    EXPECT_EQ(audio.effectState(talk), State::Stopped);  // a stopped effect is not resumed
    audio.resumeAllEffects();
    // Resuming brings back tap alone: it was Paused, while talk had been Stopped before the pause
    // and keeps that state.
    EXPECT_EQ(audio.activeEffects(), std::vector<unsigned>{tap});
    audio.stopAllEffects();
    EXPECT_TRUE(audio.activeEffects().empty());
    // The call record outlives the effects: both plays are still listed, in call order, after
    // everything has stopped.
    const auto plays = audio.calls("playEffect");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_TRUE(plays[0].loop);
    EXPECT_EQ(plays[0].file, "se_talk.mp3");
    EXPECT_EQ(plays[0].id, talk);
}

TEST(RecordingAudioEngineTest, MusicKeepsItsTrackThroughPauseAndStopsClean) {
    RecordingAudioEngine audio;
    audio.setBackgroundMusicVolume(0.0f);
    audio.playBackgroundMusic("bgm_common.mp3", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());  // at volume 0 the track still plays
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.isMusicPaused());
    audio.resumeBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.currentMusic(), "bgm_common.mp3");
    // Preloading another track must not depend on the current one: the stop below clears the
    // current track but leaves the preloaded mark.
    audio.preloadBackgroundMusic("bgm_battle.mp3");
    audio.stopBackgroundMusic();
    EXPECT_TRUE(audio.currentMusic().empty());
    EXPECT_TRUE(audio.isMusicPreloaded("bgm_battle.mp3"));
    audio.playBackgroundMusic("bgm_common.mp3", true);
    // Starts are counted per file and a resume is not a start, so two plays and one resume give 2.
    EXPECT_EQ(audio.musicStarts("bgm_common.mp3"), 2);
}

TEST(RecordingAudioEngineTest, InstanceCanBeReplacedAndRestored) {
    auto mine = std::make_shared<RecordingAudioEngine>();
    AudioEngine::setInstance(mine);
    EXPECT_EQ(AudioEngine::getInstance(), mine.get());
    // Null means back to a default engine, not no engine. Since mine is still held here, its
    // address cannot be reused, which makes the inequality below meaningful.
    AudioEngine::setInstance(nullptr);
    EXPECT_NE(AudioEngine::getInstance(), mine.get());
    EXPECT_NE(dynamic_cast<RecordingAudioEngine*>(AudioEngine::getInstance()), nullptr);
}

}  // namespace
