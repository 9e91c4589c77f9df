/*
 * Checks the banner that closes a battle: its pictures, the slots its four tiles jump into, the
 * spark clipped to those tiles, and the moment it reports to its listener. The banner takes its
 * type as an argument but its battle mode from the current level, so that level is set before the
 * banner is created. Positions are derived from picture sizes, and the fixture therefore gives the
 * placeholder frames the atlas sizes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/BattleResult.h"
#include "Battle/SquadBattleManager/SquadBattleManager.h"
#include "Common/AtlasFrameSizes.h"
#include "Common/BattleResultProtocol.h"
#include "Common/GameScale.h"
#include "s2d/ClippingNode.h"
#include "s2d/Scene.h"

namespace {

// One call to the listener. Whether the banner still had a parent is noted during the call,
// because it leaves the scene right afterwards and could not be asked later.
struct Told {
    BattleResult* banner;
    BattleResultType type;
    bool bannerOnScene;
};

class RecordingListener : public BattleResultProtocol {
public:
    void onBattleRsultRemove(BattleResult* banner, BattleResultType type) override {
        told.push_back({banner, type, banner->getParent() != nullptr});
    }
    std::vector<Told> told;
};

class BattleResultTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Placeholder frames need the true sizes here, since slots and starting points are
        // computed from the widths and heights of the pictures.
        for (const auto& [name, size] : atlasFrameSizes()) frames_->setSize(name, size);
    }
    // The level must be current before create(), as the battle mode reaches the banner only
    // through it.
    BattleResult* show(BattleResultType type, int battleMode = 0) {
        LevelInfo info = level(1005, 0, 0);
        info.battleMode = battleMode;
        SquadBattleManager::getInstance()->setCurrentLevelInfo(info);
        BattleResult* banner = BattleResult::create(type, &listener_);
        harness_->scene()->addChild(banner);
        return banner;
    }
    RecordingListener listener_;
};

// What one result type should show. startShare is the tiles' starting x as a share of the banner's
// width: -0.7 lies left of the banner for the two wins, 1.2 right of it for the two losses.
struct Look {
    BattleResultType type;
    const char* plaque;
    const char* bar;
    std::vector<const char*> tiles;
    float startShare;
};

TEST_F(BattleResultTest, EachTypeShowsItsPlaqueBarAndTilesAndTheTilesJumpIntoTheirSlotsAtOnce) {
    const Look looks[] = {
        {eBattleResult_AttackWon, "ui_fangshou_lan.png", "ui_briefing_win_bar.png",
         {"ui_briefing_win_gongg.png", "ui_briefing_win_zhan.png", "ui_briefing_win_cheng.png", "ui_briefing_win_gong.png"}, -0.7f},
        {eBattleResult_AttackLost, "ui_fangshou_hong.png", "ui_briefing_lose_bar.png",
         {"ui_briefing_lose_gong.png", "ui_briefing_lose_zhan.png", "ui_briefing_lose_shi.png", "ui_briefing_lose_bai.png"}, 1.2f},
        {eBattleResult_DefenceWon, "ui_fangshou_lan.png", "ui_briefing_win_bar.png",
         {"ui_briefing_win_fang.png", "ui_briefing_win_shou.png", "ui_briefing_win_cheng.png", "ui_briefing_win_gong.png"}, -0.7f},
        {eBattleResult_DefenceLost, "ui_fangshou_hong.png", "ui_briefing_lose_bar.png",
         {"ui_briefing_lose_fang.png", "ui_briefing_lose_shou.png", "ui_briefing_lose_shi.png", "ui_briefing_lose_bai.png"}, 1.2f},
    };
    // One tile's width serves as the cell for all four. Slot i lies (i - 1.5) cells from the
    // middle, so the offsets are -1.5, -0.5, 0.5 and 1.5 cells.
    const float cell = atlasFrameSizes().at("ui_briefing_win_fang.png").width;
    for (const Look& look : looks) {
        SCOPED_TRACE(look.plaque + std::to_string(look.type));
        LevelInfo info = level(1005, 0, 0);
        SquadBattleManager::getInstance()->setCurrentLevelInfo(info);
        // The banner is kept off the scene at first, so the starting positions can be read before
        // any action moves the tiles.
        BattleResult* banner = BattleResult::create(look.type, &listener_);
        const s2d::Size size = banner->getContentSize();
        EXPECT_EQ(size, atlasFrameSizes().at(look.plaque));
        const auto& children = banner->getChildren();
        ASSERT_GE(children.size(), 3u);
        EXPECT_EQ(static_cast<s2d::Sprite*>(children.at(0))->getSpriteFrameName(), look.plaque);
        EXPECT_EQ(static_cast<s2d::Sprite*>(children.at(1))->getSpriteFrameName(), look.bar);
        EXPECT_FLOAT_EQ(children.at(1)->getPositionY(), 0.21f * size.height);
        EXPECT_FLOAT_EQ(banner->getScale(), g_IMAGE_SCALE);
        for (int i = 0; i < BattleResult::kTileCount; ++i) {
            EXPECT_EQ(banner->getTile(i)->getSpriteFrameName(), look.tiles[i]);
            EXPECT_EQ(banner->getTile(i)->getPosition(), s2d::Vec2(look.startShare * size.width, size.height / 2));
            EXPECT_FLOAT_EQ(banner->getSlot(i).x, size.width / 2 + (i - 1.5f) * cell);
        }
        EXPECT_FALSE(banner->getSpark()->isVisible());
        harness_->scene()->addChild(banner);
        harness_->advanceFrames(2);
        for (int i = 0; i < BattleResult::kTileCount; ++i) EXPECT_EQ(banner->getTile(i)->getPosition(), banner->getSlot(i));
        EXPECT_TRUE(banner->getSpark()->isVisible());
        // Removed well before its closing time, so it cannot overlap with the banner of the next
        // type.
        banner->removeFromParent();
    }
}

TEST_F(BattleResultTest, TheSparkIsSeenOnlyThroughTheTilesOfTheTileGroup) {
    BattleResult* banner = show(eBattleResult_AttackWon);
    s2d::ClippingNode* clip = banner->getClip();
    EXPECT_EQ(clip->getStencil(), banner->getTileGroup());
    EXPECT_FLOAT_EQ(clip->getAlphaThreshold(), 0.5f);
    ASSERT_EQ(clip->getChildren().size(), 2u);
    EXPECT_EQ(clip->getChildren().at(0), banner->getTileGroup());
    EXPECT_EQ(clip->getChildren().at(1), banner->getSpark());
    EXPECT_EQ(banner->getTileGroup()->getContentSize(), banner->getContentSize());
    // Partway through its run the spark should be near the middle; the wide bounds of 0.3 and 0.7
    // of the width leave room for the exact pace.
    harness_->advance(0.6);
    const float x = banner->getSpark()->getPositionX();
    EXPECT_GT(x, 0.3f * banner->getContentSize().width);
    EXPECT_LT(x, 0.7f * banner->getContentSize().width);
}

TEST_F(BattleResultTest, ABattleModeOtherThanZeroMovesOnlyTheLastTwoTilesIntoTheMiddleSlots) {
    BattleResult* banner = show(eBattleResult_AttackWon, 2);
    const s2d::Size size = banner->getContentSize();
    harness_->advanceFrames(2);
    // The first two tiles stay at their starting point outside the banner. The last two take slots
    // 1 and 2, half a cell left and right of the middle, so the shorter word is centred.
    EXPECT_EQ(banner->getTile(0)->getPosition(), s2d::Vec2(-0.7f * size.width, size.height / 2));
    EXPECT_EQ(banner->getTile(1)->getPosition(), s2d::Vec2(-0.7f * size.width, size.height / 2));
    EXPECT_EQ(banner->getTile(2)->getPosition(), banner->getSlot(1));
    EXPECT_EQ(banner->getTile(3)->getPosition(), banner->getSlot(2));
    EXPECT_TRUE(banner->getSpark()->isVisible());
}

TEST_F(BattleResultTest, TheListenerIsToldOnce145SecondsAfterTheTilesSettleThenTheBannerLeaves) {
    BattleResult* banner = show(eBattleResult_AttackLost);
    // The frame lets the tiles settle and the clock start. After 1.40 seconds the call at 1.45 is
    // still ahead; 0.1 more passes it.
    harness_->advanceFrames(1);
    harness_->advance(1.40);
    EXPECT_TRUE(listener_.told.empty());
    EXPECT_LT(banner->getScaleY(), 0.01f);  // folded
    harness_->advance(0.1);
    ASSERT_EQ(listener_.told.size(), 1u);
    // The banner has left the scene by now, so its pointer is only compared and not followed.
    EXPECT_EQ(listener_.told[0].banner, banner);
    EXPECT_EQ(listener_.told[0].type, eBattleResult_AttackLost);
    EXPECT_TRUE(listener_.told[0].bannerOnScene);
    EXPECT_EQ(harness_->findFirst<BattleResult>(), nullptr);
    // A long wait shows that the call does not repeat.
    harness_->advance(5);
    EXPECT_EQ(listener_.told.size(), 1u);
}

}  // namespace
