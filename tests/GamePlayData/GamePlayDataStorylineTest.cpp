/*
 * Checks which story lines a level shows at each moment of a battle and under which name they are
 * spoken. A small story file is written into the package directory and loaded by a restart; the
 * lanes of the current level then decide who the enemy speaker is. Lines are flattened to short
 * strings so that whole conversations compare in one step. The story file is removed after each
 * test, because the package directory is shared by the suite.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "GamePlayData/EconomyFixture.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Log.h"

namespace {

// Level 6 is member 1-6, level 7 member 2-1. "general1" is one of the player's generals; any
// other speaker stands for the enemy general of the level being fought.
constexpr const char* kStory = R"({
  "1-6": {"战前": [{"Name": "general1", "Content": "six before", "KeyEvent": false}]},
  "2-1": {
    "战前": [{"Name": "general1", "Content": "before", "KeyEvent": false},
             {"Name": "敌将", "Content": "who dares", "KeyEvent": true}],
    "战胜": [{"Name": "general1", "Content": "won", "KeyEvent": false}],
    "战败": [{"Name": "general1", "Content": "lost", "KeyEvent": false},
             {"Name": 7, "Content": "bad line", "KeyEvent": false},
             {"Name": "敌将", "Content": "again", "KeyEvent": false}]
  },
  "2-2": {"战前": []}
})";

class StorylineTest : public EconomyTest {
protected:
    void SetUp() override {
        // The base set-up has already loaded the game data once, before the story file existed, so
        // a second restart is needed after writing it.
        EconomyTest::SetUp();
        // The stream is a temporary and closes at the end of this statement, so the file is
        // complete when the restart reads it.
        std::ofstream(files_->packageDir() / "Storyline.json") << kStory;
        restart();
        fight(1012, 1005, 1020);
    }
    void TearDown() override {
        std::filesystem::remove(files_->packageDir() / "Storyline.json");
        EconomyTest::TearDown();
    }
    static void fight(int lane0, int lane1, int lane2) {
        LevelInfo level;
        level.enemyGeneralIds = {lane0, lane1, lane2};
        SquadBattleManager::getInstance()->setCurrentLevelInfo(level);
    }
    static std::vector<std::string> lines(int level, StorylineTiming timing) {
        std::vector<std::string> out;
        for (const auto& line : GamePlayData::getInstance()->getStorylineConversations(level, timing)) {
            // Key events are marked with " !", so the flag is compared along with the text.
            out.push_back(line.name + ": " + line.content + (line.keyEvent ? " !" : ""));
        }
        return out;
    }
};

TEST_F(StorylineTest, LevelsReadTheirChapterAndIndexMember) {
    EXPECT_EQ(lines(6, eStorylineTiming_BeforeBattle), (std::vector<std::string>{"general1: six before"}));
    EXPECT_EQ(lines(7, eStorylineTiming_BeforeBattle),
              (std::vector<std::string>{"general1: before", "enemy1005: who dares !"}));
}

TEST_F(StorylineTest, EachMomentReadsOnlyItsOwnLinesAndBadLinesAreSkipped) {
    // Opened after the story was loaded, so the one line counted below comes from reading the
    // conversations.
    s2d::ScopedLogCapture capture;
    EXPECT_EQ(lines(7, eStorylineTiming_AfterWin), (std::vector<std::string>{"general1: won"}));
    // The middle line has the number 7 as its name. It alone is dropped and logged; the lines
    // before and after it stay in order.
    EXPECT_EQ(lines(7, eStorylineTiming_AfterLoss), (std::vector<std::string>{"general1: lost", "enemy1005: again"}));
    EXPECT_EQ(capture.sink().lines().size(), 1u);
}

TEST_F(StorylineTest, EnemySpeakerComesFromTheLaneTheRulePicks) {
    struct Case {
        int lane0, lane1, lane2;
        const char* speaker;
    };
    // The middle lane speaks if it holds a general, then the first, then the last; 0 marks an
    // empty lane. {1005, 0, 1020} therefore gives 1005. The choice is made before the id is looked
    // up, so the unknown 1777 does not fall back to another lane.
    const Case cases[] = {
        {1005, 1012, 1020, "enemy1012: who dares !"},
        {0, 0, 1020, "enemy1020: who dares !"},
        {1005, 0, 1020, "enemy1005: who dares !"},
        // An id the enemy table does not hold keeps the name the file gives.
        {1005, 1777, 1020, "敌将: who dares !"},
    };
    for (const Case& c : cases) {
        fight(c.lane0, c.lane1, c.lane2);
        // The enemy's line is the second one before the battle; at() throws if it is missing
        // instead of reading past the end.
        EXPECT_EQ(lines(7, eStorylineTiming_BeforeBattle).at(1), c.speaker) << c.lane1;
    }
}

TEST_F(StorylineTest, LevelsOrMomentsWithoutLinesGiveNone) {
    // Empty for different reasons: level 8 is 2-2, whose list is empty, level 6 has no member for
    // a win, and level 99 has no member at all.
    EXPECT_TRUE(lines(8, eStorylineTiming_BeforeBattle).empty());
    EXPECT_TRUE(lines(6, eStorylineTiming_AfterWin).empty());
    EXPECT_TRUE(lines(99, eStorylineTiming_BeforeBattle).empty());
    EXPECT_TRUE(lines(7, static_cast<StorylineTiming>(5)).empty());
}

TEST_F(StorylineTest, DeeplyNestedStoryFileGivesNoStoryWithoutCrashing) {
    // Opening the file this way replaces the story written in SetUp. A parser that calls itself
    // for each open bracket without a limit would run out of stack on this input.
    std::ofstream(files_->packageDir() / "Storyline.json") << std::string(130000, '[');
    // Must be in place before the restart, since the message is logged while the file is loaded.
    s2d::ScopedLogCapture log;
    restart();
    EXPECT_TRUE(lines(7, eStorylineTiming_BeforeBattle).empty());
    EXPECT_TRUE(log.sink().contains("Storyline.json is not a JSON object: no story lines"));
}

}  // namespace
