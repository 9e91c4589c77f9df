/*
 * Checks the scrolling world map: its opening zoom and offset, the tutorial lock, the mouse wheel
 * and the colouring of the cities by holder. The fixture writes a one-row territory picture before
 * a map is built, and adding the map to the running scene starts the delay after which that
 * picture is drawn. Tests then change the archive or call the map's handlers, step the clock or
 * single frames, and read a city's colour back from the layer's pixels. Anything the map reads
 * when it opens, such as the current city or the tutorial step, has to be set before build.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScopedEnvironment.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "Map/CityButton.h"
#include "Map/MapScreenFixture.h"
#include "Map/MapScroll.h"
#include "Map/TerritoryMap.h"
#include "s2d/Layer.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"
#include "s2d_sdl/SdlWindow.h"

namespace {

class MapScrollTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        writeTerritoryPicture();
    }
    void TearDown() override {
        // The scale is a global that one test changes. Restoring it here also covers a test that
        // stops early on a failed ASSERT, since TearDown still runs.
        g_IMAGE_SCALE = 1.0f;
        MapScreenTest::TearDown();
    }
    // The scene owns the map it is given, so the returned pointer is good only until the map is
    // removed, unless the caller retains it.
    MapScroll* build(s2d::Size view = s2d::Size(400, 300)) {
        MapScroll* map = MapScroll::createWithContentSize(view);
        harness_.scene()->addChild(map);
        return map;
    }
    // The city is stored per state, which is why its setter takes the state as well.
    static void startAt(int state, int city) {
        GameArchiveManager::getInstance()->setCurrentUnlockedStateID(state);
        GameArchiveManager::getInstance()->setCurrentUnlcokedCityID(state, city);
    }
    // The colour of a city's pixel on the territory layer.
    static s2d::Color4B landOf(const MapScroll* map, int city) {
        // Needs a map whose territory layer is already drawn; before that getTerritoryMap is null.
        const std::vector<unsigned char>& bytes = map->getTerritoryMap()->getColourSprite()->getTexture()->pixels();
        // Four bytes per pixel in a single row: city 3 starts at byte 8. The at() calls throw if
        // the texture is shorter than expected.
        const size_t at = static_cast<size_t>(city - 1) * 4;
        return s2d::Color4B(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3));
    }
};

TEST_F(MapScrollTest, BuildsOneButtonPerCityOnTheMapPictureWithTheZoomLimits) {
    MapScroll* map = build();
    s2d::Sprite* picture = map->getMapPicture();
    EXPECT_EQ(map->getScrollView()->getContainer(), picture);
    EXPECT_FALSE(map->getScrollView()->isBounceable());
    EXPECT_FLOAT_EQ(map->getScrollView()->getMinScale(), 0.5f);  // max(400 / 800, 300 / 600)
    // With the global scale at 1 the upper limit is 2.1, and the map opens fully zoomed in.
    EXPECT_FLOAT_EQ(map->getScrollView()->getMaxScale(), 2.1f);
    EXPECT_FLOAT_EQ(map->getScrollView()->getZoomScale(), 2.1f);
    for (int city = 1; city <= 16; ++city) {
        CityButton* button = map->getCityButton(city);
        ASSERT_NE(button, nullptr) << city;
        EXPECT_EQ(button->getParent(), picture);
        EXPECT_FLOAT_EQ(button->getScale(), 0.45f);
        const float x = 0.125f + 0.25f * static_cast<float>((city - 1) % 4);
        // map_y runs downwards while node positions run upwards, hence the 1 - y below. City 6 has
        // x = y = 0.375 and so sits at (300, 375).
        const float y = 0.125f + 0.25f * static_cast<float>((city - 1) / 4);
        EXPECT_NEAR(button->getPositionX(), x * 800, 0.01) << city;
        EXPECT_NEAR(button->getPositionY(), (1 - y) * 600, 0.01) << city;
    }
    // The loop proves the 16 buttons exist; the count proves there are no others.
    EXPECT_EQ(harness_.findAll<CityButton>(map).size(), 16u);
}

struct ViewCase {
    const char* what;
    int state;
    int city;
    s2d::Vec2 offset;
};

// At a zoom limit of 1 (global scale 1 / 2.1) the final zoom moves nothing, so the container
// keeps the centring offset.
TEST_F(MapScrollTest, TheCurrentCityOpensCentredUnlessAnEdgeStopsIt) {
    g_IMAGE_SCALE = 1.0f / 2.1f;
    // The offset is half the view minus the city: 200 - 300 = -100 and 150 - 375 = -225. For the
    // corner the same sum gives 100 and -375, which are held to the range from view minus picture
    // up to 0, so 0 and -300.
    const ViewCase cases[] = {
        {"middle", 3, 6, s2d::Vec2(-100, -225)},  // city at (300, 375) in a 400 x 300 view
        {"corner", 1, 1, s2d::Vec2(0, -300)},     // city at (100, 525): both axes stop at an edge
    };
    for (const ViewCase& c : cases) {
        startAt(c.state, c.city);
        MapScroll* map = build();
        EXPECT_NEAR(map->getScrollView()->getZoomScale(), 1.0f, 1e-5) << c.what;
        EXPECT_NEAR(map->getScrollView()->getContentOffset().x, c.offset.x, 0.05) << c.what;
        EXPECT_NEAR(map->getScrollView()->getContentOffset().y, c.offset.y, 0.05) << c.what;
        map->removeFromParent();
    }
}

TEST_F(MapScrollTest, APictureSmallerThanTheViewOpensAtOffsetZero) {
    EXPECT_EQ(MapScroll::centredOffset(s2d::Size(400, 300), s2d::Size(300, 200), s2d::Vec2(112, 125)), s2d::Vec2(0, 0));
    // The axes are treated apart: x wants 200 - 700 = -500 and stops at 400 - 800 = -400, while
    // the picture is lower than the view and so y is 0.
    EXPECT_EQ(MapScroll::centredOffset(s2d::Size(400, 300), s2d::Size(800, 200), s2d::Vec2(700, 125)), s2d::Vec2(-400, 0));
    EXPECT_EQ(MapScroll::centredOffset(s2d::Size(400, 300), s2d::Size(800, 600), s2d::Vec2(400, 300)), s2d::Vec2(-200, -150));
}

TEST_F(MapScrollTest, Step13LocksDragAndZoomAndStep14FreesThemAtTheNextEntry) {
    GameArchiveManager::getInstance()->setTutorialCount(13);
    startAt(3, 6);
    MapScroll* map = build();
    const s2d::Vec2 before = map->getScrollView()->getContentOffset();
    harness_.drag({s2d::Vec2(200, 150), s2d::Vec2(230, 170), s2d::Vec2(260, 190)});
    EXPECT_EQ(map->getScrollView()->getContentOffset(), before);
    EXPECT_FALSE(map->getScrollView()->isTouchEnabled());

    GameArchiveManager::getInstance()->setTutorialCount(14);
    // The scene holds the only lasting reference, so without this retain the removal would destroy
    // the map. Adding it again makes it enter a second time, which is when the new step takes
    // effect.
    map->retain();
    map->removeFromParent();
    harness_.scene()->addChild(map);
    map->release();
    // The same drag as before, so only the tutorial step can account for the different result.
    harness_.drag({s2d::Vec2(200, 150), s2d::Vec2(230, 170), s2d::Vec2(260, 190)});
    EXPECT_NE(map->getScrollView()->getContentOffset(), before);
}

// The window's wheel over a city button zooms the map about the pointer, as a pinch there
// would, and taps no city; a locked map (as the tutorial locks it) does not zoom.
TEST_F(MapScrollTest, TheWheelOverACityZoomsTheMapAboutThePointerAndTapsNoCity) {
    // The driver has to be chosen before the window opens; a machine that cannot open one skips
    // the test.
    ScopedEnvironment driver("SDL_VIDEODRIVER", "offscreen");
    std::string error;
    const auto window = s2d::sdl::SdlWindow::open("map", s2d::Size(512, 768), false, &error);
    if (!window) GTEST_SKIP() << "no off-screen window: " << error;
    GameArchiveManager::getInstance()->setTutorialCount(26);
    startAt(3, 6);
    MapScroll* map = build();
    CityButton* city = map->getCityButton(6);
    const s2d::Vec2 pointer = city->getParent()->convertToWorldSpace(city->getPosition());
    // The wheel must land inside the 400 x 300 view, or the checks below would say nothing about
    // the map.
    ASSERT_TRUE(s2d::Rect(0, 0, 400, 300).containsPoint(pointer)) << pointer.x << "," << pointer.y;
    const float zoom = map->getScrollView()->getZoomScale();

    window->queueWheel(pointer, -1);
    EXPECT_TRUE(window->pumpEvents());
    EXPECT_NEAR(map->getScrollView()->getZoomScale(), zoom / 1.1f, 1e-4f);
    // The point under the pointer has to stay put while the scale changes, and the city's centre
    // serves as that point.
    const s2d::Vec2 after = city->getParent()->convertToWorldSpace(city->getPosition());
    EXPECT_NEAR(after.x, pointer.x, 0.5f);
    EXPECT_NEAR(after.y, pointer.y, 0.5f);
    EXPECT_EQ(SceneManager::getInstance()->getOpenDialogCount(), 0);

    map->getScrollView()->setTouchEnabled(false);
    window->queueWheel(pointer, -1);
    EXPECT_TRUE(window->pumpEvents());
    // Still one step of 1.1 from the start; a second zoom would have made it 1.21.
    EXPECT_NEAR(map->getScrollView()->getZoomScale(), zoom / 1.1f, 1e-4f);
}

TEST_F(MapScrollTest, TheTerritoryIsDrawnUnderTheNotice02SecondsAfterTheFirstEntry) {
    MapScroll* map = build();
    EXPECT_EQ(map->getTerritoryMap(), nullptr);
    EXPECT_TRUE(map->getDrawingNotice()->isVisible());
    EXPECT_EQ(map->getDrawingNotice()->getLocalZOrder(), MapScroll::kNoticeZOrder);
    // Taken before the draw: no trace until the draw, which reads the holders of its moment.
    AssetsBattle::getInstance()->messageBattleOccupyObservers(3);
    GameArchiveManager::getInstance()->occupyCity(eTeamType_Player, 3);
    // 0.15 s is short of the 0.2 s delay, and the next 0.1 s passes it.
    harness_.advance(0.15);
    EXPECT_EQ(map->getTerritoryMap(), nullptr);
    harness_.advance(0.1);
    ASSERT_NE(map->getTerritoryMap(), nullptr);
    EXPECT_EQ(map->getTerritoryMap()->getParent(), map->getMapPicture());
    EXPECT_EQ(map->getTerritoryMap()->getLocalZOrder(), MapScroll::kTerritoryZOrder);
    EXPECT_EQ(map->getTerritoryMap()->getPosition(), s2d::Vec2::ZERO);
    EXPECT_EQ(map->getTerritoryMap()->getAnchorPoint(), s2d::Vec2::ZERO);
    EXPECT_FALSE(map->getDrawingNotice()->isVisible());
    // City 3 shows the player's blue although force 3 or 2 held it when the map was built, so the
    // holders are read at the draw.
    EXPECT_EQ(landOf(map, 3), s2d::Color4B(0, 0, 255, 128));
    EXPECT_EQ(landOf(map, 9), s2d::Color4B(2, 2, 2, 128));
}

TEST_F(MapScrollTest, ALostWarRecoloursNothingAWonWarOrAnOfflineLossRecoloursNextFrame) {
    MapScroll* map = build();
    harness_.advance(0.3);
    ASSERT_NE(map->getTerritoryMap(), nullptr);

    // occupyCity alone sends the map nothing, so the flag given to onForcesWarEnd decides whether
    // it recolours.
    GameArchiveManager::getInstance()->occupyCity(static_cast<TeamType>(4), 9);  // behind the map's back
    map->onForcesWarEnd(static_cast<TeamType>(4), 9, false);
    EXPECT_FALSE(map->isRecolourPending());
    harness_.advanceFrames(1);
    EXPECT_EQ(landOf(map, 9), s2d::Color4B(2, 2, 2, 128));

    map->onForcesWarEnd(static_cast<TeamType>(4), 9, true);
    EXPECT_TRUE(map->isRecolourPending());
    // The request only sets a pending mark; the pixels keep the old holder until the next frame.
    EXPECT_EQ(landOf(map, 9), s2d::Color4B(2, 2, 2, 128));
    harness_.advanceFrames(1);
    EXPECT_EQ(landOf(map, 9), s2d::Color4B(3, 3, 3, 128));

    // An offline attack takes the player's cities with no war to end: the archive's broadcast.
    hold(eTeamType_Player, {1, 2});
    hold(eTeamType_ZhangJiao, {3, 4, 5, 6});
    harness_.advanceFrames(1);
    s2d::Texture2D* drawn = map->getTerritoryMap()->getColourSprite()->getTexture();
    // Two losses within one frame: the layer keeps its texture until the frame runs, and that one
    // frame then colours both cities.
    loseToForce(static_cast<TeamType>(4), 1);
    loseToForce(static_cast<TeamType>(4), 2);
    EXPECT_TRUE(map->isRecolourPending());
    EXPECT_EQ(map->getTerritoryMap()->getColourSprite()->getTexture(), drawn);
    harness_.advanceFrames(1);
    EXPECT_FALSE(map->isRecolourPending());
    EXPECT_EQ(landOf(map, 1), s2d::Color4B(3, 3, 3, 128));
    EXPECT_EQ(landOf(map, 2), s2d::Color4B(3, 3, 3, 128));
}

TEST_F(MapScrollTest, WithoutATerritoryPictureTheMapWorksUncoloured) {
    // SetUp has written the picture, so it must go before the map is built.
    std::filesystem::remove(files_.packageDir() / "statemap2.png");
    MapScroll* map = build();
    harness_.advance(0.3);
    EXPECT_EQ(map->getTerritoryMap(), nullptr);
    EXPECT_FALSE(map->getDrawingNotice()->isVisible());
    map->onBattleResultOccupy(3);
    map->updateCitys();
    EXPECT_FALSE(map->isRecolourPending());
}

TEST_F(MapScrollTest, ARemovedMapHearsNothingMore) {
    MapScroll* map = build();
    harness_.advance(0.3);
    map->removeFromParent();
    harness_.advanceFrames(2);
    EXPECT_EQ(harness_.findFirst<MapScroll>(), nullptr);
    // No check follows these calls: the test passes by getting through them, as an observer still
    // registered would be called after its map was removed.
    AssetsBattle::getInstance()->messageBattleOccupyObservers(3);
    GameArchiveManager::getInstance()->occupyCity(eTeamType_Player, 3);
    GameArchiveManager::getInstance()->setCurrentUnlockedStateID(2);
    harness_.advanceFrames(1);
}

}  // namespace
