/*
 * Exercises the elite-level panel of a city: which level buttons open, where the highlight stands,
 * what the tip and the reward board show, and what a tap reports. Progress is written into the
 * archive first and the panel is built afterwards, so each test sees the state the panel opened
 * with. Updates are then driven either by a position passed straight to the panel or by a
 * simulated tap. A recording listener, shared by the helpers that build panels, keeps the level
 * ids the panel announces.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/EliteCityPanel.h"
#include "Common/WorldBoxes.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsToken.h"
#include "GamePlayData/GamePlayData.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

// Keeps the ids in the order they arrive, so a comparison with the whole vector catches a missing
// call, a repeated one and one made while the panel was being built.
class ChoiceRecorder : public EliteCityPanelProtocol {
public:
    void onEliteLevelSelected(int levelId) override { chosen.push_back(levelId); }
    std::vector<int> chosen;
};

class EliteCityPanelTest : public BattleFlowTest {
protected:
    // The listener is a member of the fixture and goes in by address, so it is there for as long
    // as the test body uses the panel. Showing the panel is part of the helper because taps and
    // world boxes need it on screen.
    EliteCityPanel* panel(const CityInfo& info) {
        EliteCityPanel* made = EliteCityPanel::create(s2d::Size(540, 507), info, &listener_);
        show(made);
        return made;
    }
    // City 1 with its first three elite levels open and the first level's battle kind cleared.
    EliteCityPanel* panelWithFirstKindCleared() {
        const CityInfo held = city(1);
        // The battle kind is read from the level itself, because the first-clear mark is stored
        // per city and kind, not per level id.
        const LevelInfo first = GamePlayData::getInstance()->getEliteLevelInfo(held.eliteLevelIds[0]);
        archive_->setEliteEveryCheckPointFirstIn(held.cityId, static_cast<BattleType>(first.battleMode), 1);
        // The index counts from zero: 2 opens positions 0, 1 and 2. Both archive writes stand
        // before the panel is built.
        archive_->setCurrentUnlockedEliteLevelIndex(1, 2);
        return panel(held);
    }
    // The highlight frame sits 6 units above the button's own position, so tests compare against
    // this spot and not against the button.
    static s2d::Vec2 highlightSpotOf(const s2d::Node* button) { return button->getPosition() + s2d::Vec2(0, 6); }
    ChoiceRecorder listener_;
};

TEST_F(EliteCityPanelTest, FourEliteLevelsMakeARowOfThreeAndARowOfOne) {
    CityInfo four = city(1);
    four.eliteLevelIds = {1, 2, 3, 4};
    EliteCityPanel* shown = panel(four);
    const auto& buttons = shown->getLevelButtons();
    ASSERT_EQ(buttons.size(), 4u);
    // Positions 0 to 2 share one height. Position 3 wraps to a lower row and starts again under
    // the first column.
    EXPECT_FLOAT_EQ(buttons[0]->getPositionY(), buttons[2]->getPositionY());
    EXPECT_LT(buttons[3]->getPositionY(), buttons[0]->getPositionY());
    EXPECT_FLOAT_EQ(buttons[3]->getPositionX(), buttons[0]->getPositionX());
    EXPECT_LT(buttons[0]->getPositionX(), buttons[1]->getPositionX());
    // The picture number is the position, not the level id: ids 1 to 4 show the pictures 0 to 3.
    for (int a = 0; a < 4; ++a) EXPECT_EQ(frameOf(buttons[static_cast<size_t>(a)]), "ui_czc_elite_" + std::to_string(a) + ".png");
}

TEST_F(EliteCityPanelTest, NothingWonOpensOnlyTheFirstLevelOnTheDuelTip) {
    EliteCityPanel* shown = panel(city(1));
    const auto& buttons = shown->getLevelButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_TRUE(buttons[0]->isEnabled());
    EXPECT_FALSE(buttons[1]->isEnabled());
    EXPECT_FALSE(buttons[2]->isEnabled());
    EXPECT_EQ(shown->getHighlight()->getPosition(), highlightSpotOf(buttons[0]));
    EXPECT_EQ(shown->getTipText()->getString(), EliteCityPanel::tipForPosition(0));
    // The line above compares the panel with the same function that supplies the tip, so this one
    // pins the wording on its own.
    EXPECT_NE(EliteCityPanel::tipForPosition(0).find("单挑模式"), std::string::npos);
    const LevelInfo first = GamePlayData::getInstance()->getEliteLevelInfo(city(1).eliteLevelIds[0]);
    // Coins go through the unit conversion, while the experience is expected with all its digits.
    EXPECT_EQ(shown->getCoinText()->getString(), ConvertStringByUnit(first.coins, 2));
    EXPECT_EQ(shown->getExperienceText()->getString(), first.experience.toString());
    EXPECT_TRUE(shown->getDiamondText()->isVisible());
    EXPECT_EQ(shown->getDiamondText()->getString(), std::to_string(first.firstClearDiamonds));
    EXPECT_EQ(frameOf(shown->getBoard()), "ui_czc_jyshuoming2.png");
}

TEST_F(EliteCityPanelTest, FiveWonOpensOnTheThirdPositionAndItsDefenceTip) {
    // Index 5 lies past the city's three positions (0 to 2), yet the panel must open on position 2
    // and not look for a sixth button.
    archive_->setCurrentUnlockedEliteLevelIndex(1, 5);
    EliteCityPanel* shown = panel(city(1));
    EXPECT_EQ(shown->getHighlight()->getPosition(), highlightSpotOf(shown->getLevelButtons()[2]));
    EXPECT_EQ(shown->getTipText()->getString(), EliteCityPanel::tipForPosition(2));
    EXPECT_NE(EliteCityPanel::tipForPosition(2).find("防御模式"), std::string::npos);
    EXPECT_EQ(EliteCityPanel::tipForPosition(3), "");
}

TEST_F(EliteCityPanelTest, AKindsFirstClearHidesItsDiamondsForEveryLevelOfThatKind) {
    EliteCityPanel* shown = panelWithFirstKindCleared();
    // The argument is a position within the city, not a level id.
    shown->updateInfo(0);
    EXPECT_FALSE(shown->getDiamondText()->isVisible());
    EXPECT_EQ(frameOf(shown->getBoard()), "ui_czc_jyshuoming.png");
    // With the diamonds hidden the token text stands at x 295 instead of 410, 115 units further
    // left, and its height stays at 94. The board picture changes along with it.
    EXPECT_EQ(shown->getTokenText()->getPosition(), s2d::Vec2(295, 94));
    shown->updateInfo(1);  // another kind still pays its diamonds
    EXPECT_TRUE(shown->getDiamondText()->isVisible());
    EXPECT_EQ(shown->getTokenText()->getPosition(), s2d::Vec2(410, 94));
}

// Each figure of the board says what it is just left of it, with the first-clear diamonds
// shown and hidden (the tokens then stand elsewhere), and no word lies over a figure.
TEST_F(EliteCityPanelTest, EachFigureOfTheBoardSaysWhatItIs) {
    EliteCityPanel* shown = panelWithFirstKindCleared();
    // The label pointers are taken once, before updateInfo runs, so the panel has to rewrite these
    // labels in place. Replacing them on an update would leave this table pointing at old nodes.
    const struct {
        s2d::Label* figure;
        const char* words;
    } figures[] = {{shown->getCoinText(), "铜钱"},
                   {shown->getExperienceText(), "经验"},
                   {shown->getDiamondText(), "首通元宝"},
                   {shown->getTokenText(), "军令"}};
    // Position 0 has the cleared kind and hides its diamonds, position 1 still shows them, so both
    // layouts are measured.
    for (int position : {0, 1}) {
        SCOPED_TRACE(position);
        shown->updateInfo(position);
        std::vector<s2d::Rect> boxes;
        for (const auto& f : figures) {
            const s2d::Label* caption = captionOf(f.figure);
            ASSERT_NE(caption, nullptr) << f.words;
            EXPECT_EQ(caption->getString(), f.words);
            // A hidden figure still needs its caption with the right words, checked above, but it
            // takes no part in the layout checks.
            if (!f.figure->isVisible()) continue;
            const s2d::Rect words = worldBox(caption), figure = worldBox(f.figure);
            EXPECT_TRUE(standsBefore(words, figure)) << f.words << " " << words << " " << figure;
            boxes.push_back(words);
            boxes.push_back(figure);
        }
        // Each visible figure adds two boxes, its caption and itself: three figures give 6, four
        // give 8. The count also proves that the skip above left out no more than the diamonds.
        EXPECT_EQ(boxes.size(), position == 0 ? 6u : 8u) << "the diamonds show only before the kind's first clear";
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 compares each pair once and no box with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].intersectsRect(boxes[j])) << boxes[i] << " " << boxes[j];
        }
    }
}

TEST_F(EliteCityPanelTest, ATapMovesTheHighlightShowsTheLevelAndTellsTheListener) {
    archive_->setCurrentUnlockedEliteLevelIndex(1, 2);
    EliteCityPanel* shown = panel(city(1));
    const auto& buttons = shown->getLevelButtons();
    tapOn(buttons[1]);
    // One tap gives exactly one entry, and the listener receives the level id, not the position 1.
    EXPECT_EQ(listener_.chosen, std::vector<int>{city(1).eliteLevelIds[1]});
    EXPECT_EQ(shown->getHighlight()->getPosition(), highlightSpotOf(buttons[1]));
    EXPECT_EQ(shown->getTipText()->getString(), EliteCityPanel::tipForPosition(1));
}

TEST_F(EliteCityPanelTest, TheElitePositionsCarryTheirModesBattleKinds) {
    // 0 a duel, 1 a timed battle, 2 a defence, as the tips say.
    const int kinds[] = {3, 1, 2};
    for (int cityId : {1, 46, 92}) {
        const CityInfo held = city(cityId);
        for (size_t k = 0; k < 3; ++k) {
            // battleMode does not follow the position numbering: the duel at position 0 carries 3,
            // while positions 1 and 2 carry 1 and 2.
            EXPECT_EQ(GamePlayData::getInstance()->getEliteLevelInfo(held.eliteLevelIds[k]).battleMode, kinds[k]) << cityId;
        }
    }
}

TEST_F(EliteCityPanelTest, TheBoardShowsTheBattleTokensAgainstTheAllowance) {
    EliteCityPanel* shown = panel(city(1));
    AssetsToken* tokens = AssetsToken::getInstance();
    // Both halves are read from the token singleton, so the check holds for whatever amount the
    // fixture leaves there.
    EXPECT_EQ(shown->getTokenText()->getString(),
              tokens->getCurrentAvailableToken().toString() + "/" + tokens->getTokenTotals().toString());
}

}  // namespace
