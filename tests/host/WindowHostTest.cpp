/*
 * Runs the host so that it takes pictures or asks for a window, and judges it by the PNG files,
 * exit codes and output. Two runs are compared byte by byte to show that drawing is repeatable,
 * and single pixels are compared to show that text is drawn. Pictures are written beside the data
 * folder, not inside it.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Common/ScopedEnvironment.h"
#include "HostRun.h"
#include "GamePlayData/BigInteger.h"
#include "HostPicture.h"

namespace {

// Binary mode keeps the bytes as they are on disk, which an exact comparison of two files needs.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(WindowHostTest, AScreenshotOfTheMainScreenIsDrawnAndTheSameEveryRun) {
    HostRun first;
    const std::string shot1 = (first.dataDir().parent_path() / "main.png").string();
    const auto run1 = first.run({"--seconds", "5", "--screenshot", shot1, "--at", "5"});
    ASSERT_EQ(run1.exitCode, 0) << run1.output;
    HostRun second;
    const std::string shot2 = (second.dataDir().parent_path() / "main.png").string();
    const auto run2 = second.run({"--seconds", "5", "--screenshot", shot2, "--at", "5"});
    ASSERT_EQ(run2.exitCode, 0) << run2.output;

    const Picture p = readPng(shot1);
    ASSERT_EQ(p.width, 512);
    ASSERT_EQ(p.height, 768);
    // Not blank: many colours on the screen.
    std::set<uint32_t> colours;
    // Every fourth pixel each way is enough of a sample: 128 * 192 = 24576 points.
    for (int y = 0; y < p.height; y += 4)
        for (int x = 0; x < p.width; x += 4) colours.insert(p.at(x, y));
    EXPECT_GT(colours.size(), 20u);
    // The drawing is deterministic.
    EXPECT_EQ(fileBytes(shot1), fileBytes(shot2));
}

TEST(WindowHostTest, TheMainScreensLabelsAreDrawnAsGlyphs) {
    HostRun host;
    const std::string shot = (host.dataDir().parent_path() / "main.png").string();
    // The labels are printed after 5 seconds, the moment of the picture, so the boxes fit what was
    // drawn. The run lasts 6 seconds to take in both.
    const auto run = host.run({"--seconds", "6", "--screenshot", shot, "--at", "5"}, "wait 5\nlabels\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture p = readPng(shot);
    ASSERT_EQ(p.width, 512);
    ASSERT_EQ(p.height, 768);
    const std::vector<LabelBox> boxes = labelBoxes(run.output);
    bool found = false;
    for (const LabelBox& b : boxes) {
        if (b.text != "Sodrun") continue;
        found = true;
        // Some pixel row across the label's box holds more than one colour: glyphs, not a plain box.
        const int x0 = static_cast<int>(b.x), x1 = static_cast<int>(b.x + b.width);
        // Label boxes measure y upwards from the bottom, picture rows count down from the top: a
        // box at y 700 of height 20 covers rows 48 to 67.
        const int top = 768 - static_cast<int>(b.y + b.height), bottom = 768 - static_cast<int>(b.y);
        // Keeps the pixel reads below inside the picture.
        ASSERT_TRUE(x0 >= 0 && x1 <= 512 && top >= 0 && bottom <= 768) << b.x << " " << b.y;
        int lettered = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = x0 + 1; x < x1; ++x) {
                // Each row is compared with its own leftmost pixel and counted once at the first
                // difference.
                if (p.at(x, y) != p.at(x0, y)) {
                    ++lettered;
                    break;
                }
            }
        }
        // A third of the rows is enough, as those above and below the letters may be plain: a box
        // of 20 rows needs at least 7.
        EXPECT_GT(lettered, (bottom - top) / 3) << "rows with glyphs in the box of " << b.text;
    }
    // Without a matching label the loop checks nothing, so this keeps the test from passing on no
    // evidence.
    EXPECT_TRUE(found) << run.output.substr(0, 3000);
}

TEST(WindowHostTest, AWindowWithoutADisplayStopsWithCodeTwoUnlessItTakesPictures) {
    // X11 and Wayland each name their display in a variable of their own, so both are overridden.
    ScopedEnvironment x("DISPLAY", "");
    ScopedEnvironment wayland("WAYLAND_DISPLAY", "");
    HostRun host;
    const auto refused = host.run({"--window", "--seconds", "1"});
    EXPECT_EQ(refused.exitCode, 2) << refused.output;
    EXPECT_NE(refused.output.find("--window needs a display"), std::string::npos) << refused.output;
    // The refusal has to come before the run creates its game folder.
    EXPECT_FALSE(std::filesystem::exists(host.dataDir() / "gameA"));

    const std::string shot = (host.dataDir().parent_path() / "offscreen.png").string();
    // The same command with a screenshot added must run, on SDL's offscreen driver.
    const auto pictured = host.run({"--window", "--seconds", "1", "--screenshot", shot, "--at", "1"});
    EXPECT_EQ(pictured.exitCode, 0) << pictured.output;
    EXPECT_NE(pictured.output.find("SDL video driver 'offscreen'"), std::string::npos) << pictured.output;
    EXPECT_EQ(readPng(shot).width, 512);
}

}  // namespace
