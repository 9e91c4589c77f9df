/*
 * Runs the typewriter sprite against simulated time and a recording audio engine. A started text
 * adds one character per interval, and one interval after the last character the delegate is told
 * and the talk sound stops. The fixture swaps the audio engine in before the AudioManager is made
 * again and takes everything down in reverse, since the sprite reaches the sound through both.
 * Restarting, fast-forwarding and destroying the sprite halfway are checked against that same
 * timeline.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/AudioManager.h"
#include "Common/PrintWordSprite.h"
#include "GameArchiveManager/ArchiveFixture.h"
#include "s2d/AudioEngine.h"
#include "s2d/Scene.h"
#include "testkit/Harness.h"

namespace {

using s2d::RecordingAudioEngine;
using s2d::testkit::Harness;

// Notes the simulated time of each call and whether the sprite still counted as typing during it,
// which shows the order of the call and the end of typing.
class Recorder : public PrintWordSpriteProtocol {
public:
    explicit Recorder(Harness& h) : h_(h) {}
    void onEndPrintWord(PrintWordSprite* sprite) override {
        endedAt.push_back(h_.now());
        typingDuringCall = sprite->isTyping();
    }
    std::vector<double> endedAt;
    bool typingDuringCall = false;

private:
    Harness& h_;
};

class PrintWordSpriteTest : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        // The engine is set first, and the old AudioManager is then dropped so that the next one
        // works with the recording engine.
        s2d::AudioEngine::setInstance(engine_);
        AudioManager::destroyInstance();
        h_ = std::make_unique<Harness>();
        h_->runScene();
        sprite_ = PrintWordSprite::create(s2d::Size(300, 100), s2d::Color3B(10, 20, 30));
        h_->scene()->addChild(sprite_);
        h_->advanceFrames(1);  // only the scene holds it now
    }
    void TearDown() override {
        // The harness goes first because destroying a sprite that is still typing stops its sound,
        // which needs the audio objects alive.
        h_.reset();
        AudioManager::destroyInstance();
        s2d::AudioEngine::setInstance(nullptr);
        ArchiveTest::TearDown();
    }
    std::string text() const { return sprite_->getLabel()->getString(); }
    // Counts the effects started since SetUp, which shows whether typing started the talk sound
    // more than once.
    size_t talkPlays() const { return engine_->calls("playEffect").size(); }

    std::shared_ptr<RecordingAudioEngine> engine_ = std::make_shared<RecordingAudioEngine>();
    std::unique_ptr<Harness> h_;
    PrintWordSprite* sprite_ = nullptr;
};

TEST_F(PrintWordSpriteTest, LabelIsASystemFontBoxInTheStoredColour) {
    s2d::Label* label = sprite_->getLabel();
    EXPECT_EQ(sprite_->getContentSize(), s2d::Size(300, 100));
    EXPECT_EQ(label->getParent(), sprite_);
    EXPECT_FALSE(label->isBitmapFont());
    EXPECT_EQ(label->getSystemFontSize(), 25.0f);
    EXPECT_EQ(label->getDimensions(), s2d::Size(300, 100));
    EXPECT_EQ(label->getHorizontalAlignment(), s2d::TextHAlignment::LEFT);
    EXPECT_EQ(label->getVerticalAlignment(), s2d::TextVAlignment::TOP);
    EXPECT_EQ(label->getColor(), s2d::Color3B(10, 20, 30));
    // Anchored at the lower left corner and as large as the sprite, so the label covers it
    // exactly.
    EXPECT_EQ(label->getAnchorPoint(), s2d::Vec2(0, 0));
}

TEST_F(PrintWordSpriteTest, EachCharacterComesAfterOneIntervalAndTheDelegateOneIntervalAfterTheLast) {
    Recorder recorder(*h_);
    const double start = h_->now();
    sprite_->startPrintWord("ab", 0.1f, &recorder);
    // One effect is started for the whole text, not one per character; its id is used below to
    // follow its state.
    const unsigned int talk = engine_->calls("playEffect").at(0).id;
    EXPECT_EQ(engine_->effectFile(talk), "se_talk.mp3");
    h_->advance(0.09);
    EXPECT_EQ(text(), "");
    h_->advance(0.01);
    EXPECT_EQ(text(), "a");
    h_->advance(0.1);
    EXPECT_EQ(text(), "ab");
    EXPECT_EQ(engine_->effectState(talk), RecordingAudioEngine::EffectState::Playing);
    h_->advance(0.1);
    ASSERT_EQ(recorder.endedAt.size(), 1u);
    // With an interval of 0.1 s, "a" comes at 0.1 s, "b" at 0.2 s and the call at 0.3 s.
    EXPECT_NEAR(recorder.endedAt[0] - start, 0.3, 1e-9);
    EXPECT_TRUE(recorder.typingDuringCall) << "the delegate is told before the sound stops";
    EXPECT_EQ(engine_->effectState(talk), RecordingAudioEngine::EffectState::Stopped);
    h_->advance(1.0);
    EXPECT_EQ(recorder.endedAt.size(), 1u);
    EXPECT_EQ(talkPlays(), 1u);
    EXPECT_EQ(text(), "ab");
}

TEST_F(PrintWordSpriteTest, EmptyTextTellsTheDelegateAtTheFirstStep) {
    Recorder recorder(*h_);
    const double start = h_->now();
    // With no character to type, the first step is already the closing one.
    sprite_->startPrintWord("", 0.1f, &recorder);
    h_->advance(0.1);
    ASSERT_EQ(recorder.endedAt.size(), 1u);
    EXPECT_NEAR(recorder.endedAt[0] - start, 0.1, 1e-9);
}

TEST_F(PrintWordSpriteTest, FastForwardTypesTheRestOneCharacterPerHundredthAndKeepsTheSound) {
    Recorder recorder(*h_);
    sprite_->startPrintWord("abcdefgh", 0.1f, &recorder);
    h_->advance(0.2);
    EXPECT_EQ(text(), "ab");
    sprite_->setFastForwardPrintWord();
    h_->advance(0.01);
    EXPECT_EQ(text(), "abc");
    // Five more characters at 0.01 s each, d to h. The text is then complete, but typing ends one
    // step later.
    h_->advance(0.05);
    EXPECT_EQ(text(), "abcdefgh");
    EXPECT_TRUE(sprite_->isTyping());
    h_->advance(0.01);
    EXPECT_EQ(recorder.endedAt.size(), 1u);
    EXPECT_FALSE(sprite_->isTyping());
}

TEST_F(PrintWordSpriteTest, RestartWhileTypingBeginsAgainKeepsTheSoundAndReplacesDelegateAndInterval) {
    Recorder first(*h_), second(*h_);
    sprite_->startPrintWord("abc", 0.1f, &first);
    h_->advance(0.2);
    sprite_->startPrintWord("xy", 0.05f, &second);
    EXPECT_EQ(text(), "");
    h_->advance(0.05);  // the timer kept its 0.2 s and now fires every 0.05 s
    // The check is loose because the time carried over by the timer decides how many characters
    // the first step brings.
    EXPECT_FALSE(text().empty());
    h_->advance(0.2);
    EXPECT_EQ(text(), "xy");
    // The first delegate is dropped without a call, and the sound from the first start goes on, so
    // one play is counted.
    EXPECT_TRUE(first.endedAt.empty());
    EXPECT_EQ(second.endedAt.size(), 1u);
    EXPECT_EQ(talkPlays(), 1u);
}

TEST_F(PrintWordSpriteTest, DestroyingItWhileTypingStopsTheSound) {
    Recorder recorder(*h_);
    sprite_->startPrintWord("abc", 0.1f, &recorder);
    const unsigned int talk = engine_->calls("playEffect").at(0).id;
    // The scene held the last reference, so removal destroys the sprite at once and no clock
    // advance is needed before the check.
    sprite_->removeFromParent();
    EXPECT_EQ(engine_->effectState(talk), RecordingAudioEngine::EffectState::Stopped);
}

TEST(PrintWordSpriteSplitTest, CharactersKeepWholeUtf8SequencesAndStrayBytesStandAlone) {
    struct Case {
        std::string text;
        std::vector<std::string> characters;
    };
    // A lone continuation byte such as \x80 forms a piece of its own, and a sequence cut off by
    // the end of the string stays together as one piece. In new cases, a letter from a to f or a
    // digit right after a hex escape would be read as part of it.
    const std::vector<Case> cases = {
        {"中文 ab", {"中", "文", " ", "a", "b"}},
        {"é!", {"é", "!"}},
        {"\xF0\x9F\x98\x80x", {"\xF0\x9F\x98\x80", "x"}},
        {"\x80z", {"\x80", "z"}},
        {"a\xE4\xB8", {"a", "\xE4\xB8"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintWordSprite::splitCharacters(c.text), c.characters) << c.text;
}

}  // namespace
