#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

// One line of the host's `labels`: a label or a captioned picture, its box in window points.
struct ShownText {
    std::string kind;
    float x = 0, y = 0, width = 0, height = 0;
    std::string text;
};

std::vector<ShownText> shownTexts(const std::string& output) {
    std::vector<ShownText> shown;
    for (const std::string& line : HostRun::linesMatching(output, std::regex("^(label|caption) .*"))) {
        std::istringstream words(line);
        ShownText entry;
        words >> entry.kind >> entry.x >> entry.y >> entry.width >> entry.height;
        std::getline(words >> std::ws, entry.text);
        shown.push_back(entry);
    }
    return shown;
}

// The last shown text matching the pattern (popups come after the screen below them).
const ShownText* findShown(const std::vector<ShownText>& shown, const std::regex& pattern) {
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        if (std::regex_match(it->text, pattern)) return &*it;
    }
    return nullptr;
}

bool insideWindow(const ShownText& t) { return t.x >= 0 && t.y >= 0 && t.x + t.width <= 512 && t.y + t.height <= 768; }

// From a fresh folder with the tutorial done: each screen's numbers with the words that say what
// they are, the offers' goods, prices and time left as the packaged game data and rules give
// them, every one inside the window. Window points as in the gallery's scripts.
TEST(NumberWordsHostTest, EveryScreensNumbersSayWhatTheyAre) {
    const std::string done = "kTutorialCount=26";
    const std::string elite =
        "--archive-set kTutorialCount=26 --archive-set Team_1_OccupiedCities=1 "
        "--archive-set kCurrentUnlocked_1_LevelIndex=6 --archive-set HistorySquad_0_Data=0";
    struct Screen {
        const char* name;
        std::vector<std::string> args;
        const char* script;
        std::vector<const char*> expected;  // whole texts, as patterns
    };
    const Screen screens[] = {
        {"top frame", {"--archive-set", done}, "wait 3\n", {"铜钱", "产出", "士气", "觉醒丹", "元宝", "50"}},
        {"limited-time offer",
         {"--archive-set", done},
         "wait 6\ntap 484.9 662.1\nwait 0.5\n",
         {"限时抢购", "内含：360元宝", "剩余时间：1:59:5[0-9]"}},
        {"recommended gift",
         {"--archive-set", done},
         "wait 6\ntap 484.9 473.9\nwait 0.5\ntap 447.2 523.2\nwait 0.5\ntap 484.9 473.9\nwait 0.5\n",
         {"新手礼包", "赵云\\+觉醒丹2颗\\+元宝80", "价格：1元"}},
        {"ruler style", {"--archive-set", done}, "wait 5\ntap 419.8 644.8\nwait 1\n", {"皇者之气", "效果：每次磕头掉落2枚铜钱", "时效：永久"}},
        {"elite preparation",
         {},
         "wait 3\ntap 464 284\nwait 1\ntap 424 378\nwait 1\n",
         {"铜钱", "96", "经验", "38", "首通元宝", "5", "军令", "10/10"}},
        {"lost settlement",
         {},
         "wait 3\ntap 464 284\nwait 1\ntap 424 378\nwait 1\ntap 256 122\nwait 1\ntap 256 138\nwait 2\n"
         "tap 478 358\nwait 1\ntap 146 238\nwait 3\n",
         {"歼灭步兵", "歼灭弓兵", "歼灭骑兵", "获得声望", "获得经验"}},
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
        const HostRun::Result result = host.run(args, std::string(screen.script) + "labels\n");
        ASSERT_EQ(result.exitCode, 0) << result.output;
        const std::vector<ShownText> shown = shownTexts(result.output);
        for (const char* expected : screen.expected) {
            const ShownText* text = findShown(shown, std::regex(expected));
            ASSERT_NE(text, nullptr) << expected << "\n" << result.output;
            EXPECT_TRUE(insideWindow(*text)) << expected << " at " << text->x << "," << text->y;
        }
    }
}

}  // namespace
