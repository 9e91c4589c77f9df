/*
 * Checks the panel that shows a city as a row of places with a marker, a strength icon and a board
 * of rewards. Which view appears depends on the city's record and on what the archive holds about
 * it, so the tests prepare both before they build the panel. Several tests also start a recorder
 * first and step the harness clock to pin down when, and how often, the panel reports that its
 * marker has settled.
 */
#include <gtest/gtest.h>

#include "Battle/BattleFlowFixture.h"
#include "Battle/NormalCityPanel.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"
#include "testkit/Visuals.h"

namespace {

class NormalCityPanelTest : public BattleFlowTest {
protected:
    NormalCityPanel* panel(const CityInfo& info) {
        NormalCityPanel* made = NormalCityPanel::create(s2d::Size(540, 507), info, nullptr);
        show(made);
        return made;
    }
    std::vector<std::string> texts(s2d::Node* root) { return s2d::testkit::textsOnScreen(root); }
    // Looks for a part of a line, as the board may put more text around it. A match is therefore
    // loose: "碎片x1" would also be found in "碎片x12".
    static bool holds(const std::vector<std::string>& lines, const std::string& part) {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(NormalCityPanelTest, TheStrengthIconGoesByTheRatioWithEachBoundInTheLowerBand) {
    const struct {
        float ratio;
        // The rows go in pairs, a band's lowest tested value and its upper bound. 0.25 still
        // belongs to the first band and 0.26 to the next; 1e30 shows that the last band has no
        // upper end.
        const char* frame;
    } cases[] = {{0.0f, "ui_city_select_hard.png"},  {0.25f, "ui_city_select_hard.png"},
                 {0.26f, "ui_city_select_die.png"},  {0.9f, "ui_city_select_die.png"},
                 {0.91f, "ui_city_select_normal.png"}, {1.4f, "ui_city_select_normal.png"},
                 {1.41f, "ui_city_select_easy.png"}, {1e30f, "ui_city_select_easy.png"}};
    // One panel takes all the ratios in turn, so the icon has to be replaced each time and not
    // just chosen at creation.
    NormalCityPanel* shown = panel(city(3));
    for (const auto& c : cases) {
        shown->setBattleResultProbability(c.ratio);
        EXPECT_EQ(frameOf(shown->getStrengthIcon()), c.frame) << c.ratio;
    }
}

TEST_F(NormalCityPanelTest, ACityWithNothingWonOpensItsFirstPlaceAndTellsTheDialogAfterAPause) {
    TagRecorder settled(NormalCityPanel::kSettledNotification);
    NormalCityPanel* shown = panel(city(3));
    EXPECT_EQ(frameOf(shown->getPlace(0)), "ui_czc_11.png");
    for (int p = 1; p < NormalCityPanel::kPlaceCount; ++p) {
        // The frame name holds the place's number counted from 1 and then 1 for open or 0 for
        // closed, so p = 1 gives "ui_czc_20.png".
        EXPECT_EQ(frameOf(shown->getPlace(p)), "ui_czc_" + std::to_string(p + 1) + "0.png");
    }
    EXPECT_EQ(shown->getPlaceNameLabel()->getString(), "野外");
    const s2d::Vec2 over = shown->getPlace(0)->getPosition() + s2d::Vec2(0, shown->getPlace(0)->getContentSize().height / 2);
    // The height may be off by a fifth of the marker's own height, while the horizontal position
    // has to match.
    EXPECT_NEAR(shown->getMarker()->getPositionY(), over.y, shown->getMarker()->getContentSize().height * 0.2f + 0.01f);
    EXPECT_FLOAT_EQ(shown->getMarker()->getPositionX(), over.x);
    // Nothing is told after 0.25 s, one notification has come by 0.35 s, and two more seconds
    // bring no second one.
    harness_->advance(0.25);
    EXPECT_EQ(settled.count(), 0);
    harness_->advance(0.1);
    EXPECT_EQ(settled.count(), 1);
    harness_->advance(2);
    EXPECT_EQ(settled.count(), 1);
}

TEST_F(NormalCityPanelTest, AfterFiveWinsTheMarkerGlidesToTheSixthPlaceAndTellsTheDialogOnArrival) {
    // An index of 5 stands for five wins, which opens the places up to index 5. It has to be
    // stored before the panel is built.
    archive_->setCurrentUnlockedLevelIndex(3, 5);
    TagRecorder settled(NormalCityPanel::kSettledNotification);
    NormalCityPanel* shown = panel(city(3));
    EXPECT_EQ(shown->getPlaceNameLabel()->getString(), "太守府");
    for (int p = 0; p < NormalCityPanel::kPlaceCount; ++p) {
        EXPECT_EQ(frameOf(shown->getPlace(p)), "ui_czc_" + std::to_string(p + 1) + "1.png");
    }
    // Gives the point half a place's height above its position, which is where the marker is
    // expected to stand.
    const auto spot = [shown](int p) {
        return shown->getPlace(p)->getPosition() + s2d::Vec2(0, shown->getPlace(p)->getContentSize().height / 2);
    };
    // The glide starts at index 4, the last place won, and ends at index 5, the next one to fight
    // for.
    EXPECT_LT(shown->getMarker()->getPosition().distance(spot(4)), 10.0f);
    harness_->advance(0.7);
    EXPECT_EQ(settled.count(), 0);
    // At 0.7 s the marker is still under way; by 0.85 s it has arrived and the notification is
    // out, so the two belong together.
    EXPECT_GT(shown->getMarker()->getPosition().distance(spot(5)), 1.0f);
    harness_->advance(0.15);
    EXPECT_EQ(settled.count(), 1);
    EXPECT_LT(shown->getMarker()->getPosition().distance(spot(5)), 12.0f);
}

TEST_F(NormalCityPanelTest, ACityWithoutFragmentsShowsNoRewardsAndNeverTheRetakeView) {
    CityInfo bare = city(2);
    // The archive says this city's fragments were already collected, which leads to the retake
    // view for the city in the retake test. A fragment count of 0 has to win over that.
    bare.debrisCount = 0;
    archive_->setGotDebrisCityID(static_cast<GENERAL_TYPES>(bare.debrisGeneral), {2});
    NormalCityPanel* shown = panel(bare);
    EXPECT_FALSE(shown->isRetakeView());
    EXPECT_TRUE(shown->getTipBoard()->getChildren().empty());
    EXPECT_TRUE(shown->getPlace(0)->isVisible());
}

TEST_F(NormalCityPanelTest, ANewCityNamesItsFragmentsAndItsLady) {
    const CityInfo withLady = city(2);  // 貂蝉 lives in 下邳
    NormalCityPanel* shown = panel(withLady);
    const std::vector<std::string> board = texts(shown->getTipBoard());
    // The expected text is built from the city's record, so only the wording around the name is
    // fixed here. On failure the whole board is printed.
    EXPECT_TRUE(holds(board, "占领" + withLady.name + "后获得：")) << ::testing::PrintToString(board);
    EXPECT_TRUE(holds(board, "碎片x" + std::to_string(withLady.debrisCount)));
    EXPECT_TRUE(holds(board, "美女：貂蝉"));
    EXPECT_FALSE(shown->isRetakeView());
}

TEST_F(NormalCityPanelTest, ACityTakenBeforeAndLostOffersOneRetakePlaceAndNamesItsHolder) {
    const CityInfo lost = city(3);
    // The retake view needs the city to be on the list of cities whose fragments were collected.
    // The unlocked index of 5 on the next line would otherwise start the glide to the sixth place.
    archive_->setGotDebrisCityID(static_cast<GENERAL_TYPES>(lost.debrisGeneral), {lost.cityId});
    archive_->setCurrentUnlockedLevelIndex(3, 5);
    TagRecorder settled(NormalCityPanel::kSettledNotification);
    NormalCityPanel* shown = panel(lost);
    ASSERT_TRUE(shown->isRetakeView());
    // Stops one short of kPlaceCount, because the last place stays visible and becomes the one to
    // retake.
    for (int p = 0; p + 1 < NormalCityPanel::kPlaceCount; ++p) EXPECT_FALSE(shown->getPlace(p)->isVisible());
    EXPECT_EQ(frameOf(shown->getPlace(5)), "ui_czc_duyige.png");
    EXPECT_EQ(frameOf(shown->getMap()), "ui_czc_ditu2.png");
    EXPECT_EQ(frameOf(shown->getTipBoard()), "ui_czc_ptshuoming.png");
    EXPECT_TRUE(holds(texts(shown->getTipBoard()), lost.name + "城已被"));
    // Long enough for both the short pause and the full glide of the earlier tests, so a second
    // notification would have shown up by now.
    harness_->advance(1.5);
    EXPECT_EQ(settled.count(), 1);  // the interrupted glide tells nothing
}

TEST_F(NormalCityPanelTest, PlacesNameTheirPositionAndTapsOnThemDoNothing) {
    const char* names[] = {"野外", "城郊", "敌营", "城楼", "大殿", "太守府", "太守府"};
    // Index 6 repeats the name of index 5, so an index one past the sixth place still gets a name.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(NormalCityPanel::getPlaceName(i), names[i]);
    TagRecorder settled(NormalCityPanel::kSettledNotification);
    NormalCityPanel* shown = panel(city(3));
    // Lets the opening pause run out first, so the single notification counted below comes from
    // the panel settling and not from a tap.
    harness_->advance(0.5);
    tapOn(shown->getPlace(0));
    tapOn(shown->getPlace(1));
    EXPECT_EQ(settled.count(), 1);
    // The second place must still show its closed frame after being tapped.
    EXPECT_EQ(frameOf(shown->getPlace(1)), "ui_czc_20.png");
}

}  // namespace
