/*
 * Checks the court upgrade notice: the kowtow coins it shows before and after a level, its repair
 * number and its two buttons. The value tests set the level and bonus first and open the notice
 * last, then compare its labels with texts built from the level rows. Both sides read the same
 * rows, so a change of the game data alone does not break them.
 */
#include <gtest/gtest.h>

#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/CourtManager.h"
#include "GamePlayData/MinisterDataHelper.h"
#include "MainScreen/CourtDialogFixture.h"
#include "MainScreen/CourtUpgPromptLayer.h"
#include "s2d/Label.h"

namespace {

class CourtUpgPromptLayerTest : public CourtDialogTest {
protected:
    // The manager takes an increment, so the difference to the present level is passed: from level
    // 1, a target of 5 adds 4 and a target of 1 adds 0.
    void raiseCourtTo(int level) {
        CourtManager* court = CourtManager::getInstance();
        court->addTotalCourtLevel(level - court->getCurrentCourtLevel());
    }
    // The factor is applied to the number before it becomes text; a bonus of 0.5 arrives here as
    // 1.5.
    static std::string coinsOfRow(int level, double factor) {
        return ConvertStringByUnit(
            multiBigIntegerWithDouble(MinisterDataHelper::getInstance()->getCourtLevelData(level).kowtowCoins, factor), 1);
    }
};

struct NoticeCase {
    int level;
    float bonus;
    // Given with each case instead of computed as level - 1, which would ask for row 0 at level 1.
    int beforeRow;
};

class CourtUpgPromptValues : public CourtUpgPromptLayerTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(CourtUpgPromptValues, BeforeAndAfterAreTheKowtowCoinsOfTheRowsAroundTheLevel) {
    const NoticeCase c = GetParam();
    raiseCourtTo(c.level);
    GameArchiveManager::getInstance()->setAddQuindarCoinsPercent(c.bonus);
    auto* notice = open<CourtUpgPromptLayer>(eDisplayLayer_CourtUpgradePrompt);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getBeforeLabel()->getString(), coinsOfRow(c.beforeRow, 1.0 + c.bonus));
    EXPECT_EQ(notice->getAfterLabel()->getString(), coinsOfRow(c.level, 1.0 + c.bonus));
    EXPECT_EQ(notice->getRepairLabel()->getString(), "30");
}

// Level 1 has no row before it: "before" reads level 1 rather than the table's last row.
INSTANTIATE_TEST_SUITE_P(Levels, CourtUpgPromptValues,
                         ::testing::Values(NoticeCase{5, 0.0f, 4}, NoticeCase{30, 0.0f, 29},
                                           NoticeCase{12, 0.5f, 11}, NoticeCase{1, 0.0f, 1}));

// The expected texts skip the multiplication in coinsOfRow, so a factor of 1.0 that altered a
// value would show up here.
TEST_F(CourtUpgPromptLayerTest, WithoutBonusTheValuesAreTheRowsExactly) {
    raiseCourtTo(5);
    auto* notice = open<CourtUpgPromptLayer>(eDisplayLayer_CourtUpgradePrompt);
    ASSERT_NE(notice, nullptr);
    const MinisterDataHelper* rules = MinisterDataHelper::getInstance();
    EXPECT_EQ(notice->getBeforeLabel()->getString(), ConvertStringByUnit(rules->getCourtLevelData(4).kowtowCoins, 1));
    EXPECT_EQ(notice->getAfterLabel()->getString(), ConvertStringByUnit(rules->getCourtLevelData(5).kowtowCoins, 1));
}

TEST_F(CourtUpgPromptLayerTest, EitherButtonOnlyClosesTheNotice) {
    for (bool useOk : {true, false}) {
        const BigInteger coins = AssetsCoin::getInstance()->getCurrentCoinNumber();
        auto* notice = open<CourtUpgPromptLayer>(eDisplayLayer_CourtUpgradePrompt);
        ASSERT_NE(notice, nullptr);
        // Closing may drop the last reference, and the pointer is still needed for isOpen below,
        // so the test holds its own until the release.
        notice->retain();
        if (useOk) {
            notice->toggleOkButton(nullptr);
        } else {
            notice->toggleCloseButton(nullptr);
        }
        EXPECT_FALSE(isOpen(notice));
        EXPECT_TRUE(openPopups().empty());
        EXPECT_EQ(AssetsCoin::getInstance()->getCurrentCoinNumber(), coins);
        notice->release();
    }
}

}  // namespace
