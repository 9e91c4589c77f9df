#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Contrast.h"
#include "HostPicture.h"
#include "HostRun.h"

namespace {

// The last box whose text matches the pattern (popups come after the screen below them).
const LabelBox* findShown(const std::vector<LabelBox>& shown, const std::regex& pattern) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (std::regex_match(it->text, pattern)) return &*it;
    }
    return nullptr;
}

bool insideWindow(const LabelBox& b) { return b.x >= 0 && b.y >= 0 && b.x + b.width <= 512 && b.y + b.height <= 768; }

// The contrast of two RGBA pixels.
double contrast(uint32_t a, uint32_t b) { return contrastRatio(a >> 8, b >> 8); }

// Whether a pixel differs from the ground enough to be part of a letter rather than its edge's
// blend.
bool isInk(uint32_t pixel, uint32_t ground) {
    int most = 0;
    for (int shift = 8; shift <= 24; shift += 8)
        most = std::max(most, std::abs(static_cast<int>((pixel >> shift) & 0xFF) - static_cast<int>((ground >> shift) & 0xFF)));
    return most > 40;
}

// How well a text reads on the drawn picture: the colour most of its letters have (their fill,
// not the shadow under them) against the colour most of its box has (the ground).
double legibility(const Picture& picture, const LabelBox& box) {
    const int x0 = std::max(0, static_cast<int>(std::ceil(box.x))), x1 = std::min(picture.width, static_cast<int>(box.x + box.width));
    const int y0 = std::max(0, picture.height - static_cast<int>(box.y + box.height));
    const int y1 = std::min(picture.height, picture.height - static_cast<int>(std::ceil(box.y)));
    std::map<uint32_t, int> counts;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) ++counts[picture.at(x, y)];
    const auto most = [](const auto& a, const auto& b) { return a.second < b.second; };
    if (counts.empty()) return 0;
    const uint32_t ground = std::max_element(counts.begin(), counts.end(), most)->first;
    std::map<uint32_t, int> ink;
    for (const auto& [pixel, count] : counts) {
        if (isInk(pixel, ground)) ink[pixel] = count;
    }
    if (ink.empty()) return 1;
    return contrast(std::max_element(ink.begin(), ink.end(), most)->first, ground);
}

// The game time at a script's end: the sum of its waits.
double scriptSeconds(const std::string& script) {
    std::istringstream lines(script);
    double total = 0;
    for (std::string command; lines >> command;) {
        if (command == "wait") {
            double seconds = 0;
            lines >> seconds;
            total += seconds;
        } else {
            std::string rest;
            std::getline(lines, rest);
        }
    }
    return total;
}

// From a fresh folder with the tutorial done: each screen's numbers with the words that say what
// they are, the offers' goods, prices and time left as the packaged game data and rules give
// them, every one inside the window and the words legible on the drawn picture (4.5:1). Window
// points as in the gallery's scripts.
TEST(NumberWordsHostTest, EveryScreensNumbersSayWhatTheyAre) {
    const std::string done = "kTutorialCount=26";
    const std::string elite =
        "--archive-set kTutorialCount=26 --archive-set Team_1_OccupiedCities=1 "
        "--archive-set kCurrentUnlocked_1_LevelIndex=6 --archive-set HistorySquad_0_Data=0";
    struct Screen {
        const char* name;
        std::vector<std::string> args;
        const char* script;
        std::vector<const char*> words;    // whole texts, as patterns: what the numbers are
        std::vector<const char*> figures;  // the numbers themselves
    };
    const Screen screens[] = {
        {"top frame", {"--archive-set", done}, "wait 3\n", {"铜钱", "产出", "士气", "觉醒丹", "元宝"}, {"50"}},
        {"limited-time offer",
         {"--archive-set", done},
         "wait 6\ntap 484.9 662.1\nwait 0.5\n",
         {"内含：360元宝", "剩余时间：1:59:5[0-9]"},
         {}},
        {"recommended gift",
         {"--archive-set", done},
         "wait 6\ntap 484.9 473.9\nwait 0.5\ntap 447.2 523.2\nwait 0.5\ntap 484.9 473.9\nwait 0.5\n",
         {"价格：1元"},
         {"赵云\\+觉醒丹2颗\\+元宝80"}},
        {"ruler style", {"--archive-set", done}, "wait 5\ntap 419.8 644.8\nwait 1\n", {"效果：每次磕头掉落2枚铜钱", "时效：永久"}, {}},
        {"elite preparation",
         {},
         "wait 3\ntap 464 284\nwait 1\ntap 424 378\nwait 1\n",
         {"铜钱", "经验", "首通元宝", "军令"},
         {"96", "38", "5", "10/10"}},
        {"lost settlement",
         {},
         "wait 3\ntap 464 284\nwait 1\ntap 424 378\nwait 1\ntap 256 122\nwait 1\ntap 256 138\nwait 2\n"
         "tap 478 358\nwait 1\ntap 146 238\nwait 3\n",
         {"歼灭步兵", "歼灭弓兵", "歼灭骑兵", "获得声望", "获得经验"},
         {"0"}},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        std::vector<std::string> args = {"--log-level", "off", "--seed", "7"};
        if (screen.args.empty()) {
            std::istringstream words(elite);
            for (std::string word; words >> word;) args.push_back(word);
        }
        args.insert(args.end(), screen.args.begin(), screen.args.end());
        HostRun host;
        const std::string shot = (host.dataDir().parent_path() / "shown.png").string();
        args.insert(args.end(), {"--screenshot", shot, "--at", std::to_string(scriptSeconds(screen.script))});
        const HostRun::Result result = host.run(args, std::string(screen.script) + "labels\n");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<LabelBox> labels = labelBoxes(result.output);
        const std::vector<LabelBox> captions = labelBoxes(result.output, "caption");
        const Picture picture = readPng(shot);
        ASSERT_EQ(picture.height, 768);
        for (const auto& [texts, read] : {std::pair{screen.words, true}, std::pair{screen.figures, false}}) {
            for (const char* expected : texts) {
                const std::regex pattern(expected);
                const LabelBox* box = findShown(labels, pattern);
                if (box == nullptr) box = findShown(captions, pattern);
                ASSERT_NE(box, nullptr) << expected << "\n" << result.output;
                EXPECT_TRUE(insideWindow(*box)) << expected << " at " << box->x << "," << box->y;
                if (read) {
                    EXPECT_GE(legibility(picture, *box), 4.5) << expected;
                }
            }
        }
    }
}

}  // namespace
