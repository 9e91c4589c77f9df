/*
 * Checks how AssetsBattle passes the end of a battle and the choice of a level to its listeners,
 * and what has already changed by the time they run. The listeners defined here read other
 * singletons inside their callbacks and keep what they saw as text, so one comparison covers both
 * the outcome and the order. Battles are ended by calling messageBattleResultObservers directly,
 * without playing a fight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsTimer.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/GameStatics.h"
#include "s2d/AudioEngine.h"

namespace {

// The failure count is read inside the callback, so the text shows whether it had been raised
// before the listener was told.
class BattleRecorder : public AssetsBattleResultProtocol, public AssetsBattlePrepareAttackProtocol {
public:
    void onBattleResult(bool won) override {
        seen.push_back(std::string(won ? "won" : "lost") + " failures " +
                       std::to_string(GameArchiveManager::getInstance()->getPassStageUseTime()));
    }
    void onLevelPrepareAttack(int level, bool normal) override {
        seen.push_back("prepare " + std::to_string(level) + (normal ? " normal" : " elite"));
    }
    std::vector<std::string> seen;
};

using AssetsBattleTest = EconomyTest;

// Three digits are a minimum width: 7 gains two zeros, 42 gains one and 123 none. The pairs 9/10
// and 99/100 sit on the edges where the padding changes.
TEST(AssetsBattleNameTest, LevelNamesHaveAtLeastThreeDigits) {
    const std::pair<int, const char*> cases[] = {{7, "Level007"},   {42, "Level042"},  {123, "Level123"},
                                                 {9, "Level009"},   {10, "Level010"},  {99, "Level099"},
                                                 {100, "Level100"}};
    for (const auto& [stage, name] : cases) EXPECT_EQ(AssetsBattle::levelName(stage), name);
}

TEST_F(AssetsBattleTest, LostNormalBattleCountsTheFailureBeforeListenersAndEndsTheBuffs) {
    BattleRecorder recorder;
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->addBattleResultObserver(&recorder);
    battle->setIsAnyFighting(true);
    // A running buff is needed here, or the zero checked after the battle would hold without
    // anything having ended it.
    AssetsTimer::getInstance()->doAddMyAtkCooldown(30);
    const int failures = archive_->getPassStageUseTime();
    battle->messageBattleResultObservers(false);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"lost failures " + std::to_string(failures + 1)}));
    EXPECT_FALSE(battle->getIsAnyFighting());
    EXPECT_EQ(*AssetsTimer::getInstance()->getAddMyAtkCDRemainTimes(), 0);
    // A win leaves the failure count where the loss put it. The recorder hears this result too,
    // but its texts were compared before.
    battle->messageBattleResultObservers(true);
    EXPECT_EQ(archive_->getPassStageUseTime(), failures + 1);
    battle->removeBattleResultObserver(&recorder);
}

TEST_F(AssetsBattleTest, PausedFlagSurvivesTheEndAndClearsAtTheNextStart) {
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->setIsAnyFighting(true);
    // The order matters: starting a battle clears the pause, so the flag has to be set after the
    // start.
    battle->setIsPauseFighting(true);
    battle->messageBattleResultObservers(true);
    EXPECT_TRUE(battle->getIsPauseFighting());
    battle->setIsAnyFighting(true);
    EXPECT_FALSE(battle->getIsPauseFighting());
}

TEST_F(AssetsBattleTest, PreparingALevelTellsListenersEvenDuringABattle) {
    BattleRecorder recorder;
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->addAssetsBattlePrepareAttackObserver(&recorder);
    battle->setIsAnyFighting(true);
    battle->prepareAttackLevel(12, true);
    EXPECT_EQ(recorder.seen, (std::vector<std::string>{"prepare 12 normal"}));
    EXPECT_EQ(battle->getCurrentLevel(), 12);
    battle->removeAssetsBattlePrepareAttackObserver(&recorder);
}

}  // namespace

namespace {

// Tells what had happened by the time each listener ran.
class ResultWitness : public AssetsBattleResultProtocol {
public:
    explicit ResultWitness(s2d::RecordingAudioEngine* audio) : audio_(audio) {}
    void onBattleResult(bool won) override {
        // The newest effect tells which sound came before this listener. An empty list gets its
        // own text, because back() needs at least one element.
        const auto effects = audio_->calls("playEffect");
        seen.push_back(std::string(won ? "won" : "lost") + " after " +
                       (effects.empty() ? std::string("no effect") : effects.back().file) + ", board " +
                       (GameStatics::getInstance()->getBattleInfos().won ? "won" : "lost") + " " +
                       std::to_string(GameStatics::getInstance()->getBattleInfos().statistics));
        // Spoils the board; the hub writes it again after this listener.
        GameStatics::getInstance()->setBattleInfos(BattleInfo{!won, 99});
    }
    std::vector<std::string> seen;

private:
    s2d::RecordingAudioEngine* audio_;
};

using BattleEndTest = EconomyTest;

TEST_F(BattleEndTest, LostBattlePlaysTheDefeatSoundThenEachListenerIsFollowedByTheBoard) {
    auto audio = std::make_shared<s2d::RecordingAudioEngine>();
    s2d::AudioEngine::setInstance(audio);
    ResultWitness first(audio.get());
    ResultWitness second(audio.get());
    AssetsBattle* battle = AssetsBattle::getInstance();
    battle->addBattleResultObserver(&first);
    battle->addBattleResultObserver(&second);
    battle->prepareAttackLevel(3, true);
    // The board starts as the opposite of the coming result. The first listener still reads won 5,
    // so nothing was written before it ran. It then leaves won 99, yet the second reads lost 0, so
    // the hub wrote the board between the two.
    GameStatics::getInstance()->setBattleInfos(BattleInfo{true, 5});

    battle->messageBattleResultObservers(false);

    EXPECT_EQ(first.seen, std::vector<std::string>{"lost after se_battle_lose.mp3, board won 5"});
    EXPECT_EQ(second.seen, std::vector<std::string>{"lost after se_battle_lose.mp3, board lost 0"});
    // The second listener left won 99 as well, so these values show a further write after the last
    // listener.
    EXPECT_FALSE(GameStatics::getInstance()->getBattleInfos().won);
    EXPECT_EQ(GameStatics::getInstance()->getBattleInfos().statistics, 0);

    battle->messageBattleResultObservers(true);
    EXPECT_EQ(audio->calls("playEffect").back().file, "se_battle_victory.mp3");
    EXPECT_TRUE(GameStatics::getInstance()->getBattleInfos().won);
    s2d::AudioEngine::setInstance(nullptr);
}

}  // namespace
