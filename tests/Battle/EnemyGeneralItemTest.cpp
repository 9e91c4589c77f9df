/*
 * Checks the card that presents an enemy general before a battle. A helper first makes a level
 * current, then builds the card for one lane, because the card draws its frame, shown level and
 * soldier level from that current level. The tests vary the lane's table name and the general's
 * id, and read the result from the card's labels and visibility.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/EnemyGeneralItem.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "s2d/Label.h"
#include "s2d/Scale9Sprite.h"

namespace {

class EnemyGeneralItemTest : public BattleFlowTest {
protected:
    EnemyGeneralItem* card(int id, int level, int lane, const std::string& table) {
        LevelInfo current = GamePlayData::getInstance()->getLevelInfo(13);
        // All lanes share one table, but their soldier levels differ, so the soldier level shown
        // reveals which lane the card read: lane 0 gives 4, lane 1 gives 5.
        current.enemyGeneralTables = {table, table, table};
        current.enemySoldierLevels = {4, 5, 6};
        makeCurrent(current);
        EnemyGeneralItem* made = EnemyGeneralItem::create(s2d::Size(264, 97), id, level, static_cast<SquadType>(lane));
        show(made);
        return made;
    }
};

TEST_F(EnemyGeneralItemTest, TheLaneTableKindFramesTheCardAndScalesTheShownLevel) {
    const struct {
        const char* table;
        const char* frame;
        const char* level;
    } cases[] = {{"S1", "ui_kaizhan_kuang.png", "Lv.7"},
                 {"1003", "ui_kaizhan_kuang3.png", "Lv.10"},
                 {"1004", "ui_kaizhan_kuang2.png", "Lv.14"},
                 {"X9", "ui_kaizhan_kuang.png", "Lv.7"}};
    // The same general level 7 is shown as 7, 10 or 14 depending on the table, and X9 is treated
    // like S1. The soldier level stays at 5 throughout, so the scaling touches the general's level
    // alone.
    for (const auto& c : cases) {
        EnemyGeneralItem* item = card(1001, 7, 1, c.table);
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(item->getFrame()->getSpriteFrameName(), c.frame) << c.table;
        EXPECT_EQ(item->getLevelLabel()->getString(), c.level) << c.table;
        EXPECT_EQ(item->getSoldierLevelLabel()->getString(), "Lv.5");
        EXPECT_EQ(item->getNameLabel()->getString(), "夏侯惇");
        EXPECT_EQ(item->getArmCaption()->getString(), "骑兵：");
    }
}

TEST_F(EnemyGeneralItemTest, AnIdBelowOneThousandHidesTheCardAndOneThousandShowsIt) {
    EnemyGeneralOverviewData first;
    first.generalId = 1000;
    first.name = "first";
    first.soldierArm = 2;
    // The getter has to hand out the live list, since the card built below must find this entry
    // under id 1000.
    GeneralDataHelper::getInstance()->getAllEnemyGeneralOverviewData().push_back(first);
    EnemyGeneralItem* none = card(999, 7, 0, "S1");
    EXPECT_FALSE(none->isVisible());
    EXPECT_EQ(none->getNameLabel()->getString(), "未知");
    EXPECT_EQ(none->getLevelLabel()->getString(), "未知");
    EXPECT_EQ(none->getSoldierLevelLabel()->getString(), "未知");
    EXPECT_EQ(none->getArmCaption()->getString(), "");
    EnemyGeneralItem* shown = card(1000, 7, 0, "S1");
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getNameLabel()->getString(), "first");
    EXPECT_EQ(shown->getArmCaption()->getString(), "弓兵：");
    EXPECT_EQ(shown->getSoldierLevelLabel()->getString(), "Lv.4");
}

}  // namespace
