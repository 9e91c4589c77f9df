/*
 * Checks the figure of a fallen enemy general, which is an attack animation with the name beneath
 * it. The set-up registers two small animations under the names the game data gives for that
 * general's attacks, so the frame on show tells which one was picked. Scripted random draws make
 * the pick predictable. The animations and the draws must be in place before a figure is created,
 * since it is measured right after creation.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/EnemyGeneralSprite.h"
#include "Common/AnimationManager.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Animation.h"
#include "s2d/Label.h"
#include "s2d/Scene.h"

namespace {

class EnemyGeneralSpriteTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        const SoldierBattleAnimationBundle look =
            GamePlayData::getInstance()->getInfantryGeneralData(kGeneral, eSoldierSide_Enemy).ownBundle;
        attack1_ = look.attack1;
        attack2_ = look.attack2;
        // The two animations have clearly different frame sizes, so the size checks cannot pass
        // with the measurements of the wrong one.
        frames_->setSize("slainFirst1.png", s2d::Size(60, 90));
        frames_->setSize("slainFirst2.png", s2d::Size(60, 90));
        frames_->setSize("slainSecond1.png", s2d::Size(20, 40));
        AnimationManager::getInstance()->addAnimationWithSpriteFramesByName("slainFirst", 1, 2, 0.1f, attack1_.c_str());
        AnimationManager::getInstance()->addAnimationWithSpriteFramesByName("slainSecond", 1, 1, 0.1f, attack2_.c_str());
    }
    static SOLDIER_PLACEMENT slain(int general) {
        SOLDIER_PLACEMENT placement;
        placement.side = eSoldierSide_Enemy;
        placement.isGeneral = true;
        placement.generalId = general;
        placement.died = true;
        return placement;
    }
    static constexpr int kGeneral = 2001;
    std::string attack1_;
    std::string attack2_;
};

TEST_F(EnemyGeneralSpriteTest, TheFigureIsOneOfTheTwoAttackAnimationsChosenAnewAndIsAsWideAsTheWiderOfFigureAndName) {
    // Each figure uses up one draw: 0.2 picks the first attack and 0.7 the second.
    scriptDraws({0.2, 0.7});
    EnemyGeneralSprite* first = EnemyGeneralSprite::create(slain(kGeneral));
    EnemyGeneralSprite* second = EnemyGeneralSprite::create(slain(kGeneral));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getFigure()->getSpriteFrameName(), "slainFirst1.png");
    EXPECT_EQ(second->getFigure()->getSpriteFrameName(), "slainSecond1.png");
    EXPECT_EQ(first->getNameLabel()->getString(), "enemyArcher");
    EXPECT_EQ(first->getPlacement().generalId, kGeneral);

    for (EnemyGeneralSprite* figure : {first, second}) {
        const s2d::Size figureSize = figure->getFigure()->getContentSize();
        const s2d::Size nameSize = figure->getNameLabel()->getContentSize();
        const s2d::Size size = figure->getContentSize();
        EXPECT_FLOAT_EQ(size.width, std::max(figureSize.width, nameSize.width));
        EXPECT_FLOAT_EQ(size.height, figureSize.height + nameSize.height);
        EXPECT_EQ(figure->getFigure()->getAnchorPoint(), s2d::Vec2(0.5f, 0.0f));
        // The picture rests with its bottom edge on the middle of the node, and the name hangs by
        // its top edge from 45 percent of the height. For a node 120 high that is 60 and 54, which
        // leaves a gap of 6 between them.
        EXPECT_EQ(figure->getFigure()->getPosition(), s2d::Vec2(size.width / 2, size.height / 2));
        EXPECT_EQ(figure->getNameLabel()->getAnchorPoint(), s2d::Vec2(0.5f, 1.0f));
        EXPECT_FLOAT_EQ(figure->getNameLabel()->getPositionY(), 0.45f * size.height);
    }
}

TEST_F(EnemyGeneralSpriteTest, TheFigureKeepsPlayingItsAnimation) {
    scriptDraws({0.2});
    EnemyGeneralSprite* figure = EnemyGeneralSprite::create(slain(kGeneral));
    // The figure has to be in the running scene for its animation to advance.
    harness_->scene()->addChild(figure);
    // Frames last 0.1 s, so 0.15 s falls inside the second one.
    harness_->advance(0.15);
    EXPECT_EQ(figure->getFigure()->getSpriteFrameName(), "slainFirst2.png");
    harness_->advance(5);
    // Five seconds is far longer than the 0.2 s the two frames take, so an action still running
    // shows that the animation repeats.
    EXPECT_EQ(figure->getFigure()->getNumberOfRunningActions(), 1u);
}

TEST_F(EnemyGeneralSpriteTest, AnUnknownAnimationLeavesTheNameAlone) {
    scriptDraws({0.2});
    // The draw of 0.2 picks the first attack, so that is the animation to remove, and it must go
    // before the figure looks it up. The picture then measures 0 by 0 and the name alone sets the
    // width.
    s2d::AnimationCache::getInstance()->removeAnimation(attack1_);
    EnemyGeneralSprite* figure = EnemyGeneralSprite::create(slain(kGeneral));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getFigure()->getContentSize(), s2d::Size(0, 0));
    EXPECT_FLOAT_EQ(figure->getContentSize().width, figure->getNameLabel()->getContentSize().width);
    EXPECT_EQ(figure->getNameLabel()->getString(), "enemyArcher");
}

}  // namespace
