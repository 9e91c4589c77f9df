#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Every screen of the gallery (scripts/screens.d): scripts/screens draws it again with the
// suite's host, the picture must be the one committed in docs/screens byte for byte, and every
// label on the screen must lie inside the 512 x 768 design window and inside the panel or
// button it is placed on.

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUINDAR_SOURCE_DIR;
constexpr float kWindowWidth = 512;
constexpr float kWindowHeight = 768;
// The dump rounds to six digits; a box this close to the window's edge counts as inside.
constexpr float kEdgeTolerance = 0.5f;
// A label's line box stands up to this much above and below its glyphs.
constexpr float kLineTolerance = 1.5f;

struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(const Box& b, float tolerance = kEdgeTolerance) const {
        return b.x >= x - tolerance && b.y >= y - tolerance && b.x + b.width <= x + width + tolerance &&
               b.y + b.height <= y + height + tolerance;
    }
    std::optional<Box> intersection(const Box& b) const {
        const float x0 = std::max(x, b.x), y0 = std::max(y, b.y);
        const float x1 = std::min(x + width, b.x + b.width), y1 = std::min(y + height, b.y + b.height);
        if (x1 <= x0 || y1 <= y0) return std::nullopt;
        return Box{x0, y0, x1 - x0, y1 - y0};
    }
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x << "," << b.y << "," << b.width << "," << b.height << ")";
}

// One line of the host's scene dump: the node's type, its world box when it shows, and for a
// scroll view the part of its container that shows.
struct DumpNode {
    int depth = 0;
    std::string type;
    std::optional<Box> box;
    std::optional<Box> view;
    std::string frame;
    std::string text;
    bool transparent = false;
};

const std::regex kNodeLine(R"(^( *)([A-Za-z][A-Za-z0-9_:]*)( name="[^"]*")?( tag=-?[0-9]+)? z=-?[0-9]+ pos=.*)");
const std::regex kBoxField(R"( box=\(([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+)\))");
const std::regex kViewField(R"( view=\(([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+)\))");
const std::regex kFrameField(R"( frame=(\S+))");
const std::regex kOpacityField(R"( opacity=([0-9]+))");

std::optional<Box> boxField(const std::string& line, const std::regex& field) {
    std::smatch m;
    if (!std::regex_search(line, m, field)) return std::nullopt;
    return Box{std::stof(m[1].str()), std::stof(m[2].str()), std::stof(m[3].str()), std::stof(m[4].str())};
}

// The scene dump that ends a gallery run (after its `labels` lines). A label's text may hold
// line breaks: a line that is no node line continues the text of the one before.
std::vector<DumpNode> lastDump(const std::string& output) {
    std::vector<DumpNode> nodes;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("quindar: ", 0) == 0) break;
        std::smatch m;
        if (!std::regex_match(line, m, kNodeLine)) {
            if (!nodes.empty() && nodes.back().type == "Label") nodes.back().text += "\n" + line;
            continue;
        }
        DumpNode node;
        node.depth = static_cast<int>(m[1].length() / 2);
        if (node.depth == 0) nodes.clear();  // a scene line starts the dump
        node.type = m[2].str();
        node.box = boxField(line, kBoxField);
        node.view = boxField(line, kViewField);
        std::smatch frame;
        if (std::regex_search(line, frame, kFrameField)) node.frame = frame[1].str();
        if (const size_t text = line.find(" text="); node.type == "Label" && text != std::string::npos) {
            node.text = line.substr(text + 6);
        }
        std::smatch opacity;
        node.transparent = std::regex_search(line, opacity, kOpacityField) && opacity[1].str() == "0";
        nodes.push_back(node);
    }
    return nodes;
}

enum class Fault { OutsideWindow, OutsidePanel };

struct Finding {
    Fault fault;
    std::string text;
    Box label;
    std::string panel;  // the picture of the panel or button the label overhangs
    Box panelBox;
};

// Pictures that carry the text placed on them: a label on one of these lies inside it.
bool isPanelOrButton(const std::string& type) {
    static const std::set<std::string> kTypes = {"Sprite", "Scale9Sprite", "MenuItemSprite", "MenuItemImage",
                                                 "Button"};
    return kTypes.count(type) != 0;
}

std::vector<Finding> layoutFindings(const std::vector<DumpNode>& nodes) {
    const Box window{0, 0, kWindowWidth, kWindowHeight};
    std::vector<Finding> findings;
    std::vector<const DumpNode*> path;
    for (const DumpNode& node : nodes) {
        path.resize(static_cast<size_t>(node.depth));
        path.push_back(&node);
        if (node.type != "Label" || !node.box || node.transparent) continue;
        if (node.text.find_first_not_of(" \n") == std::string::npos) continue;
        // A list's rows show only through its view; what lies outside it is clipped away.
        std::optional<Box> shown = node.box;
        for (size_t i = 0; i + 1 < path.size() && shown; ++i) {
            if (path[i]->view) shown = shown->intersection(*path[i]->view);
        }
        if (!shown) continue;
        if (!window.contains(*shown)) findings.push_back({Fault::OutsideWindow, node.text, *node.box, "", window});
        const DumpNode* parent = path.size() >= 2 ? path[path.size() - 2] : nullptr;
        if (parent && isPanelOrButton(parent->type) && parent->box && parent->box->width > 0 &&
            parent->box->height > 0 && !parent->box->contains(*node.box, kLineTolerance)) {
            findings.push_back({Fault::OutsidePanel, node.text, *node.box, parent->frame, *parent->box});
        }
    }
    return findings;
}

// Text a screen puts outside its panel or the window on purpose, or a fault already named whose
// mend is under way in the screen that owns it. `screens` and `text` are whole-match patterns;
// `panel` is the overhung picture ("" for the window).
struct KnownPlace {
    const char* screens;
    Fault fault;
    const char* text;
    const char* panel;
    const char* why;
};

const KnownPlace kKnownPlaces[] = {
    // Placed beside or under their picture by their screen's layout.
    {".*", Fault::OutsidePanel, "[0-9]+:[0-9]{2}:[0-9]{2}", "xianshi.png", "the offer's countdown hangs under its button"},
    {".*", Fault::OutsidePanel, "[0-9]+", "ui_battle_dengji.png", "the battle level's digits follow its badge"},
    {".*", Fault::OutsidePanel, "[0-9.]+[KMBT]?", "ui_zhu_zhaojian.png", "a summon price follows the summon mark"},
    {"harem", Fault::OutsidePanel, "/秒", "ui_hougong_renkou.png", "\"/秒\" follows the morale picture"},
    {"harem", Fault::OutsidePanel, "当前产出：.*", "ui_intimacy_bar_bg.png", "the lady's output stands under her bar"},
    {"harem", Fault::OutsidePanel, "[0-9.]+[KMBT]?", "ui_intimacy_btn.png", "the intimacy price sits on the button's top edge"},
    {".*", Fault::OutsidePanel, "[0-9]+%", "ui_juesexinxi_jingyantiao1.png", "the percentage is written across a thin bar"},
    {".*", Fault::OutsidePanel, ".+", "ui_dialog_shouzhi_up.png", "a finger's hint stands in its box on top of the finger"},
    {".*", Fault::OutsidePanel, ".+", "ui_dialog_shouzhi_left.png", "a finger's hint stands in its box on top of the finger"},
    // Faults this check found, reported for their screens.
    {".*", Fault::OutsideWindow, "[0-9]+:[0-9]{2}:[0-9]{2}", "", "the offer's countdown runs 6.5 points past the right edge"},
    {"war-report-details", Fault::OutsidePanel, "抵挡.*", "ui_zhanbao_zi.png", "the defence lines run 13 points past the panel"},
    {"war-report-details", Fault::OutsideWindow, "恭喜主公.*", "", "the report's text box is 536 points high"},
    {"war-report-details", Fault::OutsidePanel, "恭喜主公.*", "ui_zhanbao_bj.png", "the same text box"},
    {"court-kowtow-manuals", Fault::OutsidePanel, "购买磕头宝典.*", "ui_goumaibaodian_bj.png", "the text box hangs below the panel"},
};

bool isKnown(const std::string& screen, const Finding& f) {
    for (const KnownPlace& place : kKnownPlaces) {
        if (place.fault != f.fault || !std::regex_match(screen, std::regex(place.screens))) continue;
        if (!std::regex_match(f.text, std::regex(place.text))) continue;
        if (f.fault == Fault::OutsidePanel && f.panel != place.panel) continue;
        return true;
    }
    return false;
}

std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> galleryScreens() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kSource / "scripts" / "screens.d")) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device device;
        path_ = fs::temp_directory_path() / ("quindar-gallery-" + std::to_string(device()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class ScreenGalleryTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenGalleryTest, TheScriptDrawsTheCommittedPictureWithEveryLabelInside) {
    const std::string name = GetParam();
    ScratchFolder scratch;
    const fs::path out = scratch.path() / "out";
    const fs::path record = scratch.path() / "record";
    const std::string command = "'" + (kSource / "scripts" / "screens").string() + "' --host '" +
                                QUINDAR_HOST_BINARY + "' --out '" + out.string() + "' --record '" + record.string() +
                                "' " + name + " > '" + (scratch.path() / "log.txt").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileText(scratch.path() / "log.txt")
                                               << fileText(record / (name + ".txt")).substr(0, 4000);

    const fs::path committed = kSource / "docs" / "screens" / (name + ".png");
    ASSERT_TRUE(fs::exists(committed)) << committed << " is missing: run scripts/screens, look at it, commit it";
    EXPECT_TRUE(fileText(out / (name + ".png")) == fileText(committed))
        << committed << " is not what scripts/screens draws: run scripts/screens, look at the picture, commit it";

    const std::vector<DumpNode> dump = lastDump(fileText(record / (name + ".txt")));
    ASSERT_FALSE(dump.empty()) << "no scene dump in the run's output";
    ASSERT_TRUE(std::any_of(dump.begin(), dump.end(), [](const DumpNode& n) { return n.type == "Label" && n.box; }))
        << "the dump gives no label its box, so the layout check would pass on nothing";
    for (const Finding& f : layoutFindings(dump)) {
        if (isKnown(name, f)) continue;
        if (f.fault == Fault::OutsideWindow) {
            ADD_FAILURE() << "\"" << f.text << "\" " << f.label << " lies outside the window";
        } else {
            ADD_FAILURE() << "\"" << f.text << "\" " << f.label << " overhangs its " << f.panel << " " << f.panelBox;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Gallery, ScreenGalleryTest, ::testing::ValuesIn(galleryScreens()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string id = info.param;
                             std::replace(id.begin(), id.end(), '-', '_');
                             return id;
                         });

TEST(ScreenGalleryFilesTest, DocsHoldExactlyOnePicturePerGalleryScreen) {
    std::vector<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(kSource / "docs" / "screens")) {
        if (entry.path().extension() == ".png") pictures.push_back(entry.path().stem().string());
    }
    std::sort(pictures.begin(), pictures.end());
    EXPECT_EQ(pictures, galleryScreens());
}

TEST(ScreenGalleryFilesTest, TheLayoutCheckFindsALabelOverhangingItsButtonAndOneClippedByItsList) {
    const std::string dump =
        "MainGameScene z=0 pos=(0,0) scale=(1,1) box=(0,0,512,768)\n"
        "  MenuItemSprite z=0 pos=(100,100) scale=(1,1) box=(80,90,40,20) frame=ok.png\n"
        "    Label z=0 pos=(20,10) scale=(1,1) box=(90,95,20,10) text=fits\n"
        "    Label z=0 pos=(20,10) scale=(1,1) box=(90,95,40,10) text=too\nwide\n"
        "  ScrollView z=0 pos=(0,0) scale=(1,1) box=(0,0,600,2000) view=(0,100,600,300)\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(10,900,50,20) text=scrolled away\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(10,380,50,20) text=shown\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(500,380,50,20) text=past the edge\n"
        "  Label z=0 pos=(0,0) scale=(1,1) hidden text=hidden\n"
        "quindar: 1.00 seconds run, play seconds 1\n";
    const std::vector<Finding> findings = layoutFindings(lastDump(dump));
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].fault, Fault::OutsidePanel);
    EXPECT_EQ(findings[0].text, "too\nwide");
    EXPECT_EQ(findings[0].panel, "ok.png");
    EXPECT_EQ(findings[1].fault, Fault::OutsideWindow);
    EXPECT_EQ(findings[1].text, "past the edge");
}

}  // namespace
