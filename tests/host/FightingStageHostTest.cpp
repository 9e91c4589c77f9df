#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "HostRun.h"
#include "HostSession.h"
#include "SceneDump.h"

namespace {

// From the main screen's city button through the line-up into the fighting screen, and on to
// the settlement, on the seeded host after the tutorial.
TEST(FightingStageHostTest, TheCityButtonOpensTheFightingScreenWithItsBarsButtonsAndPauseButton) {
    const std::string script =
        "wait 3\n"
        "tap 444 248\n"  // city 1 on the map
        "wait 1\n"
        "tap 256 122\n"  // the preparation dialog's fight
        "wait 1\n"
        "tap 256 138\n"  // the line-up's fight button
        "wait 1\n"
        "dump\n"
        "wait 240\n"
        "dump\n";
    HostRun host;
    const HostRun::Result run = host.run({"--seed", "7", "--archive-set", "kTutorialCount=26", "--archive-set", "kCurrentUnlocked_1_LevelIndex=1",
                                           "--archive-set", "HistorySquad_0_Data=0", "--archive-set", "HistorySquad_1_Data=1",
                                           "--archive-set", "HistorySquad_2_Data=2", "--log-level", "info"}, script);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("战斗类型：0"), std::string::npos);
    const std::vector<std::string> dumps = HostRun::dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    const std::string& fight = dumps[0];
    EXPECT_EQ(HostRun::linesMatching(fight, std::regex("^ +FightingStage z=100 ")).size(), 1u) << fight;
    // Both hit-point labels show money text, no longer the "10" they are built with.
    const auto hpLabels = HostRun::linesMatching(fight, std::regex("Label z=10 .* text=[0-9]+(\\.[0-9]+)?[A-Za-z]*$"));
    ASSERT_EQ(hpLabels.size(), 2u) << fight;
    for (const std::string& label : hpLabels) EXPECT_EQ(label.find("text=10\n"), std::string::npos);
    for (const char* general : {"general=0", "general=1", "general=2"}) {
        EXPECT_EQ(HostRun::linesMatching(fight, std::regex(std::string("GeneralSkillButton .*") + general + "$")).size(), 1u)
            << general;
    }
    for (const char* name : {"text=刘禅", "text=张苞", "text=关平"}) {
        EXPECT_NE(fight.find(name), std::string::npos) << name;
    }
    const auto pause = HostRun::linesMatching(fight, std::regex("MenuItemSprite .*frame=ui_zhandou_zhanting.png"));
    ASSERT_EQ(pause.size(), 1u);
    EXPECT_EQ(pause[0].find("hidden"), std::string::npos);
    const auto clock = HostRun::linesMatching(fight, std::regex("Label z=2 .* text=-?[0-9]+$"));
    ASSERT_EQ(clock.size(), 1u) << fight;
    EXPECT_NE(clock[0].find("hidden"), std::string::npos);

    EXPECT_EQ(dumps[1].find("FightingStage"), std::string::npos);
    EXPECT_TRUE(dumps[1].find("AccountLayer") != std::string::npos) << dumps[1];
}

// The node of the dump whose line holds the text, or -1.
int nodeShowing(const SceneDump& dump, const std::string& text) {
    const std::vector<int> found = dump.findAll([&text](const SceneDump::Node& n) { return n.line.find(text) != std::string::npos; });
    return found.empty() ? -1 : found.front();
}

// The finger picture under a finger node, or -1.
int fingerPicture(const SceneDump& dump, int finger) {
    for (int i : dump.descendants(finger)) {
        if (dump.nodes()[static_cast<size_t>(i)].line.find("frame=ui_dialog_shouzhi_up.png") != std::string::npos) return i;
    }
    return -1;
}

// The finger's hint box, or -1.
int hintBox(const SceneDump& dump, int finger) {
    for (int i : dump.descendants(finger)) {
        if (dump.nodes()[static_cast<size_t>(i)].line.find("frame=ui_dialog_shouzhi_kuang.png") != std::string::npos) return i;
    }
    return -1;
}

// The ready mark of the skill button of the general (" general=N", as the button's line ends), or -1.
int readyMarkOf(const SceneDump& dump, const std::string& general) {
    for (int button : dump.findAll([&general](const SceneDump::Node& n) {
             return n.type == "GeneralSkillButton" && n.line.size() >= general.size() &&
                    n.line.compare(n.line.size() - general.size(), general.size(), general) == 0;
         })) {
        for (int i : dump.descendants(button)) {
            if (dump.nodes()[static_cast<size_t>(i)].line.find("caption=\"就绪\"") != std::string::npos) return i;
        }
    }
    return -1;
}

bool contains(const SceneDump::Box& box, float x, float y) {
    return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height;
}

// During the tutorial the first ready general gets a finger "点击释放技能": as large as the
// stage's drums finger beside it, its tip (a tenth across the picture's lower edge) on the
// general's portrait with the ready mark; a tap there releases the skill and the finger goes.
TEST(FightingStageHostTest, TheSkillFingerHasEveryFingersSizeAndATapWhereItPointsReleasesTheSkill) {
    HostRun host;
    HostSession session(host, {"--seed", "7", "--log-level", "off", "--archive-set", "kTutorialCount=12", "--archive-set",
                               "kCurrentUnlocked_1_LevelIndex=4", "--archive-set", "HistorySquad_0_Data=0", "--archive-set",
                               "HistorySquad_1_Data=1", "--archive-set", "HistorySquad_2_Data=2"});
    // The second trip's spotlights: the city, the preparation's fight button, the line-up's.
    for (const char* command : {"wait 3", "tap 444 248", "wait 1", "tap 256 122", "wait 1", "tap 256 138"}) session.send(command);
    std::vector<std::string> lines;
    int skillFinger = -1;
    for (int poll = 0; poll < 40 && skillFinger < 0; ++poll) {
        session.send("wait 0.5");
        lines = session.send("dump");
        skillFinger = nodeShowing(SceneDump(lines), "FingerSprite tag=12000 ");
    }
    const SceneDump fight(lines);
    ASSERT_GE(skillFinger, 0) << session.script();
    const int drums = nodeShowing(fight, "text=点击擂鼓增加援兵");
    ASSERT_GE(drums, 0);
    const int picture = fingerPicture(fight, skillFinger);
    ASSERT_GE(picture, 0);
    const SceneDump::Box finger = *fight.nodes()[static_cast<size_t>(picture)].box;
    // The finger pictures differ by direction; every finger's hint box is one picture, as high as
    // the drums finger's when the skill finger stands at the same scale.
    const int drumsFinger = fight.nodes()[static_cast<size_t>(drums)].parent;
    ASSERT_GE(drumsFinger, 0);
    const int skillHint = hintBox(fight, skillFinger), drumsHint = hintBox(fight, drumsFinger);
    ASSERT_GE(skillHint, 0);
    ASSERT_GE(drumsHint, 0);
    EXPECT_NEAR(fight.nodes()[static_cast<size_t>(skillHint)].box->height, fight.nodes()[static_cast<size_t>(drumsHint)].box->height, 0.01f);

    const int button = fight.nodes()[static_cast<size_t>(skillFinger)].parent;
    ASSERT_GE(button, 0);
    const std::string buttonLine = fight.nodes()[static_cast<size_t>(button)].line;
    ASSERT_EQ(buttonLine.rfind("GeneralSkillButton ", 0), 0u) << buttonLine;
    const std::string general = buttonLine.substr(buttonLine.rfind(" general="));
    const int readyMark = readyMarkOf(fight, general);
    ASSERT_GE(readyMark, 0);
    ASSERT_TRUE(fight.nodes()[static_cast<size_t>(readyMark)].box.has_value()) << "the general is ready";
    const float tipX = finger.x + 0.1f * finger.width;
    const float tipY = finger.y - 2.0f;  // just inside the edge the tip rests on
    EXPECT_TRUE(contains(*fight.nodes()[static_cast<size_t>(readyMark)].box, tipX, tipY));

    std::ostringstream tap;
    tap << "tap " << tipX << " " << tipY;
    session.send(tap.str());
    session.send("wait 0.2");
    const SceneDump after(session.send("dump"));
    EXPECT_LT(nodeShowing(after, "FingerSprite tag=12000 "), 0);
    const int mark = readyMarkOf(after, general);
    ASSERT_GE(mark, 0);
    EXPECT_FALSE(after.nodes()[static_cast<size_t>(mark)].box.has_value()) << "the anger is spent";
    EXPECT_EQ(session.finish(), 0);
}

}  // namespace
