/*
 * Checks the window that explains one battle report: who won, which figures decided it, the
 * sentence about the outcome and the revenge button. Tests build a report, open the window on it
 * and read labels, colours and picture marks. A report carries two texts of four figures, the
 * attacker's first and then what the city's defences withstand, and a figure fails when the first
 * is greater than the second. Revenge depends on who holds the city now as well as on the report,
 * so tests set the holders before opening.
 */
#include <gtest/gtest.h>

#include <string>

#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "Map/ReportDetailLayer.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

// The normal levels of the small map's cities, enough to start a battle.
class ReportDetailLayerTest : public ReportScreenTest {
protected:
    std::string extraGamePlaySql() const override {
        std::string sql = ReportScreenTest::extraGamePlaySql() +
                          "CREATE TABLE NormalLevels (id INTEGER, g1 INTEGER, l1 INTEGER, g2 INTEGER, l2 INTEGER, "
                          "g3 INTEGER, l3 INTEGER, coins TEXT, prestige TEXT, experience TEXT, tables TEXT, "
                          "soldiers TEXT, soldier_levels TEXT, reinforcements TEXT, reinforcement_tables TEXT, "
                          "reinforcement_levels TEXT);";
        // Six levels for each of the 16 cities make 96. The values go in by position, so their
        // number and order must match the 16 columns above.
        for (int level = 1; level <= 96; ++level) {
            sql += "INSERT INTO NormalLevels VALUES (" + std::to_string(level) + ",0,0,0,0,0,0,'1','1','1','','','','','','');";
        }
        return sql;
    }
    // Returns null when something other than the details window ends up on top. The report is
    // taken by value, which gives open an address to work with even for a temporary.
    ReportDetailLayer* details(DebrisJsonData r) {
        open(eDisplayLayer_ReportDetails, &r);
        return top<ReportDetailLayer>();
    }
    static bool red(s2d::Label* label) { return label->getColor() == s2d::Color3B(167, 21, 16); }
    static std::string markOf(s2d::Node* leader) {
        // The win or loss mark is expected as the leader's first child, and front() needs at least
        // one child to be there.
        auto* mark = dynamic_cast<s2d::Sprite*>(leader->getChildren().front());
        return mark != nullptr ? mark->getSpriteFrameName() : "";
    }
    // The two leader pictures, attacker first.
    std::vector<s2d::Sprite*> leaders(ReportDetailLayer* layer) {
        std::vector<s2d::Sprite*> found;
        for (auto* sprite : harness_.findAll<s2d::Sprite>(layer)) {
            const std::string frame = sprite->getSpriteFrameName();
            // Only the pictures of forces 1 and 2 are recognised, so this helper suits reports
            // where force 2 attacks the player.
            if (frame == ReportDetailLayer::getTeamLeaderIcon(1) || frame == ReportDetailLayer::getTeamLeaderIcon(2)) {
                found.push_back(sprite);
            }
        }
        // Search order says nothing about sides, so the pictures are sorted by x; the attacker
        // stands on the left.
        std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->getPositionX() < b->getPositionX(); });
        return found;
    }
};

TEST_F(ReportDetailLayerTest, AHeldDefenceShowsTheAttackerBeatenNoRedFigureAndNoRevenge) {
    // The attacker's 1 to 4 stay below the 5 to 8 withstood, so no figure fails and the third
    // argument, 0, records a held city.
    ReportDetailLayer* layer = details(report(2, 6, 0, 1, 1000, "1-2-3-4", "5-6-7-8"));
    ASSERT_NE(layer, nullptr);
    const std::vector<s2d::Sprite*> pictures = leaders(layer);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(markOf(pictures[0]), "ui_zhanbao_bai.png");
    EXPECT_EQ(markOf(pictures[1]), "ui_zhanbao_sheng.png");
    for (int figure = 0; figure < 4; ++figure) {
        EXPECT_FALSE(red(layer->getFigureLabels(figure).first)) << figure;
        EXPECT_FALSE(red(layer->getFigureLabels(figure).second)) << figure;
    }
    EXPECT_FALSE(layer->getRevengeButton()->isVisible());
    EXPECT_EQ(layer->getOutcome()->getString(), "恭喜主公成功防守了two势力的攻打！");
    EXPECT_EQ(layer->getFigureLabels(0).first->getString(), "Lv1");
    EXPECT_EQ(layer->getFigureLabels(0).second->getString(), "抵挡Lv5武将");
    EXPECT_EQ(layer->getFigureLabels(3).second->getString(), "抵挡8骑兵");
}

TEST_F(ReportDetailLayerTest, RevengeIsOfferedOnlyWhileTheLostCityIsInEnemyHands) {
    // The player holds city 5 but not city 6, the one lost in the report.
    hold(eTeamType_Player, {5});
    ReportDetailLayer* lost = details(report(2, 6, 1, 1, 1000, "1-600-3-4", "5-500-7-8"));
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(lost->getRevengeButton()->isVisible());
    EXPECT_EQ(markOf(leaders(lost)[0]), "ui_zhanbao_sheng.png");
    // The first window has to close so that top() finds the second one.
    SceneManager::getInstance()->popLayer(lost);

    hold(eTeamType_Player, {5, 6});
    hold(static_cast<TeamType>(2), {1, 2, 3, 4});
    // The report is the same as before; only the holders differ, so the button follows the present
    // owner and not the record.
    ReportDetailLayer* retaken = details(report(2, 6, 1, 1, 1000, "1-600-3-4", "5-500-7-8"));
    EXPECT_FALSE(retaken->getRevengeButton()->isVisible());
}

TEST_F(ReportDetailLayerTest, OnlyTheFailingFigureIsRedAndNamed) {
    // Only figure 1 fails, as 600 is more than 500; 3 and 4 stay below 7 and 8.
    ReportDetailLayer* layer = details(report(2, 6, 1, 1, 1000, "5-600-3-4", "5-500-7-8"));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(red(layer->getFigureLabels(1).first));
    EXPECT_TRUE(red(layer->getFigureLabels(1).second));
    for (const int figure : {0, 2, 3}) EXPECT_FALSE(red(layer->getFigureLabels(figure).first)) << figure;
    // Figure 0 is equal: it made the city fall but is neither red nor named.
    EXPECT_EQ(layer->getOutcome()->getString(), "由于<淤泥池>等级太低，防守不住对方<步兵>的进攻！city6城被two势力占领！");
}

TEST_F(ReportDetailLayerTest, ALostCityWithALadyNamesHerAndTheForceTwice) {
    // The 9s beat the two 1s but not the two 10s, so two defences and two attackers are named.
    // City 2 has a lady, which adds the last clause.
    ReportDetailLayer* layer = details(report(2, 2, 1, 1, 1000, "9-9-9-9", "1-1-10-10"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getOutcome()->getString(),
              "由于<流星弩><淤泥池>等级太低，防守不住对方<武将><步兵>的进攻！city2城被two势力占领！貂蝉美女被two占有！");
}

TEST_F(ReportDetailLayerTest, ShortFigureTextsArePaddedToFour) {
    // The texts become 7, 0, 0, 0 and x, 3, 0, 0. The label shows the "x" as it stands, while the
    // comparison takes it as 0, so figure 0 fails with 7 against 0 and figure 2 does not with 0
    // against 0.
    ReportDetailLayer* layer = details(report(2, 6, 1, 1, 1000, "7", "x-3"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getFigureLabels(0).first->getString(), "Lv7");
    EXPECT_EQ(layer->getFigureLabels(3).first->getString(), "0");
    EXPECT_EQ(layer->getFigureLabels(0).second->getString(), "抵挡Lvx武将");
    EXPECT_EQ(layer->getFigureLabels(2).second->getString(), "抵挡0弓兵");
    EXPECT_TRUE(red(layer->getFigureLabels(0).first));  // "x" reads as 0
    EXPECT_FALSE(red(layer->getFigureLabels(2).first));
}

// The stored index counts from 0 within the city; level is the global level that should be fought.
struct RevengeCase {
    int storedIndex;
    int level;
};

class RevengeTest : public ReportDetailLayerTest, public ::testing::WithParamInterface<RevengeCase> {};

// City 6 has levels 31 to 36.
TEST_P(RevengeTest, RevengeClosesBothScreensAndFightsTheCitysLevel) {
    // The index is written straight to storage, and restart comes after it so that the archive is
    // read again with that value.
    storeRaw("kCurrentUnlocked_6_LevelIndex", std::to_string(GetParam().storedIndex));
    restart();
    addReport(report(2, 6, 1, 0, 1000));
    // The report list is opened first so that two windows are stacked when revenge is tapped; both
    // have to go.
    open(eDisplayLayer_Reports);
    ASSERT_NE(top<ReportLayer>(), nullptr);
    ReportDetailLayer* layer = details(report(2, 6, 1, 1, 1000));
    ASSERT_NE(layer, nullptr);
    ASSERT_TRUE(layer->getRevengeButton()->isVisible());

    tapOn(layer->getRevengeButton());
    EXPECT_EQ(onScene<ReportDetailLayer>(), nullptr);
    EXPECT_EQ(onScene<ReportLayer>(), nullptr);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);
    EXPECT_EQ(AssetsBattle::getInstance()->getCurrentLevel(), GetParam().level);
    // The level must reach both the shared battle assets and the battle manager.
    EXPECT_EQ(SquadBattleManager::getInstance()->getCurrentLevelInfo().levelId, GetParam().level);
}

// City 6 starts at level 31, so index 5 gives 36 and index 2 gives 33. Index 9 lies past the
// city's six levels and is held to the last, 36.
INSTANTIATE_TEST_SUITE_P(Indexes, RevengeTest,
                         ::testing::Values(RevengeCase{5, 36}, RevengeCase{2, 33}, RevengeCase{9, 36}));

TEST_F(ReportDetailLayerTest, LeaderPicturesFollowTheForceTable) {
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(1), "ui_icon_general_sodrun.png");
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(2), "zhangjiao.png");
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(9), "ui_icon_general_liubiao.png");
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(11), "ui_icon_general_liubiao.png");
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(12), "ui_icon_general_sunquan.png");
    // Ids on either side of the table, 0 and 13, give an empty name and not a neighbour's picture.
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(0), "");
    EXPECT_EQ(ReportDetailLayer::getTeamLeaderIcon(13), "");
}

TEST_F(ReportDetailLayerTest, TheCloseButtonClosesOnlyTheDetails) {
    addReport(report(2, 6, 0, 0, 1000));
    open(eDisplayLayer_Reports);
    ReportDetailLayer* layer = details(report(2, 6, 0, 1, 1000));
    ASSERT_NE(layer, nullptr);
    s2d::MenuItemSprite* close = nullptr;
    for (auto* item : harness_.findAll<s2d::MenuItemSprite>(layer)) {
        // The close button has no getter here, so it is found as the menu item that is not the
        // revenge button.
        if (item != layer->getRevengeButton()) close = item;
    }
    ASSERT_NE(close, nullptr);
    tapOn(close);
    EXPECT_EQ(onScene<ReportDetailLayer>(), nullptr);
    EXPECT_NE(onScene<ReportLayer>(), nullptr);
    // One open dialog is left, the list underneath.
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 1);
}

}  // namespace
