#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "SceneDump.h"

namespace {

constexpr double kHour = 3600;
constexpr float kTopBarBottom = 700;  // the coin counter and the output a second stand above it

// One line of `labels`: "label X Y WIDTH HEIGHT TEXT" or "caption X Y WIDTH HEIGHT TEXT".
struct Shown {
    std::string kind;
    SceneDump::Box box;
    std::string text;
};

std::vector<Shown> shownOf(const std::vector<std::string>& lines) {
    std::vector<Shown> shown;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        Shown one;
        if (!(words >> one.kind >> one.box.x >> one.box.y >> one.box.width >> one.box.height)) continue;
        if (one.kind != "label" && one.kind != "caption") continue;
        words.get();
        std::getline(words, one.text);
        shown.push_back(one);
    }
    return shown;
}

std::optional<SceneDump::Box> captioned(const std::vector<Shown>& shown, const std::string& caption) {
    for (const Shown& one : shown) {
        if (one.kind == "caption" && one.text == caption) return one.box;
    }
    return std::nullopt;
}

// The top bar's "N/秒".
std::optional<long long> outputASecond(const std::vector<Shown>& shown) {
    const std::string unit = "/秒";
    for (const Shown& one : shown) {
        if (one.kind != "label" || one.box.y < kTopBarBottom || one.text.size() <= unit.size()) continue;
        if (one.text.compare(one.text.size() - unit.size(), unit.size(), unit) != 0) continue;
        return std::atoll(one.text.c_str());
    }
    return std::nullopt;
}

std::string tapAt(const SceneDump::Box& box) {
    std::ostringstream tap;
    tap << "tap " << box.centreX() << " " << box.centreY();
    return tap.str();
}

long long storedCoins(const HostRun& host) { return std::atoll(host.archiveValue("kCurrentCoins").value_or("-1").c_str()); }

// Past the tutorial a player opens the court tab, reads the caption on minister 1's button and
// taps it: an hour later the court yields and the coins have grown by that yield.
TEST(SummonHostTest, TheCaptionedSummonOfTheFirstMinisterYieldsCoinsForAnHour) {
    HostRun host;
    HostSession session(host, {"--log-level", "off", "--seed", "7", "--archive-set", "kTutorialCount=26"});
    session.send("wait 3");
    const SceneDump main(session.send("dump"));
    const std::vector<int> courtTab = main.findAll(
        [](const SceneDump::Node& n) { return n.type == "MenuItemSprite" && n.box && n.line.find("ui_panel_dynasty") != std::string::npos; });
    ASSERT_EQ(courtTab.size(), 1u);
    session.send(tapAt(*main.nodes()[static_cast<size_t>(courtTab[0])].box));
    session.send("wait 1");

    const std::vector<Shown> court = shownOf(session.send("labels"));
    const std::optional<SceneDump::Box> summon = captioned(court, "召见");
    ASSERT_TRUE(summon.has_value()) << "no caption \"召见\" on screen";
    EXPECT_EQ(outputASecond(court).value_or(-1), 0);
    session.send(tapAt(*summon));
    session.send("wait 1");
    session.send("save");
    const long long before = storedCoins(host);
    const std::optional<long long> output = outputASecond(shownOf(session.send("labels")));
    ASSERT_TRUE(output.has_value());
    EXPECT_GT(*output, 0);

    session.send("wait " + std::to_string(kHour));
    session.send("save");
    EXPECT_EQ(storedCoins(host) - before, *output * static_cast<long long>(kHour));
    EXPECT_EQ(host.archiveValue("kMinister_1_Level").value_or(""), "1");
    EXPECT_EQ(session.finish(), 0);
}

}  // namespace
