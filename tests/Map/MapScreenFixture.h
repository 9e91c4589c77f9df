#pragma once
#include <string>
#include <vector>

#include "Common/GameTypes.h"
#include "Common/SceneManager.h"
#include "GameArchiveManager/MapFixture.h"
#include "s2d/Layer.h"
#include "s2d/Types.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace s2d {
class Node;
}

// The world map's screens over the small map, on a running 512 x 768 scene with placeholder
// art. Cities sit on a 4 x 4 grid of the map; each borders the cities one id below and above,
// except city 10, which borders none. Every defence table runs to level 150, level n costing n
// coins and n morale. The territory picture is written on demand: one pixel per city in the
// city's mask colour, then one transparent pixel and one of no city's colour.
class MapScreenTest : public MapTest {
protected:
    static constexpr int kTopDefenceLevel = 150;
    static constexpr int kIsolatedCity = 10;
    static const s2d::Color4B kStrangerColour;

    std::string extraGamePlaySql() const override;
    void SetUp() override;
    void TearDown() override;

    // Writes the territory picture of the small map: pixel (c - 1) for city c, then the
    // transparent pixel and the stranger, in one row.
    void writeTerritoryPicture() const;
    static int transparentPixel() { return 16; }
    static int strangerPixel() { return 17; }
    // Lists of held cities as stored at the start: the player none, force 2 cities 1-6, force 3
    // cities 9-16, force 4 cities 7-8.
    void hold(TeamType team, const std::vector<int>& cities);
    // The city taken by the force with the archive's broadcast, as an attack does.
    void loseToForce(TeamType team, int city);
    void tapOn(const s2d::Node* node);
    int tapSounds();
    template <class T>
    T* top() const {
        return dynamic_cast<T*>(SceneManager::getInstance()->getCurrentDisplayLayer());
    }
    template <class T>
    T* onScene() const {
        return harness_.findFirst<T>();
    }
    void closePopups();

    s2d::testkit::Harness harness_{s2d::Size(512, 768)};
    s2d::testkit::ScopedPlaceholderFrames frames_;
    s2d::testkit::ScopedRecordingAudio audio_;
};
