/*
 * Checks the layer that colours a territory picture by who holds each city. The picture encodes a
 * city as a colour, from which TerritoryMap builds a list of pixels per city; updateCitys() then
 * repaints those pixels from a table of city to force. The tests read the resulting texture bytes
 * directly. Most use the small picture written in SetUp, while two others bring a huge generated
 * picture and the packaged one. Heap use is measured only where the sanitizer hooks exist.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUINDAR_HEAP_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// This test has its own #if because a preprocessor without __has_feature cannot parse the call,
// even behind defined() in the same condition.
#define QUINDAR_HEAP_HOOKS 1
#endif
#endif
#ifdef QUINDAR_HEAP_HOOKS
// The sanitizer runtime's allocator interface (its header comes with clang only).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, size_t),
                                              void (*onFree)(const volatile void*));
size_t __sanitizer_get_allocated_size(const volatile void* pointer);
}
#endif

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

// The heap bytes in use and their peak since start(), counted by the sanitizer's allocation
// hooks (they exist only in a sanitized build).
class HeapWatch {
public:
    // The static local installs the hooks once per process, however often this is called. It has
    // to run before start(), because nothing is counted until the hooks are in.
    static bool available() {
#ifdef QUINDAR_HEAP_HOOKS
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
        return installed;
#else
        return false;
#endif
    }
    // Measurement is relative to this moment. The raw total may even be negative, since freeing a
    // block allocated before the hooks went in subtracts bytes that were never added; the
    // differences still hold.
    void start() {
        start_ = inUse_.load();
        peak_ = start_;
    }
    long long peak() const { return peak_ - start_; }
    long long inUse() const { return inUse_ - start_; }

private:
#ifdef QUINDAR_HEAP_HOOKS
    static void onMalloc(const volatile void*, size_t size) {
        const long long now = inUse_ += static_cast<long long>(size);
        long long peak = peak_;
        // Raises the peak without a lock. A failed exchange reloads `peak`: with now = 300, if
        // another thread has just stored 400, the loop ends and keeps 400.
        while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
        }
    }
    static void onFree(const volatile void* pointer) {
        // The free hook receives no size, so it is asked from the allocator while the block still
        // exists.
        inUse_ -= static_cast<long long>(__sanitizer_get_allocated_size(pointer));
    }
#endif
    // The hooks are plain functions without an object, so the counters are static, and atomic
    // because allocations can come from several threads. Only the baseline belongs to an instance.
    static inline std::atomic<long long> inUse_{0};
    static inline std::atomic<long long> peak_{0};
    long long start_ = 0;
};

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
        // An entry in `others` replaces the holder of a city from 1 to 16, and would add a city
        // outside that range.
        for (const auto& [city, holder] : others) table[city] = holder;
        return table;
    }
    // `index` counts pixels, not bytes: index 2 reads bytes 8 to 11 as red, green, blue and alpha.
    // at() throws if the index lies beyond the picture.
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
    ASSERT_EQ(map->landCount(), 16u);
    for (int city = 1; city <= 16; ++city) {
        // pixelsOf() gives byte offsets into the RGBA data, so city 3, at pixel 2, is listed as 8.
        EXPECT_EQ(map->pixelsOf(city), std::vector<unsigned int>{static_cast<unsigned int>((city - 1) * 4)}) << city;
    }
    // In this picture the red value is the city number. A colour that belongs to no city gives -1.
    EXPECT_EQ(map->queryCityID(s2d::Color3B(5, 0, 0)), 5);
    EXPECT_EQ(map->queryCityID(s2d::Color3B(kStrangerColour.r, kStrangerColour.g, kStrangerColour.b)), -1);
}

TEST_F(TerritoryMapTest, RecolouringPaintsHoldersAtHalfAlphaAndLeavesOtherPixelsAlone) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    // City n is pixel n - 1 in the small picture, so city 3 is checked at pixel 2 and city 1 at
    // pixel 0.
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
    // City 4 has no holder and city 5 a force without a colour. Both turn white at alpha 255,
    // unlike the 128 of a held city.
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
    // City 8 comes after the gap and is still painted, so a short table is logged without stopping
    // the recolouring.
    EXPECT_EQ(pixel(map, 7), s2d::Color4B(1, 1, 1, 128));
}

TEST_F(TerritoryMapTest, ACityWithoutLandIsSkippedAndLoggedOnce) {
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    std::map<int, int> table = holders(eTeamType_ZhangJiao);
    table[40] = eTeamType_Player;
    s2d::ScopedLogCapture log;
    map->updateCitys(table);
    // The second call repeats the same unknown city, and the log must still mention it once.
    // Without this, each recolouring would add the same line again.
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

    // The file exists this time but holds plain text, so the failure comes from decoding and not
    // from opening.
    std::FILE* file = std::fopen((files_.packageDir() / "statemap2.png").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    std::fputs("not a picture", file);
    std::fclose(file);
    EXPECT_EQ(TerritoryMap::create(), nullptr);
}

// A territory picture at the decoder's cap (16384 x 1024: 64 MiB decoded from a few KiB of a
// two-colour palette, cities 1 and 2 in a checkerboard): building the layer peaks at no more
// than the picture and one working copy, the layer keeps one full copy (with its index of a
// byte a pixel), and a recolouring paints that copy without another.
TEST_F(TerritoryMapTest, APictureAtTheCapIsHeldOnceAndRecolouredWithoutACopy) {
    if (!HeapWatch::available()) GTEST_SKIP() << "counting heap bytes needs the sanitizer's allocation hooks";
    constexpr int kWidth = 16384;
    constexpr int kHeight = 1024;
    // Four bytes a pixel: 4 x 16384 x 1024 = 67,108,864 bytes, or 64 MiB.
    constexpr long long kPictureBytes = 4LL * kWidth * kHeight;
    {
        // The inner scope frees the index and PNG buffers before the heap baseline is taken, so
        // they do not count in the measurement.
        std::vector<unsigned char> indices(static_cast<size_t>(kWidth) * kHeight);
        // Adding the row number shifts the pattern by one on each row. Pixel 0 gets index 0 (city
        // 1), pixel 1 gets index 1 (city 2), and pixel 16384, the first of row 1, gets (16384 + 1)
        // % 2 = 1, city 2 again.
        for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<unsigned char>((i + i / kWidth) % 2);
        const unsigned char palette[] = {1, 0, 0, 2, 0, 0};
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = kWidth;
        image.height = kHeight;
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = 2;
        png_alloc_size_t size = 0;
        // With a null buffer libpng only reports the size needed; the second call writes into a
        // buffer of that size.
        ASSERT_TRUE(png_image_write_to_memory(&image, nullptr, &size, 0, indices.data(), 0, palette));
        std::vector<unsigned char> png(size);
        ASSERT_TRUE(png_image_write_to_memory(&image, png.data(), &size, 0, indices.data(), 0, palette));
        std::ofstream(files_.packageDir() / "statemap2.png", std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(size));
    }
    HeapWatch heap;
    heap.start();
    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->getContentSize(), s2d::Size(kWidth, kHeight));
    EXPECT_GE(heap.inUse(), kPictureBytes) << "the texture holds the picture";
    EXPECT_LE(heap.peak(), 2 * kPictureBytes) << "building held more than the picture and one working copy";
    // The allowance is 64 MiB for the texture, 16 MiB for an index of one byte a pixel, and 1 MiB
    // of slack. A second full copy would exceed it.
    EXPECT_LE(heap.inUse(), kPictureBytes + kPictureBytes / 4 + (1 << 20)) << "the layer keeps more than one full copy";

    // A new baseline with the layer already built, so the peak shows just what the recolouring
    // adds. The limit of 1 MiB is far below the 64 MiB of a copy.
    heap.start();
    map->updateCitys(holders(eTeamType_ZhangJiao, {{2, eTeamType_Player}}));
    EXPECT_LE(heap.peak(), 1 << 20) << "the recolouring made a copy of the picture";
    EXPECT_EQ(pixel(map, 0), s2d::Color4B(1, 1, 1, 128));
    EXPECT_EQ(pixel(map, 1), s2d::Color4B(0, 0, 255, 128));
    // The first pixel of the second row, which shows that the painting reaches past row 0.
    EXPECT_EQ(pixel(map, kWidth), s2d::Color4B(0, 0, 255, 128));
}

// The packaged catalogue with the packaged picture: every city has land.
TEST(PackagedTerritoryTest, EveryCityOfTheGameHasLandInThePicture) {
    const std::filesystem::path packaged = QUINDAR_GAMEDATA_DIR;
    DatabaseFixture files;
    std::filesystem::copy_file(packaged / "gameplay", files.packageDir() / "gameplay");
    std::filesystem::copy_file(packaged / "Storyline.json", files.packageDir() / "Storyline.json");
    std::filesystem::copy_file(QUINDAR_TERRITORY_PICTURE, files.packageDir() / "statemap2.png");
    files.start();
    // These singletons may still hold data from earlier tests, so they are dropped before the
    // packaged catalogue is loaded. The files have to be in place by then.
    GameArchiveManager::destroyInstance();
    GeneralDataHelper::resetInstance();
    GamePlayData::resetInstance();
    GamePlayData::getInstance()->loadDataFromGamePlay();

    TerritoryMap* map = TerritoryMap::create();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getContentSize(), s2d::Size(800, 600));
    // Equal counts, together with the loop below, rule out both a city without land and land that
    // belongs to no city in the catalogue.
    EXPECT_EQ(map->landCount(), GamePlayData::getInstance()->getAllCityInfos().size());
    for (const CityInfo& city : GamePlayData::getInstance()->getAllCityInfos()) {
        EXPECT_FALSE(map->pixelsOf(city.cityId).empty()) << city.cityId;
    }
    // Empties the autorelease pool while the game data still exists, so objects waiting there are
    // not released after the singletons are reset.
    s2d::AutoreleasePool::getInstance()->clear();
    GamePlayData::resetInstance();
    GeneralDataHelper::resetInstance();
}

}  // namespace
