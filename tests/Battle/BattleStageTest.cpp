#include <gtest/gtest.h>

#include "Battle/BattleStage/BattleStage.h"
#include "Common/SceneManager.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportLayer.h"
#include "Map/ReportScreenFixture.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Sprite.h"

namespace {

class BattleStageTest : public ReportScreenTest {
protected:
    BattleStage* host() {
        auto* stage = BattleStage::create(s2d::Size(512, 344));
        harness_.scene()->addChild(stage);
        return stage;
    }
    static std::string countOf(BattleStage* stage) {
        return static_cast<s2d::Label*>(stage->getUnreadDot()->getChildren().front())->getString();
    }
};

TEST_F(BattleStageTest, TheWarReportButtonShowsOnlyWhileThePlayerHoldsACity) {
    EXPECT_FALSE(host()->getDebrisButton()->isVisible());
    hold(eTeamType_Player, {3});
    BattleStage* stage = host();
    EXPECT_TRUE(stage->getDebrisButton()->isVisible());
    const s2d::Vec2 corner = stage->getDebrisButton()->getPosition();
    const s2d::Size button = stage->getDebrisButton()->getContentSize();
    EXPECT_FLOAT_EQ(corner.x, 512 - button.width / 2);
    EXPECT_FLOAT_EQ(corner.y, button.height / 2);
}

TEST_F(BattleStageTest, TheDotCountsTheUnreadReportsWheneverANewReportIsPosted) {
    hold(eTeamType_Player, {3});
    BattleStage* stage = host();
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());
    addReport(report(2, 3, 0, 0, 1000));
    addReport(report(2, 3, 0, 0, 1001));
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());  // told only by the notice
    s2d::NotificationCenter::getInstance()->postNotification("NC_NEW_DEBRIS");
    EXPECT_TRUE(stage->getUnreadDot()->isVisible());
    EXPECT_EQ(countOf(stage), "2");
    ForcesWarManager::getInstance()->setDebrisJsonData(0);
    ForcesWarManager::getInstance()->setDebrisJsonData(1);
    s2d::NotificationCenter::getInstance()->postNotification("NC_NEW_DEBRIS");
    EXPECT_FALSE(stage->getUnreadDot()->isVisible());
}

TEST_F(BattleStageTest, TheWarReportButtonOpensTheReportWindow) {
    hold(eTeamType_Player, {3});
    BattleStage* stage = host();
    tapOn(stage->getDebrisButton());
    harness_.advance(0.5);
    EXPECT_NE(top<ReportLayer>(), nullptr);
    EXPECT_EQ(tapSounds(), 1);
}

}  // namespace
