#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "host/HostPicture.h"

// The placeholder-art tool run on small frame lists: what it draws for a band, and the lines it
// refuses.

namespace {

namespace fs = std::filesystem;

class PlaceholderArtTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device device;
        dir_ = fs::temp_directory_path() / ("quindar-art-" + std::to_string(device()));
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // The tool's exit status on a list of one atlas "T" holding the given frame line.
    int draw(const std::string& frameLine) {
        std::ofstream(dir_ / "list.txt") << "atlas T\n" << frameLine << "\n";
        const std::string command = "'" + std::string(QUINDAR_PLACEHOLDER_ART) + "' atlases '" + (dir_ / "list.txt").string() +
                                    "' '" + dir_.string() + "' '" + QUINDAR_CJK_FONT + "' > '" + (dir_ / "log.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }
    // A pixel of the first frame (packed one pixel in from the atlas's corner), as 0xRRGGBB.
    uint32_t frameRgb(const Picture& atlas, int x, int y) const { return atlas.at(1 + x, 1 + y) >> 8; }

    fs::path dir_;
};

TEST_F(PlaceholderArtTest, BandsLieInTheirToneOnTheBoxsColour) {
    ASSERT_EQ(draw("panel.png 40 20 colour=202020 band=5,2,10,6,F0E6D2 band=20,10,20,10,101010"), 0);
    const Picture atlas = readPng((dir_ / "T.png").string());
    ASSERT_GT(atlas.width, 40);
    EXPECT_EQ(frameRgb(atlas, 5, 2), 0xF0E6D2u);
    EXPECT_EQ(frameRgb(atlas, 14, 7), 0xF0E6D2u);
    EXPECT_EQ(frameRgb(atlas, 15, 7), 0x202020u) << "the band ends at its width";
    EXPECT_EQ(frameRgb(atlas, 14, 8), 0x202020u) << "the band ends at its height";
    EXPECT_EQ(frameRgb(atlas, 4, 2), 0x202020u);
    EXPECT_EQ(frameRgb(atlas, 20, 10), 0x101010u);
    EXPECT_EQ(frameRgb(atlas, 39, 19), 0x101010u) << "a band may reach the frame's corner";
    EXPECT_EQ(frameRgb(atlas, 0, 0), 0x101010u) << "the border, half the box's colour";
    EXPECT_EQ(atlas.at(1 + 5, 1 + 2) & 0xFF, 0xFFu) << "a band on an opaque box is opaque";
}

TEST_F(PlaceholderArtTest, ABandPastTheFrameOrMalformedOrOnAGlyphFailsTheList) {
    for (const char* line : {"panel.png 40 20 band=-1,2,10,6,F0E6D2", "panel.png 40 20 band=5,2,36,6,F0E6D2",
                             "panel.png 40 20 band=5,2,10,19,F0E6D2", "panel.png 40 20 band=5,2,0,6,F0E6D2",
                             "panel.png 40 20 band=5,2,10,6,F0E6", "panel.png 40 20 band=5,2,10,F0E6D2",
                             "panel.png 40 20 band=5,2,10,6,F0E6D2x", "digit.png 40 40 band=5,2,10,6,F0E6D2 glyph=7"}) {
        EXPECT_NE(draw(line), 0) << line;
    }
    EXPECT_EQ(draw("panel.png 80 40 band=0,0,80,40,F0E6D2 caption=字"), 0) << "a band may fill the whole frame";
}

}  // namespace
