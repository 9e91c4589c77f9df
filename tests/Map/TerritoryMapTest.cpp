#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "Data/DatabaseFixture.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "GamePlayData/GamePlayData.h"
#include "GeneralData/GeneralDataHelper.h"
#include "Map/MapScreenFixture.h"
#include "Map/TerritoryMap.h"
#include "s2d/Log.h"
#include "s2d/Ref.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"

namespace {

class TerritoryMapTest : public MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        writeTerritoryPicture();
    }
    // Every city held by `team`, except those given otherwise.
    static std::map<int, int> holders(int team, const std::map<int, int>& others = {}) {
        std::map<int, int> table;
        for (int city = 1; city <= 16; ++city) table[city] = team;
        for (const auto& [city, holder] : others) table[city] = holder;
        return table;
    }
    static s2d::Color4B pixel(const TerritoryMap* map, int index) {
        const std::vector<unsigned char>& bytes = map->getColourSprite()->getTexture()->pixels();
        const size_t at = static_cast<size_t>(index) * 4;
        return s2d::Color4B(bytes.at(at), bytes.at(at + 1), bytes.at(at + 2), bytes.at(at + 3));
    }
};

TEST_F(TerritoryMapTest, FindsEachCitysPixelsOnceAndTakesThePicturesSize) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), s2d::Size(18, 1));
    EXPECT_EQ(map->getAnchorPoint(), s2d::Vec2(0.5f, 0.5f));
    ASSERT_EQ(map->getPixelTable().size(), 16u);
    for (int city = 1; city <= 16; ++city) {
        EXPECT_EQ(map->getPixelTable().at(city), std::vector<unsigned int>{static_cast<unsigned int>((city - 1) * 4)}) << city;
    }
    EXPECT_EQ(map->queryCityID(s2d::Color3B(5, 0, 0)), 5);
    EXPECT_EQ(map->queryCityID(s2d::Color3B(kStrangerColour.r, kStrangerColour.g, kStrangerColour.b)), -1);
}

TEST_F(TerritoryMapTest, RecolouringPaintsHoldersAtHalfAlphaAndLeavesOtherPixelsAlone) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    map->updateCitys(holders(eTeamType_ZhangJiao, {{3, eTeamType_Player}}));
    EXPECT_EQ(pixel(map, 2), s2d::Color4B(0, 0, 255, 128));  // the player's colour
    EXPECT_EQ(pixel(map, 0), s2d::Color4B(1, 1, 1, 128));
    EXPECT_EQ(pixel(map, transparentPixel()).a, 0);
    EXPECT_EQ(pixel(map, strangerPixel()), kStrangerColour);

    // Only the new holder's colour remains: every recolouring starts from the picture.
    map->updateCitys(holders(eTeamType_ZhangJiao, {{3, 4}}));
    EXPECT_EQ(pixel(map, 2), s2d::Color4B(3, 3, 3, 128));
    EXPECT_EQ(pixel(map, transparentPixel()).a, 0);
    EXPECT_EQ(pixel(map, strangerPixel()), kStrangerColour);
}

TEST_F(TerritoryMapTest, AForceWithoutColourAndANobodysCityTurnOpaqueWhite) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    s2d::ScopedLogCapture log;
    map->updateCitys(holders(eTeamType_ZhangJiao, {{4, eTeamType_None}, {5, 13}}));
    EXPECT_EQ(pixel(map, 3), s2d::Color4B(255, 255, 255, 255));
    EXPECT_EQ(pixel(map, 4), s2d::Color4B(255, 255, 255, 255));
    EXPECT_TRUE(log.sink().containsSubstring("不存在该势力对应的颜色"));
}

TEST_F(TerritoryMapTest, AShortTableIsLoggedAndItsMissingCitiesKeepThePictureColour) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    s2d::ScopedLogCapture log;
    std::map<int, int> table = holders(eTeamType_ZhangJiao);
    table.erase(7);
    map->updateCitys(table);
    EXPECT_TRUE(log.sink().containsSubstring("城池数不正确"));
    EXPECT_EQ(pixel(map, 6), s2d::Color4B(7, 0, 0, 255));
    EXPECT_EQ(pixel(map, 7), s2d::Color4B(1, 1, 1, 128));
}

TEST_F(TerritoryMapTest, ACityWithoutLandIsSkippedAndLoggedOnce) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    std::map<int, int> table = holders(eTeamType_ZhangJiao);
    table[40] = eTeamType_Player;
    s2d::ScopedLogCapture log;
    map->updateCitys(table);
    map->updateCitys(table);
    int mentions = 0;
    for (const std::string& line : log.sink().lines()) mentions += line.find("city 40 has no land") != std::string::npos;
    EXPECT_EQ(mentions, 1);
    EXPECT_EQ(pixel(map, 0), s2d::Color4B(1, 1, 1, 128));
}

TEST_F(TerritoryMapTest, AMissingOrUndecodablePictureGivesNoLayer) {
    std::filesystem::remove(files_.packageDir() / "statemap2.png");
    s2d::ScopedLogCapture log;
    EXPECT_EQ(TerritoryMap::create(), nullptr);
    EXPECT_TRUE(log.sink().containsSubstring("statemap2.png"));

    std::FILE* file = std::fopen((files_.packageDir() / "statemap2.png").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a picture", file);
    std::fclose(file);
    EXPECT_EQ(TerritoryMap::create(), nullptr);
}

// The packaged catalogue with the packaged picture: every city has land.
TEST(PackagedTerritoryTest, EveryCityOfTheGameHasLandInThePicture) {
    const std::filesystem::path packaged = QUINDAR_GAMEDATA_DIR;
    DatabaseFixture files;
    std::filesystem::copy_file(packaged / "gameplay", files.packageDir() / "gameplay");
    std::filesystem::copy_file(packaged / "Storyline.json", files.packageDir() / "Storyline.json");
    std::filesystem::copy_file(QUINDAR_TERRITORY_PICTURE, files.packageDir() / "statemap2.png");
    files.start();
    GameArchiveManager::destroyInstance();
    GeneralDataHelper::resetInstance();
    GamePlayData::resetInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();

    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), s2d::Size(800, 600));
    EXPECT_EQ(map->getPixelTable().size(), GamePlayData::getInstance()->getAllCityInfos().size());
    for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
        EXPECT_EQ(map->getPixelTable().count(city.cityId), 1u) << city.cityId;
    }
    s2d::AutoreleasePool::getInstance()->clear();
    GamePlayData::resetInstance();
    GeneralDataHelper::resetInstance();
}

}  // namespace
