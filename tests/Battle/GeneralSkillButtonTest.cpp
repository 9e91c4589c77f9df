/*
 * Checks how a skill button turns blood and anger values into visible marks, and that it passes on
 * presses. Each test builds its button through the fixture, which places it in a menu of the
 * running scene, then sets values and reads the child sprites and labels back. Falling is one-way,
 * whereas readiness follows the latest anger value in both directions.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFixture.h"
#include "Battle/BattleStage/FightingStage/GeneralSkillButton.h"
#include "Common/AnimationManager.h"
#include "s2d/Label.h"
#include "s2d/Menu.h"
#include "s2d/Scene.h"
#include "s2d/SpriteFrame.h"

namespace {

// A button of the size the fighting screen gives, in a menu of the running scene.
class GeneralSkillButtonTest : public BattleTest {
protected:
    GeneralSkillButton* button(GENERAL_TYPES general) {
        auto* made = GeneralSkillButton::create(s2d::Size(192, 220), general, [this](s2d::Ref*) { ++presses_; });
        auto* menu = s2d::Menu::create({made});
        // With the menu at the origin, the button's own position is also its scene position, so a
        // tap at (256, 300) lands on it.
        menu->setPosition(0, 0);
        made->setPosition(256, 300);
        harness_->scene()->addChild(menu);
        return made;
    }
    static std::string frameOf(const s2d::Sprite* sprite) {
        // A sprite without a frame yields an empty string, so a comparison fails normally instead
        // of dereferencing null.
        return sprite->getSpriteFrame() != nullptr ? sprite->getSpriteFrame()->getName() : std::string();
    }
    // Starts at zero for each test because GoogleTest builds a new fixture object every time.
    int presses_ = 0;
};

TEST_F(GeneralSkillButtonTest, AnEmptyLaneShowsTheUnknownPortraitWithFullBloodAndNoAnger) {
    GeneralSkillButton* empty = button(eGeneralType_None);
    EXPECT_EQ(frameOf(empty->getPortrait()), "ui_buz_iconk.png");
    EXPECT_EQ(empty->getNameLabel()->getString(), "未知");
    EXPECT_EQ(empty->getBlood(), 100.0f);
    EXPECT_EQ(empty->getAnger(), 0.0f);
    EXPECT_TRUE(empty->getPortrait()->isVisible());
    EXPECT_FALSE(empty->getFallenMark()->isVisible());
    EXPECT_FALSE(empty->getReadyMark()->isVisible());
    EXPECT_FALSE(empty->getAngerFull()->isVisible());
    EXPECT_EQ(empty->getContentSize(), s2d::Size(192, 220));
}

TEST_F(GeneralSkillButtonTest, AGeneralsButtonShowsItsPortraitAndNameAndTakesPresses) {
    GeneralSkillButton* general = button(static_cast<GENERAL_TYPES>(7));
    EXPECT_EQ(frameOf(general->getPortrait()), "portrait7");
    EXPECT_EQ(general->getNameLabel()->getString(), "general7");
    EXPECT_EQ(general->getGeneral(), 7);
    harness_->tap(s2d::Vec2(256, 300));
    EXPECT_EQ(presses_, 1);
}

TEST_F(GeneralSkillButtonTest, TheFallenMarkShowsBelowOneTenthAndStays) {
    const struct {
        float blood;
        bool fallen;
    } cases[] = {{100.0f, false}, {0.1f, false}, {0.09f, true}, {0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.blood);
        // Every case needs a new button, since one that has fallen stays fallen and would spoil
        // any later case.
        GeneralSkillButton* general = button(static_cast<GENERAL_TYPES>(7));
        general->setBlood(c.blood);
        EXPECT_EQ(general->getFallenMark()->isVisible(), c.fallen);
        EXPECT_EQ(general->getPortrait()->isVisible(), !c.fallen);
        EXPECT_EQ(general->getNameLabel()->getString(), c.fallen ? "阵亡" : "general7");
    }
    GeneralSkillButton* fallen = button(static_cast<GENERAL_TYPES>(7));
    // Anger is filled first so that the ready mark would otherwise be showing; its absence
    // afterwards is then due to the fall.
    fallen->setAnger(100.0f);
    fallen->setBlood(0.09f);
    EXPECT_FALSE(fallen->getReadyMark()->isVisible());
    // The stored blood does rise to 50, but the mark, the hidden portrait and the changed name all
    // remain.
    fallen->setBlood(50.0f);
    EXPECT_EQ(fallen->getBlood(), 50.0f);
    EXPECT_TRUE(fallen->getFallenMark()->isVisible());
    EXPECT_FALSE(fallen->getPortrait()->isVisible());
    EXPECT_EQ(fallen->getNameLabel()->getString(), "阵亡");
}

TEST_F(GeneralSkillButtonTest, AFullAngerBarGlowsAndBlinksTheReadyMark) {
    // Registered before the button is built, because the running actions are counted straight
    // after creation.
    AnimationManager::getInstance()->addAnimationWithSpriteFramesByName("angerFull", 1, 3, 0.1f, "ANI_Anger_Full");
    GeneralSkillButton* general = button(static_cast<GENERAL_TYPES>(7));
    EXPECT_EQ(general->getAngerFull()->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(general->getReadyMark()->getNumberOfRunningActions(), 1u);
    const struct {
        float anger;
        bool ready;
    } cases[] = {{100.0f, true}, {99.9f, false}, {100.8f, true}, {0.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.anger);
        general->setAnger(c.anger);
        EXPECT_EQ(general->getAngerFull()->isVisible(), c.ready);
        EXPECT_EQ(general->getReadyMark()->isVisible(), c.ready);
    }
    // The mark blinks: fully faded in after half a second, out again after another.
    general->setAnger(100.0f);
    // Nothing earlier in this test advances the clock, so both half seconds are measured from the
    // start of the blink. An extra advance above would shift the phase and change the opacities
    // expected here.
    harness_->advance(0.5);
    EXPECT_EQ(general->getReadyMark()->getOpacity(), 255);
    harness_->advance(0.5);
    EXPECT_EQ(general->getReadyMark()->getOpacity(), 0);
}

}  // namespace
