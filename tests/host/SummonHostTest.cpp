/*
 * Plays one summon through a live session, taking each tap's place from what the host has just
 * printed. The dump gives the tab's box, and the labels give the button's box and the output a
 * second. Coins are read from the archive, so a save is sent before each reading.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "SceneDump.h"
#include "ShownTexts.h"

namespace {

constexpr double kHour = 3600;

std::string tapAt(const SceneDump::Box& box) {
    std::ostringstream tap;
    tap << "tap " << box.centreX() << " " << box.centreY();
    return tap.str();
}

// A missing entry reads as -1, which keeps it apart from a stored 0.
long long storedCoins(const HostRun& host) { return std::atoll(host.archiveValue("kCurrentCoins").value_or("-1").c_str()); }

// Past the tutorial a player opens the court tab, reads the caption on minister 1's button and
// taps it: an hour later the court yields and the coins have grown by that yield.
TEST(SummonHostTest, TheCaptionedSummonOfTheFirstMinisterYieldsCoinsForAnHour) {
    HostRun host;
    HostSession session(host, {"--log-level", "off", "--seed", "7", "--archive-set", "kTutorialCount=26"});
    session.send("wait 3");
    const SceneDump main(session.send("dump"));
    // The check of n.box also makes it valid to dereference the box for the tap below.
    const std::vector<int> courtTab = main.findAll(
        [](const SceneDump::Node& n) { return n.type == "MenuItemSprite" && n.box && n.line.find("ui_panel_dynasty") != std::string::npos; });
    ASSERT_EQ(courtTab.size(), 1u);
    session.send(tapAt(*main.nodes()[static_cast<size_t>(courtTab[0])].box));
    session.send("wait 1");

    const std::vector<ShownText> court = shownTexts(session.send("labels"));
    const std::optional<SceneDump::Box> summon = captioned(court, "召见");
    ASSERT_TRUE(summon.has_value()) << "no caption \"召见\" on screen";
    // With -1 as the fallback, a missing label fails here instead of passing as an output of 0.
    EXPECT_EQ(outputASecond(court).value_or(-1), 0);
    session.send(tapAt(*summon));
    session.send("wait 1");
    session.send("save");
    // Between this save and the next the only wait is the hour, so the difference covers exactly
    // that time: an output of 5 a second must add 5 * 3600 = 18000.
    const long long before = storedCoins(host);
    const std::optional<long long> output = outputASecond(shownTexts(session.send("labels")));
    ASSERT_TRUE(output.has_value());
    EXPECT_GT(*output, 0);

    session.send("wait " + std::to_string(kHour));
    session.send("save");
    EXPECT_EQ(storedCoins(host) - before, *output * static_cast<long long>(kHour));
    EXPECT_EQ(host.archiveValue("kMinister_1_Level").value_or(""), "1");
    EXPECT_EQ(session.finish(), 0);
}

}  // namespace
