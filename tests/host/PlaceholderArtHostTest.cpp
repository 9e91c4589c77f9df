/*
 * Checks the art the host draws, through its screenshots, its label list and its scene dumps. The
 * digit test maps a label's box to pixel cells with the packaged font's advances, takes the
 * commonest colour as the ground and measures the ink in each cell. The other tests compare
 * caption boxes, clip marks and log lines from scripted visits to the screens. Label boxes count y
 * upward from the window's bottom while picture rows count downward, so the cell code flips them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostPicture.h"
#include "HostRun.h"
#include "s2d/FontMetrics.h"

namespace {

constexpr int kWindowHeight = 768;
// The court tab, the third of the bottom menu's six tabs, in design coordinates.
constexpr const char* kTapCourtTab = "tap 179 48\n";

// The result may be null, so the caller asserts it before use.
std::shared_ptr<s2d::FontMetrics> packagedBitmapFont() {
    std::ifstream in(std::string(QUINDAR_PACKAGE_DIR) + "/assets/Fonts/minijianhuali.fnt");
    std::stringstream text;
    text << in.rdbuf();
    return s2d::FontMetrics::parseFnt(text.str());
}

// A letter's cell in the picture: its advance across, the label's line up and down.
struct Cell {
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // A cell whose edges cross after rounding counts as 0, not as a negative area.
    int area() const { return std::max(0, x1 - x0) * std::max(0, y1 - y0); }
};

// Splits the label's width among its letters in proportion to their advances, so the drawn font
// size need not be known. Empty text or advances that sum to zero give no cells, which also avoids
// dividing by zero.
std::vector<Cell> letterCells(const LabelBox& label, const s2d::FontMetrics& font) {
    const std::u32string letters = s2d::decodeUtf8(label.text);
    float total = 0;
    for (char32_t c : letters) total += font.advance(c);
    std::vector<Cell> cells;
    if (total <= 0) return cells;
    const float scale = label.width / total;
    float x = label.x;
    for (char32_t c : letters) {
        const float next = x + font.advance(c) * scale;
        // Edges round inward, so a column shared by two letters belongs to neither: at x 10.4 with
        // a step of 15 the cells are 11 to 25 and 26 to 40, ends excluded, and column 25 is
        // skipped. For y 30 and height 40 the rows are 698 to 738.
        cells.push_back({static_cast<int>(std::ceil(x)), static_cast<int>(std::floor(next)),
                         kWindowHeight - static_cast<int>(std::floor(label.y + label.height)),
                         kWindowHeight - static_cast<int>(std::ceil(label.y))});
        x = next;
    }
    return cells;
}

// The colour most pixels of the box have: the ground the letters stand on.
uint32_t groundOf(const Picture& p, const Cell& box) {
    // The box must hold at least one pixel, since the maximum of an empty map cannot be read; the
    // test asserts a positive area first.
    std::map<uint32_t, int> counts;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) ++counts[p.at(x, y)];
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// Compares the three colour channels above the lowest byte and takes the largest difference.
// Against 0x202020FF, 0x484848FF differs by 40 and is still ground; 41 would be ink.
bool isInk(uint32_t pixel, uint32_t ground) {
    int most = 0;
    for (int shift = 8; shift <= 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)));
    return most > 40;
}

// One entry per pixel, row by row, so for a cell that is not empty the mask's size equals its
// area.
std::vector<bool> inkMask(const Picture& p, const Cell& cell, uint32_t ground) {
    std::vector<bool> mask;
    for (int y = cell.y0; y < cell.y1; ++y)
        for (int x = cell.x0; x < cell.x1; ++x) mask.push_back(isInk(p.at(x, y), ground));
    return mask;
}

TEST(PlaceholderArtHostTest, TheCoinCountersDigitsAreGlyphs) {
    HostRun host;
    const std::string shot = (host.dataDir().parent_path() / "main.png").string();
    // The screenshot time equals the script's wait, so the label boxes and the pixels describe the
    // same moment.
    const auto run = host.run({"--seconds", "4", "--archive-set", "kTutorialCount=26", "--archive-set",
                               "kCurrentCoins=908172", "--screenshot", shot, "--at", "3"},
                              "wait 3\nlabels\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Picture p = readPng(shot);
    ASSERT_EQ(p.height, kWindowHeight);
    const auto font = packagedBitmapFont();
    ASSERT_TRUE(font) << "the packaged .fnt";

    const std::vector<LabelBox> labels = labelBoxes(run.output);
    const auto coins = std::find_if(labels.begin(), labels.end(), [](const LabelBox& b) { return b.text == "908172"; });
    ASSERT_NE(coins, labels.end()) << run.output.substr(0, 2000);
    std::vector<Cell> cells = letterCells(*coins, *font);
    ASSERT_EQ(cells.size(), 6u);
    // Only what the window shows of the line is read.
    for (Cell& cell : cells) {
        cell.y0 = std::max(cell.y0, 0);
        cell.y1 = std::min(cell.y1, p.height);
    }
    const Cell whole{cells.front().x0, cells.back().x1, cells.front().y0, cells.front().y1};
    // Columns are not clamped as the rows are: a counter cut off at the window's side fails here.
    ASSERT_TRUE(whole.x0 >= 0 && whole.x1 <= p.width && whole.area() > 0);
    // One ground for the whole number: in a single cell a solid block would be the commonest
    // colour and pass for the ground.
    const uint32_t ground = groundOf(p, whole);

    // Digits take one byte each in UTF-8, so i finds the same digit in the text and in the cells.
    for (size_t i = 0; i < cells.size(); ++i) {
        ASSERT_GT(cells[i].area(), 40) << "digit " << i;
        const std::vector<bool> mask = inkMask(p, cells[i], ground);
        const double ink = static_cast<double>(std::count(mask.begin(), mask.end(), true)) / cells[i].area();
        // In a cell of 200 pixels, more than 10 and fewer than 130 must be ink.
        EXPECT_GT(ink, 0.05) << "digit " << coins->text[i] << " is (nearly) empty";
        EXPECT_LT(ink, 0.65) << "digit " << coins->text[i] << " is (nearly) filled";
    }
    // "9" and "0", "8" and "1": different digits draw differently.
    for (auto [a, b] : {std::pair{0, 1}, std::pair{2, 3}}) {
        // Cells of one advance may differ by a pixel column where they fall between pixels.
        const int width = std::min(cells[a].x1 - cells[a].x0, cells[b].x1 - cells[b].x0);
        // The rows come from the same label and were clamped alike, so one height serves both
        // cells.
        const int height = cells[a].y1 - cells[a].y0;
        int differing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                differing += isInk(p.at(cells[a].x0 + x, cells[a].y0 + y), ground) !=
                             isInk(p.at(cells[b].x0 + x, cells[b].y0 + y), ground);
        // Cells of 12 by 20 must differ in more than 24 pixels.
        EXPECT_GT(differing, width * height / 10) << coins->text[a] << " and " << coins->text[b];
    }
}

TEST(PlaceholderArtHostTest, ControlsShowTheirCaptionsInLabelsAndInTheDump) {
    HostRun host;
    const auto run = host.run({"--seconds", "6", "--archive-set", "kTutorialCount=26"},
                              std::string("wait 3\n") + kTapCourtTab + "wait 1\nlabels\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<LabelBox> captions = labelBoxes(run.output, "caption");
    // These captions must be listed with the court tab open, so the tap has to come before the
    // labels command.
    for (const char* word : {"召见", "朝廷", "兵营", "武将", "战略", "商店", "更多", "成就"}) {
        const auto it = std::find_if(captions.begin(), captions.end(), [&](const LabelBox& b) { return b.text == word; });
        ASSERT_NE(it, captions.end()) << word;
        EXPECT_GT(it->width, 0) << word;
        EXPECT_GT(it->height, 0) << word;
    }
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_FALSE(HostRun::linesMatching(dumps[0], std::regex("frame=ui_zhu_zhaojian\\.png caption=\"召见\"")).empty());
    // A plain box has no caption to show.
    EXPECT_TRUE(HostRun::linesMatching(dumps[0], std::regex("frame=ui_panel_top_frame\\.png caption=")).empty());
    // Shows that the frame is in the dump at all; otherwise the check for no caption would pass on
    // a missing picture.
    EXPECT_FALSE(HostRun::linesMatching(dumps[0], std::regex("frame=ui_panel_top_frame\\.png")).empty());
}

TEST(PlaceholderArtHostTest, LabelsGiveEachCaptionsLettersAndMarkWhatTheListClipsAway) {
    HostRun host;
    // The generals tab: its list runs on below its view, under the bottom menu.
    const auto run = host.run({"--seconds", "8", "--archive-set", "kTutorialCount=26"}, "wait 5\ntap 281.6 48\nwait 1\nlabels\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<LabelBox> pictures = labelBoxes(run.output, "caption");
    const std::vector<LabelBox> letters = labelBoxes(run.output, "caption-text");
    ASSERT_FALSE(letters.empty()) << run.output.substr(0, 3000);
    for (const LabelBox& text : letters) {
        // Pictures may share a caption, so one with the same text that encloses the letters is
        // enough; 0.1 allows for rounding in the printed numbers.
        const bool inside = std::any_of(pictures.begin(), pictures.end(), [&](const LabelBox& p) {
            return p.text == text.text && text.x >= p.x - 0.1f && text.y >= p.y - 0.1f &&
                   text.x + text.width <= p.x + p.width + 0.1f && text.y + text.height <= p.y + p.height + 0.1f;
        });
        EXPECT_TRUE(inside) << text.text << " at " << text.x << "," << text.y;
        // The limit is 1904.4: letters of 40 by 46 (1840) pass, a full 46 by 46 (2116) does not.
        EXPECT_LT(text.width * text.height, 0.9f * 46 * 46) << text.text << ": the letters, not the whole picture";
    }
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 1u);
    std::smatch view;
    ASSERT_TRUE(std::regex_search(dumps[0], view, std::regex(R"(ScrollView .* view=\(([-0-9.]+),([-0-9.]+),([-0-9.]+),([-0-9.]+)\))")));
    // The second and fourth numbers serve as the view's bottom and height: 100 and 400 give a view
    // from 100 to 500.
    const float viewBottom = std::stof(view[2].str()), viewTop = viewBottom + std::stof(view[4].str());
    int clipped = 0;
    for (const LabelBox& label : labelBoxes(run.output)) {
        const std::string mark = " clipped";
        // The mark arrives as the tail of the label's text; a text that is nothing but the mark is
        // not counted.
        const bool marked = label.text.size() > mark.size() && label.text.compare(label.text.size() - mark.size(), mark.size(), mark) == 0;
        if (!marked) continue;
        ++clipped;
        // Clipped must mean wholly outside: with the bottom at 100, a label from 70 to 90 passes
        // and one from 90 to 110 fails.
        EXPECT_TRUE(label.y >= viewTop || label.y + label.height <= viewBottom) << label.text << " shows in the list's view";
    }
    // With no marked label the loop would check nothing and still pass.
    EXPECT_GT(clipped, 0) << "the rows below the view";
    EXPECT_FALSE(HostRun::linesMatching(dumps[0], std::regex(R"(^ +Label .* box=\([^)]*\) clipped )")).empty());
}

TEST(PlaceholderArtHostTest, EveryPictureTheScreensAskForIsInTheAtlases) {
    const std::regex missing("Placeholder for missing picture");
    HostRun fresh;
    const auto plain = fresh.run({"--seconds", "5"});
    ASSERT_EQ(plain.exitCode, 0) << plain.output;
    // Comparing with an empty list makes a failure print the lines about missing pictures.
    EXPECT_EQ(HostRun::linesMatching(plain.output, missing), std::vector<std::string>{});
    // Past the tutorial: the court list, the barracks, the generals, then back on the map the
    // first city and its battle's preparation.
    HostRun host;
    const auto visit = host.run({"--seconds", "16", "--archive-set", "kTutorialCount=26"},
                                std::string("wait 4\n") + kTapCourtTab +
                                    "wait 1\ntap 230 48\nwait 1\ntap 281 48\nwait 1\ntap 128 48\nwait 4\n"
                                    "tap 445 240\nwait 2\ntap 256 122\nwait 2\ndump\n");
    ASSERT_EQ(visit.exitCode, 0) << visit.output;
    EXPECT_EQ(HostRun::linesMatching(visit.output, missing), std::vector<std::string>{});
    // A tap that missed its target would also log no missing picture, so the portrait proves how
    // far the visit got.
    EXPECT_FALSE(HostRun::linesMatching(visit.output, std::regex("frame=ui_enemy_portrait_[0-9]+\\.png caption=")).empty())
        << "the preparation was reached";
}

}  // namespace
