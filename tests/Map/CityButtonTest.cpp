/*
 * Checks how a city's button on the map answers taps and drags, and how ownership, wars, defence
 * rates, tutorial steps and harem rewards change what it shows. The fixture builds a chain of
 * plain nodes down to a picture node, and place() hangs a real button there at a chosen window
 * point. A test usually sets ownership with hold(), places its buttons, then acts through the
 * harness, the button's observer methods or a posted notification. Results are read from the
 * button itself, from the topmost popup or from the display layers asked of the scene manager.
 * Archive, battle assets and notification center are shared singletons, so what a test writes
 * there can reach a placed button without a direct call.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Battle/BattlePrepareLayer.h"
#include "Common/AnimationManager.h"
#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/MessageLayer.h"
#include "Common/ScreenToolkit.h"
#include "Common/SceneManager.h"
#include "Common/ShakeAction.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/GamePlayData.h"
#include "Map/CityButton.h"
#include "Map/DefenceLayer.h"
#include "Map/MapScreenFixture.h"
#include "s2d/ActionManager.h"
#include "s2d/Log.h"
#include "s2d/NotificationCenter.h"

namespace {

// Buttons stand four levels under a battle host whose top edge is at y 700 and whose height is
// 600, as on the map tab: host, world map, scroll view, map picture, button.
class CityButtonTest : public MapScreenTest {
protected:
    static constexpr float kHostTop = 700;
    static constexpr float kHostHeight = 600;

    void SetUp() override {
        MapScreenTest::SetUp();
        host_ = s2d::Node::create();
        host_->setContentSize(s2d::Size(512, kHostHeight));
        // With the anchor at the top left corner, the position names the top edge: the host covers
        // y 100 to 700, and the default button height of 400 is its middle.
        host_->setAnchorPoint(s2d::Vec2(0, 1));
        host_->setPosition(0, kHostTop);
        harness_.scene()->addChild(host_);
        s2d::Node* map = s2d::Node::create();
        host_->addChild(map);
        s2d::Node* scroll = s2d::Node::create();
        map->addChild(scroll);
        picture_ = s2d::Node::create();
        scroll->addChild(picture_);
    }

    // The button of a city, its centre at the window point (256, y).
    CityButton* place(int city, float y = 400) {
        // State and city come from the same catalogue record, so a test names only the city. The
        // caller gets a button owned by the picture and needs no release.
        GamePlayData* catalogue = GamePlayData::getInstance();
        const CityInfo& record = catalogue->getCityInfo(city);
        CityButton* button = CityButton::create(catalogue->getStateInfo(record.stateId), record);
        button->setAnchorPoint(s2d::Vec2(0.5f, 0.5f));
        // The host is shifted from the window's origin, so the window point has to be converted
        // into the picture's space. This works only once the chain up to the scene is built, which
        // SetUp has done.
        button->setPosition(picture_->convertToNodeSpace(s2d::Vec2(256, y)));
        picture_->addChild(button);
        return button;
    }
    std::vector<int> requested() const { return SceneManager::getInstance()->getRequestedDisplayLayers(); }

    s2d::Node* host_ = nullptr;
    s2d::Node* picture_ = nullptr;
};

// What one city should look like. The flag marks an own city and goes with tappable; tappable
// without the flag is the capital or a neighbour, and neither is a closed city.
struct TappableCase {
    int city;
    bool tappable;
    bool flag;
};

TEST_F(CityButtonTest, TheCapitalOwnCitiesAndTheirNeighboursAreTappableTheRestGrey) {
    // With only 5 held, 4 and 6 are open as its neighbours, while 7 is two steps away and stays
    // closed. City 1 is open although nothing beside it is held, because the capital needs no
    // neighbour.
    hold(eTeamType_Player, {5});
    const TappableCase cases[] = {
        {1, true, false}, {5, true, true}, {4, true, false}, {6, true, false}, {7, false, false}, {kIsolatedCity, false, false},
    };
    for (const TappableCase& c : cases) {
        CityButton* button = place(c.city);
        EXPECT_EQ(button->isTappable(), c.tappable) << c.city;
        EXPECT_EQ(button->getHolder()->getTag(), c.tappable ? CityButton::kTappableTag : CityButton::kDeafTag) << c.city;
        EXPECT_EQ(button->getFlag()->isVisible(), c.flag) << c.city;
        const s2d::Color3B shade = c.tappable ? s2d::Color3B(255, 255, 255) : s2d::Color3B(100, 100, 100);
        for (s2d::Node* child : button->getHolder()->getChildren()) {
            // The swords keep full colour even on a grey button, so they are left out here and
            // checked on their own below.
            if (child != button->getSwords()) {
                EXPECT_EQ(child->getColor(), shade) << c.city;
            }
        }
        EXPECT_EQ(button->getSwords()->getColor(), s2d::Color3B(255, 255, 255));
        const char* state = c.flag ? "own" : (c.tappable ? "open" : "closed");
        EXPECT_EQ(button->describeContent(), "city=" + std::to_string(c.city) + " " + state + " at=256,400");
        // Each case puts its button on the same window point, so the previous one has to go first.
        button->removeFromParent();
    }
}

TEST_F(CityButtonTest, AChangeOfHandsAnywhereClosesOrOpensTheNeighbours) {
    // City 7 is open only through 6 here. Once 6 is lost, holding 5 is not enough to keep it open.
    hold(eTeamType_Player, {5, 6});
    CityButton* seven = place(7);
    EXPECT_TRUE(seven->isTappable());
    EXPECT_EQ(seven->getLocalZOrder(), CityButton::kTappableZOrder);
    loseToForce(static_cast<TeamType>(4), 6);
    EXPECT_FALSE(seven->isTappable());
    EXPECT_EQ(seven->getHolder()->getTag(), CityButton::kDeafTag);
    // A result broadcast that changes no ownership must leave the button closed: the flag says a
    // battle was won, not that this city is within reach.
    AssetsBattle::getInstance()->messageBattleResultObservers(true);
    EXPECT_FALSE(seven->isTappable());
    // The new owner is written before the broadcast, so a button that looks up ownership on
    // hearing it finds 6 held again and opens 7.
    GameArchiveManager::getInstance()->occupyCity(eTeamType_Player, 6);
    AssetsBattle::getInstance()->messageBattleResultObservers(true);
    EXPECT_TRUE(seven->isTappable());
}

TEST_F(CityButtonTest, ATapOpensDefenceForAnOwnCityAndPreparationForANeighbour) {
    hold(eTeamType_Player, {5});
    CityButton* own = place(5);
    tapOn(own->getHolder());
    ASSERT_NE(top<DefenceLayer>(), nullptr);
    EXPECT_EQ(top<DefenceLayer>()->getCity().cityId, 5);
    // The second button stands where the first stood, so both the open screen and the old button
    // are cleared before it is tapped.
    closePopups();
    own->removeFromParent();

    CityButton* neighbour = place(6);
    tapOn(neighbour->getHolder());
    ASSERT_NE(top<BattlePrepareLayer>(), nullptr);
    EXPECT_EQ(top<BattlePrepareLayer>()->getCity().cityId, 6);
    // One sound for each of the two taps, whichever screen they opened.
    EXPECT_EQ(tapSounds(), 2);
}

TEST_F(CityButtonTest, AWarShowsTheWarMessageOnOwnAndOnDeafCities) {
    hold(eTeamType_Player, {5});
    hold(static_cast<TeamType>(4), {7, 8, 9});
    hold(static_cast<TeamType>(3), {kIsolatedCity, 11, 12, 13, 14, 15, 16, 1, 2, 3});  // 1-3 also force 2's
    CityButton* isolated = place(kIsolatedCity);
    // Without a war this city has no own neighbour and ignores the tap, which gives the baseline
    // for the same tap during the war.
    tapOn(isolated->getHolder());
    EXPECT_TRUE(requested().empty());

    std::vector<long long> remaining = {20};
    isolated->onForcesWarContinueUpdate(kIsolatedCity, static_cast<TeamType>(4), remaining);
    tapOn(isolated->getHolder());
    ASSERT_NE(top<MessageLayer>(), nullptr);
    EXPECT_EQ(top<MessageLayer>()->getTitle(), "势力正在交战");
    // The force handed to the update stands above VS, and the force holding the city, number 3
    // here, stands below it.
    EXPECT_EQ(top<MessageLayer>()->getContent(), "four军(6800人)\n   VS\nthree军(5600人)！");
    closePopups();

    // The end call takes the force first and the city second, the reverse of the update call.
    // Afterwards the city is deaf again, so the war had opened it only for its message.
    isolated->onForcesWarEnd(static_cast<TeamType>(4), kIsolatedCity, false);
    tapOn(isolated->getHolder());
    EXPECT_TRUE(requested().empty());
    isolated->removeFromParent();

    CityButton* own = place(5);
    own->onForcesWarContinueUpdate(6, static_cast<TeamType>(4), remaining);  // another city's war
    EXPECT_FALSE(own->getSwords()->isVisible());
    own->onForcesWarContinueUpdate(5, static_cast<TeamType>(4), remaining);
    // An own city would normally open its defence screen. During its war the message takes that
    // place, and the whole scene is searched to show that no defence screen was opened as well.
    tapOn(own->getHolder());
    EXPECT_NE(top<MessageLayer>(), nullptr);
    EXPECT_EQ(onScene<DefenceLayer>(), nullptr);
}

TEST_F(CityButtonTest, ASidewaysDragPastAQuarterWidthIsNoTapAVerticalOneIs) {
    CityButton* capital = place(1);
    const float quarter = capital->getContentSize().width / 4;
    const s2d::Vec2 centre(256, 400);
    // The finger goes two units past the quarter width and returns to the centre before it lifts.
    // Still no tap results, so the farthest sideways reach counts and not the point of release.
    harness_.drag({centre, centre + s2d::Vec2(quarter + 2, 0), centre});
    EXPECT_TRUE(requested().empty());
    // Two units short of the quarter is still a tap, even though the finger lifts away from where
    // it went down.
    harness_.drag({centre, centre + s2d::Vec2(quarter - 2, 0)});
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_BattlePreparation});
    closePopups();
    // The finger travels 80 units upwards, from 40 below the centre to 40 above it, without any
    // sideways movement to cancel the tap.
    harness_.drag({centre + s2d::Vec2(0, -40), centre + s2d::Vec2(0, 40)});
    EXPECT_EQ(requested(), std::vector<int>{eDisplayLayer_BattlePreparation});
}

TEST_F(CityButtonTest, NoTapWhileAFightRunsOrFromOutsideTheHostsExtent) {
    // The centre is at y 740 while the host ends at 700. The capital is used because it is
    // tappable without any ownership, so only the host's extent can refuse the tap.
    place(1, kHostTop + 40);  // above the host's top edge
    tapOn(harness_.findFirst<CityButton>()->getHolder());
    EXPECT_TRUE(requested().empty());
    harness_.findFirst<CityButton>()->removeFromParent();

    CityButton* capital = place(1);
    AssetsBattle::getInstance()->setIsAnyFighting(true);
    tapOn(capital->getHolder());
    EXPECT_TRUE(requested().empty());
    AssetsBattle::getInstance()->setIsAnyFighting(false);
    // The button's own visibility is left alone; hiding the host above it has to be enough to
    // refuse the tap.
    host_->setVisible(false);
    tapOn(capital->getHolder());
    EXPECT_TRUE(requested().empty());
    host_->setVisible(true);
    // The same tap works once both conditions are lifted, which shows that they caused the
    // refusals. A count of one also shows that no refused tap was kept and carried out later.
    tapOn(capital->getHolder());
    EXPECT_EQ(requested().size(), 1u);
}

TEST_F(CityButtonTest, AButtonWithoutAHostTakesNoTouch) {
    GamePlayData* catalogue = GamePlayData::getInstance();
    // Added straight to the scene, the button has no host four levels up whose extent could be
    // tested. It is the capital's button, so ownership is not what stops the tap.
    CityButton* loose = CityButton::create(catalogue->getStateInfo(1), catalogue->getCityInfo(1));
    loose->setPosition(256, 400);
    harness_.scene()->addChild(loose);
    tapOn(loose->getHolder());
    EXPECT_TRUE(requested().empty());
}

// Expected warning for one defence rate. The frame is null where the warning is hidden, and is
// then not compared.
struct WarningCase {
    int rate;
    bool shown;
    const char* frame;
};

// The crossed swords loop while the city's war runs and the weak-defence warning pulses while
// it shows; hidden, both wait where they are, also after the map leaves and enters the scene.
TEST_F(CityButtonTest, TheSwordsAnimateOnlyWhileTheCitysWarRunsTheWarningOnlyWhileShown) {
    // Registered before place(), so the animation exists when the button is built. It has 20
    // frames of 0.05 s, so one loop lasts 1 s.
    AnimationManager::getInstance()->addAnimationWithSpriteFramesByName("ani_fight_sword_", 1, 20, 0.05f, "ANI_FIGHT_SWORD");
    hold(eTeamType_Player, {5});
    CityButton* button = place(5);
    s2d::Sprite* swords = button->getSwords();
    s2d::Sprite* warning = button->getWarning();
    // The action already exists while the swords are hidden. Showing and hiding pauses and resumes
    // it, so the count alone does not tell whether they move.
    ASSERT_EQ(swords->getNumberOfRunningActions(), 1u);
    // Counts the different frames seen while time moves on by one frame length per step. One name
    // means the swords stood still; 20 steps span a whole loop.
    auto framesOver = [&](int steps) {
        std::set<std::string> frames;
        for (int i = 0; i < steps; ++i) {
            harness_.advance(0.05);
            frames.insert(swords->getSpriteFrameName());
        }
        return frames.size();
    };
    auto scalesOver = [&](int steps) {
        std::set<float> scales;
        for (int i = 0; i < steps; ++i) {
            harness_.advance(0.05);
            scales.insert(warning->getScale());
        }
        return scales.size();
    };
    EXPECT_EQ(framesOver(20), 1u);
    EXPECT_TRUE(swords->getActionManager()->isTargetPaused(swords));

    std::vector<long long> remaining = {20};
    button->onForcesWarContinueUpdate(5, static_cast<TeamType>(4), remaining);
    EXPECT_EQ(swords->getSpriteFrameName(), "ani_fight_sword_1.png") << "shown before its first step";
    // A full loop could show up to 20 names. Asking for ten proves movement without depending on
    // how each 0.05 s step rounds to a frame.
    EXPECT_GE(framesOver(20), 10u);
    button->onForcesWarEnd(static_cast<TeamType>(4), 5, false);
    EXPECT_EQ(framesOver(20), 1u);

    button->onGameDefUpg(5, 10);
    EXPECT_GT(scalesOver(10), 5u);
    button->onGameDefUpg(5, 90);
    EXPECT_EQ(scalesOver(10), 1u);

    // Leaving and entering the scene again resumes a subtree; the hidden ones stay held.
    button->retain();
    // The reference taken above keeps the button alive while it has no parent. Cleanup is off
    // because it would stop the actions, and the checks below need them to survive the trip.
    button->removeFromParentAndCleanup(false);
    picture_->addChild(button);
    button->release();
    EXPECT_EQ(framesOver(20), 1u);
    EXPECT_EQ(scalesOver(10), 1u);
    button->onForcesWarContinueUpdate(5, static_cast<TeamType>(4), remaining);
    EXPECT_GE(framesOver(20), 10u);

    // Outside the host's window (the map scrolled away) the swords wait too, until it is back.
    const s2d::Vec2 inView = button->getPosition();
    // Window y -400 lies far below the host's lower edge at 100. The test moves the button itself,
    // without any scrolling, so it also asks for the check by hand after each move.
    button->setPosition(picture_->convertToNodeSpace(s2d::Vec2(256, -400)));
    button->holdHiddenAnimations();
    EXPECT_EQ(framesOver(20), 1u);
    button->setPosition(inView);
    button->holdHiddenAnimations();
    EXPECT_GE(framesOver(20), 10u);
}

TEST_F(CityButtonTest, TheDefenceRateSetsTheWarningOfAnOwnCity) {
    hold(eTeamType_Player, {5});
    CityButton* own = place(5);
    // City 7 belongs to no one the player holds and gets the same rates as city 5, which shows
    // that the warning depends on ownership and not on the rate alone.
    CityButton* enemy = place(7, 200);
    // Both sides of each bound: below 50 is red, 50 to 79 yellow, and from 80 on nothing shows.
    // The defence screen draws its bounds one higher, with 50 still red and 80 still yellow.
    const WarningCase cases[] = {
        {49, true, "ui_panel_tishihong_icon.png"},
        {50, true, "ui_panel_tishihuang_icon.png"},
        {79, true, "ui_panel_tishihuang_icon.png"},
        {80, false, nullptr},
    };
    for (const WarningCase& c : cases) {
        own->onGameDefUpg(5, c.rate);
        EXPECT_EQ(own->getWarning()->isVisible(), c.shown) << c.rate;
        if (c.frame != nullptr) {
            EXPECT_EQ(own->getWarning()->getSpriteFrameName(), c.frame) << c.rate;
        }
        enemy->onGameDefUpg(7, c.rate);
        EXPECT_FALSE(enemy->getWarning()->isVisible()) << c.rate;
    }
    own->onGameDefUpg(6, 10);  // another city's rate
    EXPECT_FALSE(own->getWarning()->isVisible());
}

TEST_F(CityButtonTest, ADefenceWriteReachesTheCitysButton) {
    hold(eTeamType_Player, {5});
    CityButton* own = place(5);
    // Only the archive is written and the button is not called. The red frame shows that the
    // resulting rate, below 50, came through to it.
    GameArchiveManager::getInstance()->setDefLevelByType(5, eDefType_Moat, 1);  // all strengths 0
    EXPECT_TRUE(own->getWarning()->isVisible());
    EXPECT_EQ(own->getWarning()->getSpriteFrameName(), "ui_panel_tishihong_icon.png");
}

TEST_F(CityButtonTest, TheTutorialSpotlightFallsOnTheCapitalAndStep13Advances) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The capital is placed first here, and that order matters: with city 2 first, as in the next
    // test, the same post advances the step but lays no spotlight.
    archive->setTutorialCount(13);
    place(1);
    place(2, 200);
    s2d::NotificationCenter::getInstance()->postNotification("SHIELD_XUZHOU");
    // Two buttons are on the map, yet one post moves the step by one only, from 13 to 14.
    EXPECT_EQ(archive->getTutorialCount(), 14);
    ShieldLayer* spotlight = harness_.findFirst<ShieldLayer>();
    ASSERT_NE(spotlight, nullptr);
    // The spotlight hangs on the scene and not on the map picture, so moving or scaling the
    // picture does not carry it along.
    EXPECT_EQ(spotlight->getParent(), harness_.scene());
    EXPECT_EQ(spotlight->getLocalZOrder(), 10);
}

TEST_F(CityButtonTest, WithAnotherCityFirstStep13AdvancesWithoutASpotlight) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setTutorialCount(13);
    place(2, 200);
    place(1);
    s2d::NotificationCenter::getInstance()->postNotification("SHIELD_XUZHOU");
    EXPECT_EQ(archive->getTutorialCount(), 14);
    EXPECT_EQ(harness_.findFirst<ShieldLayer>(), nullptr);

    archive->setTutorialCount(16);  // not a spotlight step
    s2d::NotificationCenter::getInstance()->postNotification("SHIELD_XUZHOU");
    EXPECT_EQ(harness_.findFirst<ShieldLayer>(), nullptr);
    EXPECT_EQ(archive->getTutorialCount(), 16);
}

// "此时不强制引导": a finger alone on the capital's top edge, at every finger's size, above the
// other cities; the tap it asks for takes it away, and the next request places one finger again.
TEST_F(CityButtonTest, AtTheUnforcedStepAFingerAlonePointsAtTheCapitalUntilItIsTapped) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    archive->setTutorialCount(14);
    CityButton* capital = place(1);
    place(2, 200);
    // The finger is a child of the picture and would be drawn twice as large. The size check below
    // holds only if the finger makes up for this scale.
    picture_->setScale(2);
    // Two requests in a row must not stack two fingers, hence the count of exactly one below.
    for (int request = 0; request < 2; ++request) {
        s2d::NotificationCenter::getInstance()->postNotification("SHIELD_XUZHOU");
    }
    EXPECT_EQ(harness_.findFirst<ShieldLayer>(), nullptr);
    EXPECT_EQ(archive->getTutorialCount(), 14);
    std::vector<FingerSprite*> fingers = harness_.findAll<FingerSprite>();
    ASSERT_EQ(fingers.size(), 1u);
    FingerSprite* finger = fingers.front();
    EXPECT_EQ(finger->getParent(), picture_);
    EXPECT_GT(finger->getLocalZOrder(), CityButton::kTappableZOrder);
    const s2d::Size holder = capital->getHolder()->getContentSize();
    // The expected tip is the middle of the holder's top edge, and the finger's own origin is its
    // tip. Both are compared in world space, because they have different parents.
    const s2d::Vec2 edge = capital->getHolder()->convertToWorldSpace(s2d::Vec2(holder.width / 2, holder.height));
    const s2d::Vec2 tip = finger->convertToWorldSpace(s2d::Vec2::ZERO);
    EXPECT_NEAR(tip.x, edge.x, 0.01f);
    EXPECT_NEAR(tip.y, edge.y, 0.01f);
    EXPECT_NEAR(ScreenToolkit::worldSize(finger->getFingerImage()).height,
                finger->getFingerImage()->getContentSize().height * g_IMAGE_SCALE, 0.01f);

    tapOn(capital->getHolder());
    ASSERT_NE(top<BattlePrepareLayer>(), nullptr);
    EXPECT_TRUE(harness_.findAll<FingerSprite>().empty());
}

TEST_F(CityButtonTest, ALadysCityShowsHerPortrait) {
    EXPECT_EQ(place(2)->getPortrait()->getSpriteFrameName(), "d1.png");
    EXPECT_EQ(place(3, 200)->getPortrait(), nullptr);
}

TEST_F(CityButtonTest, AKindWithoutAnIconShowsThePlateAloneLoggedOnce) {
    GamePlayData* catalogue = GamePlayData::getInstance();
    // A copy of the record, so the changed kind does not reach the catalogue and city 4 can still
    // be placed normally at the end.
    CityInfo odd = catalogue->getCityInfo(4);
    odd.cityKind = 9;
    s2d::ScopedLogCapture log;
    CityButton* first = CityButton::create(catalogue->getStateInfo(odd.stateId), odd);
    CityButton* second = CityButton::create(catalogue->getStateInfo(odd.stateId), odd);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getContentSize(), s2d::Size(100, 100));  // the plate's placeholder, no icon above it
    int mentions = 0;
    // Each matching line adds one. The bound is at most one, so the test also passes if the
    // message had already been logged before the capture began.
    for (const std::string& line : log.sink().lines()) mentions += line.find("which has no icon") != std::string::npos;
    EXPECT_LE(mentions, 1);
    // The icon's height of 100 plus 95 % of the plate's 100 gives 195.
    EXPECT_EQ(place(4)->getContentSize(), s2d::Size(100, 195));  // icon, then 95 % of the plate
}

TEST_F(CityButtonTest, TheHaremRewardShakesTheButtonsOfStatesWithARewardWaiting) {
    // The number in the key is one less than the state's, so key 0 belongs to the state of city 1
    // and key 1 to that of city 4.
    storeRaw("IsHaremGirl_0_GetReward", "1");  // state 1
    storeRaw("IsHaremGirl_1_GetReward", "0");  // state 2
    CityButton* waiting = place(1);
    CityButton* idle = place(4, 200);
    s2d::NotificationCenter::getInstance()->postNotification("NC_HAVEHAREM_REWARD");
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 1u);
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
    s2d::NotificationCenter::getInstance()->postNotification("NC_GOTHAREM_REWARD");
    // The count stays at one: the shake goes on, and the second notification does not add another
    // on top.
    EXPECT_EQ(waiting->getNumberOfRunningActions(), 1u);  // its reward still waits
    // Even asked directly, the idle button starts nothing, because the stored value of its state
    // is 0.
    idle->checkHaremCanGetReward();
    s2d::NotificationCenter::getInstance()->postNotification("NC_GOTHAREM_REWARD");
    EXPECT_EQ(idle->getNumberOfRunningActions(), 0u);
}

TEST_F(CityButtonTest, ARemovedButtonHearsNothingMore) {
    hold(eTeamType_Player, {5});
    place(5)->removeFromParent();
    harness_.advanceFrames(2);
    // From here on, each call uses a channel that a placed button reacts to: ownership, defence
    // level, tutorial and harem. A registration left behind by the removed button would be called
    // on an object that is gone.
    loseToForce(eTeamType_ZhangJiao, 5);
    GameArchiveManager::getInstance()->setDefLevelByType(5, eDefType_Moat, 2);
    s2d::NotificationCenter::getInstance()->postNotification("SHIELD_XUZHOU");
    s2d::NotificationCenter::getInstance()->postNotification("NC_HAVEHAREM_REWARD");
    EXPECT_EQ(harness_.findFirst<CityButton>(), nullptr);
}

}  // namespace
