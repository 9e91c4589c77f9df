#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "SceneDump.h"

namespace {

constexpr int kTutorialOver = 26;
// "此时不强制引导": between the second and the fifth level of the first city nothing is lit;
// the player fights levels 3, 4 and 5 on his own.
constexpr int kUnforcedStep = 14;
constexpr double kGameSecondsAllowed = 30 * 60;
constexpr double kAfterTap = 0.3;
constexpr double kIdleWait = 0.5;
constexpr double kLongIdleWait = 1.0;
constexpr double kCounterCheckEvery = 5.0;
const SceneDump::Box kWindowCentre{0, 0, 512, 768};
constexpr const char* kWait = "wait";

// What the player does next, and why.
struct Move {
    std::string what;
    float x = 0;
    float y = 0;
};

bool shows(const SceneDump::Node& node, const std::string& text) { return node.line.find(text) != std::string::npos; }

std::optional<Move> tapOn(const std::string& what, const SceneDump::Box& box) {
    return Move{what, box.centreX(), box.centreY()};
}

// The buttons a popup offers: visible menu items of some size.
std::vector<int> buttonsIn(const SceneDump& dump, int popup) {
    std::vector<int> buttons;
    for (int i : dump.descendants(popup)) {
        const SceneDump::Node& node = dump.nodes()[static_cast<size_t>(i)];
        if (node.type.rfind("MenuItem", 0) == 0 && node.box && node.box->width > 0) buttons.push_back(i);
    }
    return buttons;
}

// Only what the tutorial points at: a conversation (anywhere, or the confirm of its instruction
// frame), the hole of the topmost spotlight, a lone pointing finger, or the one button of a popup
// (besides its corner close). A wait while the spotlight still closes in; nothing when no such
// thing is on top.
std::optional<Move> guidedMove(const SceneDump& dump) {
    const auto& nodes = dump.nodes();
    if (!dump.findAll([](const SceneDump::Node& n) { return n.type == "TutorialLayer"; }).empty()) {
        for (int i : dump.findAll([](const SceneDump::Node& n) {
                 return n.type == "MenuItemSprite" && n.box && shows(n, "ui_tutorial_cofirm.png");
             })) {
            return tapOn("confirm", *nodes[static_cast<size_t>(i)].box);
        }
        return tapOn("conversation", kWindowCentre);
    }
    int top = -1;
    for (int i : dump.findAll([&dump](const SceneDump::Node& n) {
             if (!n.box) return false;
             return n.type == "ShieldLayer" || n.type == "ShieldingLayer" || n.type == "FingerSprite";
         })) {
        const SceneDump::Node& node = nodes[static_cast<size_t>(i)];
        if (node.type == "FingerSprite" && dump.hasAncestorOfType(i, "ShieldLayer")) continue;
        if (top < 0 || node.drawRank > nodes[static_cast<size_t>(top)].drawRank) top = i;
    }
    if (top < 0) return std::nullopt;
    const SceneDump::Node& node = nodes[static_cast<size_t>(top)];
    if (node.type == "ShieldLayer") {
        const auto hole = SceneDump::boxAfter(node.line, "hole");
        if (!hole) return std::nullopt;
        // Closing in: the spotlight takes no touch yet.
        if (!shows(node, " live")) return Move{kWait};
        return tapOn("spotlight", *hole);
    }
    if (node.type == "FingerSprite") {
        for (int i : dump.descendants(top)) {
            const SceneDump::Node& image = nodes[static_cast<size_t>(i)];
            if (image.box && shows(image, "ui_dialog_shouzhi_") && !shows(image, "kuang")) return tapOn("finger", *image.box);
        }
        return std::nullopt;
    }
    std::vector<int> buttons = buttonsIn(dump, top);
    if (buttons.size() > 1) {
        std::erase_if(buttons, [&nodes](int i) { return shows(nodes[static_cast<size_t>(i)], "ui_czc_guanbi.png"); });
    }
    if (buttons.size() != 1) return std::nullopt;
    return tapOn("popup", *nodes[static_cast<size_t>(buttons.front())].box);
}

// The scripted unforced step: the fight button of the preparation dialog and of the line-up,
// or city 1 on the map when nothing is open.
std::optional<Move> unforcedMove(const SceneDump& dump) {
    const auto& nodes = dump.nodes();
    const auto first = [&](const std::string& picture, const std::string& inside) -> std::optional<Move> {
        for (int i : dump.findAll([&](const SceneDump::Node& n) { return n.box && shows(n, "frame=" + picture); })) {
            if (dump.hasAncestorOfType(i, inside)) return tapOn("fight", *nodes[static_cast<size_t>(i)].box);
        }
        return std::nullopt;
    };
    if (auto lineUp = first("ui_kaizhan_anniu.png", "DoubtfulLayer")) return lineUp;
    if (auto prepare = first("ui_czc_chuzhan.png", "BattlePrepareLayer")) return prepare;
    const bool popupOpen = !dump.findAll([](const SceneDump::Node& n) { return n.type == "ShieldingLayer"; }).empty();
    const bool fighting = !dump.findAll([](const SceneDump::Node& n) { return n.type == "FightingStage"; }).empty();
    if (popupOpen || fighting) return std::nullopt;
    for (int i : dump.findAll([](const SceneDump::Node& n) { return n.type == "CityButton" && n.box && shows(n, " city=1 "); })) {
        return tapOn("city", *nodes[static_cast<size_t>(i)].box);
    }
    return std::nullopt;
}

int counterOf(const HostRun& host) {
    const std::optional<std::string> value = host.archiveValue("kTutorialCount");
    return value ? std::atoi(value->c_str()) : -1;
}

struct Playthrough {
    int counter = -1;
    double gameSeconds = 0;
    std::vector<std::string> moves;  // "what@counter"
    std::string script;
    std::vector<std::string> lastDump;
    int exitCode = -1;
};

// A newcomer who follows the tutorial from a fresh data folder, tap by tap, until it is over
// or the allowed game time has passed.
Playthrough playTheTutorial(const HostRun& host) {
    Playthrough play;
    HostSession session(host, {"--log-level", "off", "--seed", "7"});
    double lastCheck = -kCounterCheckEvery;
    bool idleBefore = false;
    while (!session.ended() && play.gameSeconds < kGameSecondsAllowed) {
        const SceneDump dump(session.send("dump"));
        std::optional<Move> move = guidedMove(dump);
        if (!move) {
            if (const std::optional<Move> own = unforcedMove(dump)) {
                play.counter = counterOf(host);
                if (play.counter == kUnforcedStep) move = own;
            } else if (play.gameSeconds - lastCheck >= kCounterCheckEvery) {
                lastCheck = play.gameSeconds;
                play.counter = counterOf(host);
                if (play.counter >= kTutorialOver) {
                    play.lastDump = session.send("dump");
                    break;
                }
            }
        }
        if (move && move->what == kWait) {
            session.send("wait " + std::to_string(kIdleWait));
            play.gameSeconds += kIdleWait;
        } else if (move) {
            std::ostringstream tap;
            tap << "tap " << move->x << " " << move->y;
            session.send(tap.str());
            session.send("wait " + std::to_string(kAfterTap));
            play.gameSeconds += kAfterTap;
            play.moves.push_back(move->what);
            idleBefore = false;
        } else {
            const double wait = idleBefore ? kLongIdleWait : kIdleWait;
            session.send("wait " + std::to_string(wait));
            play.gameSeconds += wait;
            idleBefore = true;
        }
    }
    play.script = session.script();
    play.exitCode = session.finish();
    play.counter = counterOf(host);
    return play;
}

size_t countOf(const std::vector<std::string>& moves, const std::string& what) {
    return static_cast<size_t>(std::count(moves.begin(), moves.end(), what));
}

TEST(TutorialHostTest, ANewcomerFollowingTheSpotlightFinishesTheTutorialAndTheSameSeedGivesTheSameRun) {
    HostRun fresh;
    const Playthrough play = playTheTutorial(fresh);
    ASSERT_EQ(play.exitCode, 0) << play.script;
    EXPECT_EQ(play.counter, kTutorialOver) << "moves: " << play.moves.size() << "\n" << play.script;
    EXPECT_LT(play.gameSeconds, kGameSecondsAllowed);
    EXPECT_GT(countOf(play.moves, "spotlight"), 0u);
    EXPECT_GT(countOf(play.moves, "conversation"), 0u);
    EXPECT_GT(countOf(play.moves, "popup"), 0u);
    // Levels 3, 4 and 5 of the first city: city, preparation and line-up, three times.
    std::string moves;
    for (const std::string& move : play.moves) moves += move + " ";
    EXPECT_EQ(countOf(play.moves, "city"), 2u) << moves;
    EXPECT_EQ(countOf(play.moves, "fight"), 6u) << moves;

    // The same commands on another fresh folder with the same seed: the same game.
    HostRun again;
    const HostRun::Result replay = again.run({"--log-level", "off", "--seed", "7"}, play.script + "dump\n");
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(again.archiveValue("kTutorialCount").value_or(""), std::to_string(kTutorialOver));
    std::vector<std::string> lines;
    std::istringstream output(replay.output);
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    const std::vector<std::string> dumps = HostRun::dumpsOf(replay.output);
    ASSERT_FALSE(dumps.empty());
    std::ostringstream live;
    for (const std::string& line : play.lastDump) live << line << "\n";
    EXPECT_EQ(dumps.back(), live.str());
}

}  // namespace
