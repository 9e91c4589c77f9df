/*
 * Prepares a running map scene over a small 16-city world and takes it down again. Setup builds on
 * the base fixture's, drops the screens' singletons, shares the cities out among the forces, fixes
 * the size of the placeholder map art and starts the scene last. Teardown closes popups, empties
 * the scene and runs one frame before it drops the singletons and hands over to the base. The
 * other helpers change who holds a city, write the territory picture or work the screens by taps.
 */
#include "Map/MapScreenFixture.h"

#include "Common/AudioManager.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldingLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/AssetsBattle.h"
#include "GamePlayData/AssetsCoin.h"
#include "GamePlayData/AssetsPeople.h"
#include "GamePlayData/GamePlayData.h"
#include "MainScreen/HaremManager.h"
#include "gamedata/TerritoryPicture.h"

// City pixels carry (id, 0, 0), so non-zero green and blue keep this colour apart from all 16.
const s2d::Color4B MapScreenTest::kStrangerColour(200, 201, 202, 255);

namespace {

void resetScreensState() {
    AssetsBattle::destroyInstance();
    AssetsCoin::destroyInstance();
    AssetsPeople::destroyInstance();
    HaremManager::destroyInstance();
    AudioManager::destroyInstance();
}

}  // namespace

std::string MapScreenTest::extraGamePlaySql() const {
    // The base script comes first, because the UPDATEs below change only City rows that already
    // exist.
    std::string sql = MapTest::extraGamePlaySql();
    for (int city = 1; city <= 16; ++city) {
        std::string near;
        for (const int other : {city - 1, city + 1}) {
            // Neighbours follow the id, not the grid: city 5 gets "4-6", city 9 gets only "8"
            // because 10 is left out, and city 10 gets an empty list.
            if (other < 1 || other > 16 || other == kIsolatedCity || city == kIsolatedCity) continue;
            near += (near.empty() ? "" : "-") + std::to_string(other);
        }
        const int column = (city - 1) % 4;
        const int row = (city - 1) / 4;
        sql += "UPDATE City SET neighbours='" + near + "', map_x='" + std::to_string(0.125 + 0.25 * column) +
               "', map_y='" + std::to_string(0.125 + 0.25 * row) + "' WHERE id=" + std::to_string(city) + ";";
    }
    for (const char* table : {"T_Def_LiuXingNu", "T_Def_YuNiChi", "T_Def_GongJianTa", "T_Def_DiCiTai"}) {
        for (int level = 4; level <= kTopDefenceLevel; ++level) {
            const std::string n = std::to_string(level);
            sql += std::string("INSERT INTO ") + table + " VALUES (" + n + ",'" + n + "','" + n + "'," + n + ");";
        }
    }
    return sql;
}

void MapScreenTest::SetUp() {
    MapTest::SetUp();
    resetScreensState();
    hold(eTeamType_Player, {});
    hold(eTeamType_ZhangJiao, {1, 2, 3, 4, 5, 6});
    hold(static_cast<TeamType>(3), {9, 10, 11, 12, 13, 14, 15, 16});
    hold(static_cast<TeamType>(4), {7, 8});
    frames_.setSize("statemap.png", s2d::Size(800, 600));
    frames_.setSize("map_surface.png", s2d::Size(800, 600));
    harness_.runScene();
}

void MapScreenTest::TearDown() {
    closePopups();
    harness_.scene()->removeAllChildren();
    // This frame runs while the singletons still exist; they are dropped only in the next step.
    harness_.advanceFrames(1);
    resetScreensState();
    MapTest::TearDown();
}

// Every popup still open closes through the dispatcher, the top one first.
void MapScreenTest::closePopups() {
    std::vector<ShieldingLayer*> backdrops = harness_.findAll<ShieldingLayer>();
    for (auto it = backdrops.rbegin(); it != backdrops.rend(); ++it) {
        s2d::Layer* layer = nullptr;
        // The backdrop's first Layer child is what gets popped; a backdrop without one leaves
        // layer null and is skipped.
        for (s2d::Node* child : (*it)->getChildren()) {
            if ((layer = dynamic_cast<s2d::Layer*>(child)) != nullptr) break;
        }
        if (layer != nullptr) SceneManager::getInstance()->popLayer(layer);
    }
    SceneManager::getInstance()->clearRequestedDisplayLayers();
}

void MapScreenTest::writeTerritoryPicture() const {
    gamedata::TerritoryPicture picture;
    picture.width = 18;
    picture.height = 1;
    for (int city = 1; city <= 16; ++city) picture.rgba.insert(picture.rgba.end(), {static_cast<unsigned char>(city), 0, 0, 255});
    // The colour is non-zero under zero alpha, so only the alpha marks this pixel as empty.
    picture.rgba.insert(picture.rgba.end(), {7, 7, 7, 0});
    picture.rgba.insert(picture.rgba.end(), {kStrangerColour.r, kStrangerColour.g, kStrangerColour.b, kStrangerColour.a});
    picture.writePng((files_.packageDir() / "statemap2.png").string());
}

void MapScreenTest::hold(TeamType team, const std::vector<int>& cities) {
    GameArchiveManager::getInstance()->setTeamOccupiedCities(team, cities);
}

void MapScreenTest::loseToForce(TeamType team, int city) {
    GameArchiveManager* archive = GameArchiveManager::getInstance();
    // The holder changes before the broadcast, so an observer that reads the archive finds the new
    // owner.
    archive->occupyCity(team, city);
    archive->messageAllOccupyCityObservers(GamePlayData::getInstance()->getCityInfo(city).stateId, city, false);
}

void MapScreenTest::tapOn(const s2d::Node* node) { harness_.tap(ScreenToolkit::worldCentre(node)); }

int MapScreenTest::tapSounds() {
    int count = 0;
    for (const auto& call : audio_.audio().calls("playEffect")) count += call.file == "se_button_tap.mp3";
    return count;
}
