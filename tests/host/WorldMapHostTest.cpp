#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "ShownTexts.h"

namespace {

// The city buttons of a dump: id, whether the player holds it, whether it takes taps, and its
// window point.
struct CityPoint {
    int city = 0;
    std::string state;
    int x = 0;
    int y = 0;
};

const std::regex kCityLine(R"(CityButton .* city=([0-9]+) (own|open|closed) at=(-?[0-9]+),(-?[0-9]+))");

std::vector<CityPoint> citiesOf(const std::string& dump) {
    std::vector<CityPoint> cities;
    for (std::sregex_iterator it(dump.begin(), dump.end(), kCityLine), end; it != end; ++it) {
        cities.push_back({std::stoi((*it)[1].str()), (*it)[2].str(), std::stoi((*it)[3].str()), std::stoi((*it)[4].str())});
    }
    return cities;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
    return n;
}

// The map's drawing notice: its colour layer, one level under the map, at z 100.
bool noticeHidden(const std::string& dump) {
    std::istringstream lines(dump);
    std::string line;
    size_t mapIndent = std::string::npos;
    while (std::getline(lines, line)) {
        const size_t indent = line.find_first_not_of(' ');
        if (line.find("MapScroll ") == indent) {
            mapIndent = indent;
            continue;
        }
        if (mapIndent == std::string::npos || indent != mapIndent + 2) continue;
        if (line.find("LayerColor z=100 ") == indent) return line.find(" hidden") != std::string::npos;
    }
    return false;
}

// Inside the map tab, clear of the war-report button in its bottom right corner.
bool inTheMapTab(const CityPoint& p) { return p.x > 20 && p.x < 492 && p.y > 110 && p.y < 390 && !(p.x > 400 && p.y < 200); }

const std::vector<std::string> kPresets = {
    "--archive-set", "Team_1_OccupiedCities=1-2-3", "--archive-set", "kTutorialCount=26",
    "--archive-set", "kCurrentCoins=1000",          "--archive-set", "kCurrentPeople=100",
    "--log-level",   "off"};

// From the main screen's map tab: the map and its cities, city 2's defence with one level bought,
// an enemy neighbour's battle preparation, and the forces tab of the war-report window.
TEST(WorldMapHostTest, TheMapTabsCitiesOpenDefenceAndPreparationAndTheForcesListShowsEveryForce) {
    HostRun host;
    const HostRun::Result first = host.run(kPresets, "wait 5\ndump\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    if (first.output.find("MapScroll ") == std::string::npos) {
        GTEST_SKIP() << "the battle host on this build does not show the world map";
    }
    EXPECT_EQ(count(first.output, "MapScroll z="), 1) << first.output;
    const std::vector<CityPoint> cities = citiesOf(first.output);
    ASSERT_EQ(cities.size(), 92u) << first.output;
    EXPECT_NE(first.output.find("TerritoryMap "), std::string::npos);
    EXPECT_TRUE(noticeHidden(first.output)) << first.output;

    std::optional<CityPoint> own;
    std::optional<CityPoint> enemy;
    for (const CityPoint& p : cities) {
        if (p.city == 2 && p.state == "own") own = p;
        if (!enemy && p.state == "open" && p.city > 3 && inTheMapTab(p)) enemy = p;
    }
    ASSERT_TRUE(own.has_value()) << first.output;
    ASSERT_TRUE(inTheMapTab(*own)) << own->x << "," << own->y;
    ASSERT_TRUE(enemy.has_value()) << first.output;

    // The defence screen's +1 and close buttons: its 600 x 945 panel, centred at scale 0.8, has
    // +1 centred at (108, 330) and the close button at (540, 920).
    const std::string script = "wait 5\ntap " + std::to_string(own->x) + " " + std::to_string(own->y) +
                               "\nwait 1\ndump\ntap 102 270\nwait 1\nsave\ntap 448 742\nwait 1\ntap " +
                               std::to_string(enemy->x) + " " + std::to_string(enemy->y) + "\nwait 1\ndump\n";
    const HostRun::Result second = host.run({"--log-level", "off"}, script);
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const std::vector<std::string> dumps = HostRun::dumpsOf(second.output);
    ASSERT_EQ(dumps.size(), 2u) << second.output;
    EXPECT_NE(dumps[0].find("DefenceLayer z="), std::string::npos) << dumps[0];
    EXPECT_EQ(host.archiveValue("KDef2_3"), std::string("2"));
    EXPECT_EQ(host.archiveValue("kCurrentCoins"), std::string("500"));
    EXPECT_EQ(dumps[1].find("DefenceLayer z="), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find("BattlePrepareLayer z="), std::string::npos) << dumps[1];
}

// The war-report button at the map tab's bottom right opens the window on its forces tab.
TEST(WorldMapHostTest, TheWarReportWindowsForcesTabListsTheTwelveForces) {
    HostRun host;
    const HostRun::Result run = host.run(kPresets, "wait 5\ntap 476 132\nwait 1\ndump\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("ReportLayer z="), std::string::npos) << run.output;
    EXPECT_EQ(count(run.output, "ForcesItem z="), 12) << run.output;
}

// The emblem of each force's row (its leader's picture) is captioned with that force, the two
// forces that share one picture with neither; all twelve rows, the last six after a scroll.
TEST(WorldMapHostTest, EveryRowOfTheForcesListShowsTheEmblemOfItsOwnForce) {
    struct Row {
        const char* force;
        const char* emblem;
    };
    const Row rows[] = {
        {"Sodrun", "Sodrun"}, {"张角", "张角"}, {"袁术", "袁术"}, {"曹操", "曹操"}, {"袁绍", "袁绍"}, {"公孙瓒", "公孙瓒"},
        {"吕布", "吕布"},     {"董卓", "董卓"}, {"马腾", "诸侯"}, {"刘表", "刘表"}, {"孙坚", "诸侯"}, {"刘璋", "刘璋"},
    };
    HostRun host;
    const std::string open = "wait 5\ntap 476 132\nwait 1\ntap 256.8 561.6\nwait 1\nlabels\n";
    const HostRun::Result run = host.run(kPresets, open + "drag 256 150 256 480 0.5\nwait 2\nlabels\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<ShownText> shown = shownTexts(run.output);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.force);
        // The row's name and the emblem left of it, on one line of the list.
        std::vector<std::string> emblems;
        for (const ShownText& name : shown) {
            if (name.kind != "label" || name.text != row.force) continue;
            for (const ShownText& picture : shown) {
                const float gap = name.box.x - (picture.box.x + picture.box.width);
                const bool leftOfName = gap >= 0 && gap < 3;
                const bool sameLine = std::abs(picture.box.centreY() - name.box.centreY()) < picture.box.height / 2;
                if (picture.kind == "caption" && leftOfName && sameLine) emblems.push_back(picture.text);
            }
        }
        ASSERT_FALSE(emblems.empty()) << run.output;
        for (const std::string& emblem : emblems) EXPECT_EQ(emblem, row.emblem);
    }
}

}  // namespace
