#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "SceneDump.h"

namespace {

constexpr int kTutorialOver = 26;
// "此时不强制引导": levels 3 to 5 of the first city, guided by fingers alone.
constexpr int kUnforcedStep = 14;
constexpr double kGameSecondsAllowed = 30 * 60;
// With nothing to follow for this long (a battle that runs is watched, not counted), the
// tutorial has gone silent.
constexpr double kSilenceAllowed = 8.0;
// A relaunch shows what to follow within this time.
constexpr double kRelaunchAllowed = 8.0;
// The archive is read for the counter this often: a read costs as much as many frames.
constexpr double kCounterCheckEvery = 5.0;
constexpr double kAfterTap = 0.3;
constexpr double kIdleWait = 0.5;
// A finger's tip rests on its target's top edge; the tap lands this far inside.
constexpr float kIntoTarget = 2.0f;
// Where the tip is on the finger picture (the picture's anchor).
constexpr float kTipShare = 0.1f;
const SceneDump::Box kWindowCentre{0, 0, 512, 768};
constexpr const char* kWait = "wait";

// What the player does next, and why.
struct Move {
    std::string what;
    float x = 0;
    float y = 0;
};

bool shows(const SceneDump::Node& node, const std::string& text) { return node.line.find(text) != std::string::npos; }

Move tapOn(const std::string& what, const SceneDump::Box& box) { return Move{what, box.centreX(), box.centreY()}; }

// The buttons a popup offers: visible menu items of some size.
std::vector<int> buttonsIn(const SceneDump& dump, int popup) {
    std::vector<int> buttons;
    for (int i : dump.descendants(popup)) {
        const SceneDump::Node& node = dump.nodes()[static_cast<size_t>(i)];
        if (node.type.rfind("MenuItem", 0) == 0 && node.box && node.box->width > 0) buttons.push_back(i);
    }
    return buttons;
}

std::optional<Move> fingerTip(const SceneDump& dump, int finger) {
    for (int i : dump.descendants(finger)) {
        const SceneDump::Node& image = dump.nodes()[static_cast<size_t>(i)];
        if (image.box && shows(image, "ui_dialog_shouzhi_") && !shows(image, "kuang")) {
            return Move{"finger", image.box->x + kTipShare * image.box->width, image.box->y - kIntoTarget};
        }
    }
    return std::nullopt;
}

// Only what the screen shows: a conversation (anywhere, or the confirm of its instruction
// frame), the hole of the topmost spotlight, a lone pointing finger's tip, or the one button of
// a popup (besides its corner close). A wait while the spotlight still closes in or a battle
// runs with nothing to tap; nothing when none of these is there.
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
    for (int i : dump.findAll([](const SceneDump::Node& n) {
             return n.box && (n.type == "ShieldLayer" || n.type == "ShieldingLayer" || n.type == "FingerSprite");
         })) {
        const SceneDump::Node& node = nodes[static_cast<size_t>(i)];
        if (node.type == "FingerSprite" && dump.hasAncestorOfType(i, "ShieldLayer")) continue;
        if (top < 0 || node.drawRank > nodes[static_cast<size_t>(top)].drawRank) top = i;
    }
    const bool fighting = !dump.findAll([](const SceneDump::Node& n) { return n.type == "FightingStage" && n.box; }).empty();
    if (top < 0) return fighting ? std::optional<Move>(Move{kWait}) : std::nullopt;
    const SceneDump::Node& node = nodes[static_cast<size_t>(top)];
    if (node.type == "ShieldLayer") {
        const auto hole = SceneDump::boxAfter(node.line, "hole");
        if (!hole) return std::nullopt;
        // Closing in: the spotlight takes no touch yet.
        if (!shows(node, " live")) return Move{kWait};
        return tapOn("spotlight", *hole);
    }
    if (node.type == "FingerSprite") return fingerTip(dump, top);
    std::vector<int> buttons = buttonsIn(dump, top);
    if (buttons.size() > 1) {
        std::erase_if(buttons, [&nodes](int i) { return shows(nodes[static_cast<size_t>(i)], "ui_czc_guanbi.png"); });
    }
    if (buttons.size() != 1) return std::nullopt;
    return tapOn("popup", *nodes[static_cast<size_t>(buttons.front())].box);
}

int counterOf(const HostRun& host) {
    const std::optional<std::string> value = host.archiveValue("kTutorialCount");
    return value ? std::atoi(value->c_str()) : -1;
}

std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream text;
    for (const std::string& line : lines) text << line << "\n";
    return text.str();
}

std::string tapCommand(const Move& move) {
    std::ostringstream tap;
    tap << "tap " << move.x << " " << move.y;
    return tap.str();
}

struct Playthrough {
    int counter = -1;
    double gameSeconds = 0;
    std::vector<std::string> moves;  // "what@counter", the counter as last read
    std::string script;
    std::vector<std::string> lastDump;
    bool silent = false;  // stopped with nothing to follow
    int exitCode = -1;
};

// A newcomer who only follows the screen from a fresh data folder, tap by tap, until the
// tutorial is over, the screen offers nothing to follow, or the allowed game time has passed.
Playthrough playTheTutorial(const HostRun& host) {
    Playthrough play;
    HostSession session(host, {"--log-level", "off", "--seed", "7"});
    double silence = 0;
    double lastCheck = -kCounterCheckEvery;
    while (!session.ended() && play.gameSeconds < kGameSecondsAllowed) {
        play.lastDump = session.send("dump");
        if (play.gameSeconds - lastCheck >= kCounterCheckEvery) {
            lastCheck = play.gameSeconds;
            play.counter = counterOf(host);
            if (play.counter >= kTutorialOver) break;
        }
        const std::optional<Move> move = guidedMove(SceneDump(play.lastDump));
        if (!move && silence >= kSilenceAllowed) {
            play.silent = true;
            break;
        }
        if (move && move->what != kWait) {
            session.send(tapCommand(*move));
            play.moves.push_back(move->what + "@" + std::to_string(play.counter));
        }
        const double wait = move && move->what != kWait ? kAfterTap : kIdleWait;
        session.send("wait " + std::to_string(wait));
        play.gameSeconds += wait;
        silence = move ? 0 : silence + wait;
    }
    play.script = session.script();
    play.exitCode = session.finish();
    play.counter = counterOf(host);
    return play;
}

size_t countOf(const std::vector<std::string>& moves, const std::string& what) {
    return static_cast<size_t>(std::count(moves.begin(), moves.end(), what));
}

TEST(TutorialHostTest, ANewcomerFollowingOnlyTheScreenFinishesTheTutorialAndTheSameSeedGivesTheSameRun) {
    HostRun fresh;
    const Playthrough play = playTheTutorial(fresh);
    ASSERT_EQ(play.exitCode, 0) << play.script;
    std::string moves;
    for (const std::string& move : play.moves) moves += move + " ";
    ASSERT_FALSE(play.silent) << "nothing to follow at counter " << play.counter << "\nmoves: " << moves << "\n"
                              << joined(play.lastDump);
    ASSERT_EQ(play.counter, kTutorialOver) << moves << "\n" << joined(play.lastDump);
    EXPECT_LT(play.gameSeconds, kGameSecondsAllowed);
    std::vector<std::string> kinds;
    for (const std::string& move : play.moves) kinds.push_back(move.substr(0, move.find('@')));
    for (const char* kind : {"spotlight", "conversation", "popup", "finger"}) EXPECT_GT(countOf(kinds, kind), 0u) << kind;
    // The unforced step is followed by its fingers: city, preparation and line-up, level by level.
    EXPECT_GE(countOf(play.moves, "finger@" + std::to_string(kUnforcedStep)), 3u) << moves;

    // The same commands on another fresh folder with the same seed: the same game.
    HostRun again;
    std::string commands;
    std::istringstream sent(play.script);
    for (std::string line; std::getline(sent, line);) {
        if (line != "dump") commands += line + "\n";
    }
    const HostRun::Result replay = again.run({"--log-level", "off", "--seed", "7"}, commands + "dump\n");
    ASSERT_EQ(replay.exitCode, 0) << replay.output;
    EXPECT_EQ(again.archiveValue("kTutorialCount").value_or(""), std::to_string(kTutorialOver));
    const std::vector<std::string> dumps = HostRun::dumpsOf(replay.output);
    ASSERT_FALSE(dumps.empty());
    EXPECT_EQ(dumps.back(), joined(play.lastDump));
}

// A game closed at any step of the tutorial and launched again shows the step's guide (or the
// guide of the step that leads back to it) within seconds: never a screen with nothing to do.
class TutorialRelaunchHostTest : public testing::TestWithParam<int> {};

TEST_P(TutorialRelaunchHostTest, ARelaunchShowsSomethingToFollowWithinSeconds) {
    HostRun fresh;
    HostSession session(fresh, {"--log-level", "off", "--seed", "7", "--archive-set",
                                "kTutorialCount=" + std::to_string(GetParam())});
    std::vector<std::string> dump;
    std::optional<Move> move;
    for (double waited = 0; waited <= kRelaunchAllowed; waited += kIdleWait) {
        dump = session.send("dump");
        move = guidedMove(SceneDump(dump));
        if (move && move->what != kWait) break;
        session.send("wait " + std::to_string(kIdleWait));
    }
    ASSERT_TRUE(move && move->what != kWait) << joined(dump);
    EXPECT_EQ(session.finish(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryStep, TutorialRelaunchHostTest, testing::Range(1, kTutorialOver));

}  // namespace
