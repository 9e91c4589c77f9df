#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <regex>
#include <string>
#include <utility>

#include "host/HostPicture.h"

// The placeholder art tool run on small lists: where a box's second tones, a ring's clear middle
// and heavy type land in the atlas it writes, and the lines it refuses.

namespace {

namespace fs = std::filesystem;

class PlaceholderArtTest : public ::testing::Test {
protected:
    PlaceholderArtTest() {
        std::random_device device;
        dir_ = fs::temp_directory_path() / ("quindar-art-" + std::to_string(device()));
        fs::create_directories(dir_);
    }
    ~PlaceholderArtTest() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The tool's exit code on an atlas "T" of these frame lines.
    int generate(const std::string& frames) {
        std::ofstream(dir_ / "list.txt") << "atlas T\n" << frames;
        const std::string command = std::string("'") + QUINDAR_PLACEHOLDER_ART + "' atlases '" + (dir_ / "list.txt").string() +
                                    "' '" + dir_.string() + "' '" + QUINDAR_CJK_FONT + "' > /dev/null 2>&1";
        return std::system(command.c_str());
    }

    // A frame's pixel, from its own top left, in the written atlas.
    uint32_t pixel(const std::string& frame, int x, int y) {
        if (picture_.width == 0) picture_ = readPng((dir_ / "T.png").string());
        auto [at, fresh] = origins_.try_emplace(frame, -1, -1);
        if (fresh) {
            std::ifstream in(dir_ / "T.plist");
            const std::string list((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::smatch m;
            const std::regex origin("<key>" + frame + R"(</key>\s*<dict>\s*<key>frame</key>\s*<string>\{\{([0-9]+),([0-9]+)\})");
            if (std::regex_search(list, m, origin)) at->second = {std::stoi(m[1].str()), std::stoi(m[2].str())};
        }
        EXPECT_GE(at->second.first, 0) << frame << " is not in the frame list";
        return at->second.first < 0 ? 0 : picture_.at(at->second.first + x, at->second.second + y);
    }

    // Pixels inside a frame's border darker than mid grey.
    int darkPixels(const std::string& frame, int width, int height) {
        int dark = 0;
        for (int y = 1; y < height - 1; ++y) {
            for (int x = 1; x < width - 1; ++x) dark += (pixel(frame, x, y) >> 24) < 0x80;
        }
        return dark;
    }

    fs::path dir_;
    Picture picture_;
    std::map<std::string, std::pair<int, int>> origins_;
};

TEST_F(PlaceholderArtTest, BandsPaintTheirRectanglesInsideTheBorderAndARingIsClearInsideItsRim) {
    ASSERT_EQ(generate("toned.png 40 30 colour=FFFFFF band=0,0,20,10,000000 band=30,20,10,10,FF0000\n"
                       "ringed.png 20 20 shade colour=000000 ring=4\n"),
              0);
    const struct {
        const char* frame;
        int x, y;
        uint32_t rgba;
    } cases[] = {
        {"toned.png", 5, 5, 0x000000FF},    // the first band
        {"toned.png", 25, 5, 0xFFFFFFFF},   // the box's own colour beside it
        {"toned.png", 35, 25, 0xFF0000FF},  // the second band
        {"toned.png", 0, 0, 0x7F7F7FFF},    // the border stays over a band's corner
        {"toned.png", 39, 29, 0x7F7F7FFF},
        {"ringed.png", 2, 2, 0x00000060},   // the see-through rim
        {"ringed.png", 10, 10, 0x00000000}, // the clear middle
        {"ringed.png", 4, 10, 0x00000000},
        {"ringed.png", 3, 10, 0x00000060},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pixel(c.frame, c.x, c.y), c.rgba) << c.frame << " at " << c.x << "," << c.y;
    }
}

TEST_F(PlaceholderArtTest, ABoldCaptionIsTheSameMarkInHeavierStrokes) {
    ASSERT_EQ(generate("plain.png 40 30 colour=FFFFFF caption=→\nheavy.png 40 30 colour=FFFFFF bold=→\n"), 0);
    const int plain = darkPixels("plain.png", 40, 30), heavy = darkPixels("heavy.png", 40, 30);
    EXPECT_GT(plain, 0);
    EXPECT_GT(heavy, 2 * plain);
}

TEST_F(PlaceholderArtTest, BandsAndRingsThatDoNotFitTheirBoxRefuseTheList) {
    for (const char* line : {"b.png 40 30 band=0,0,50,10,000000", "b.png 40 30 band=0,25,10,10,000000",
                             "b.png 40 30 band=-1,0,5,5,000000", "b.png 40 30 band=0,0,0,5,000000",
                             "b.png 40 30 band=0,0,5,5,00000", "b.png 40 30 band=0,0,5,5,0000000",
                             "b.png 40 30 band=0,0,5,5,00000G", "b.png 40 30 band=0,0,5,000000",
                             "b.png 30 30 ring=15", "b.png 30 30 ring=0", "b.png 30 30 band=0,0,5,5,000000 glyph=7"}) {
        EXPECT_NE(generate(std::string(line) + "\n"), 0) << line;
    }
    EXPECT_EQ(generate("b.png 30 30 colour=102030 band=0,0,5,5,000000 ring=14 caption=a\n"), 0);
}

}  // namespace
