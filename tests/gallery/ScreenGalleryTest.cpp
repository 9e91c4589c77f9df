#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Contrast.h"
#include "HostPicture.h"

// Every screen of the gallery (scripts/screens.d): scripts/screens draws it again with the
// suite's host, the picture must be the one committed in docs/screens byte for byte, and on it
// every text must lie inside the 512 x 768 design window and the panel or button it is placed
// on, cross no other text, and stand out from the colour under it by 4.5:1 at least.

namespace {

namespace fs = std::filesystem;

const fs::path kSource = QUINDAR_SOURCE_DIR;
constexpr float kWindowWidth = 512;
constexpr float kWindowHeight = 768;
// The dump rounds to six digits; a box this close to the window's edge counts as inside.
constexpr float kEdgeTolerance = 0.5f;
// A label's line box stands up to this much above and below its glyphs.
constexpr float kLineTolerance = 1.5f;
// Texts whose boxes share less than this across or down do not cross.
constexpr float kOverlapTolerance = 0.5f;
// Relative-luminance contrast that text needs with the colour under it.
constexpr double kLeastContrast = 4.5;
// A pixel this far from a colour in some channel is a different colour.
constexpr int kColourDistance = 40;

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
    char text[96];
    std::snprintf(text, sizeof text, "(%.1f,%.1f,%.1f,%.1f)", b.x, b.y, b.width, b.height);
    return out << text;
}

// One line of the host's scene dump: the node's type, its world box when it shows (and the part
// of it the views around let show), a label's text and colours, a captioned picture's caption
// and where its letters lie.
struct DumpNode {
    int depth = 0;
    int z = 0;
    std::string type;
    std::optional<Box> box;
    std::optional<Box> shown;
    std::string frame;
    std::string caption;
    std::optional<Box> captionBox;
    std::string text;
    uint32_t ink = 0xFFFFFF;
    std::optional<uint32_t> outline;
    bool transparent = false;
    // Where it comes in the drawing, filled by drawOrder.
    int drawn = 0;
};

const std::regex kNodeLine(R"(^( *)([A-Za-z][A-Za-z0-9_:]*)( name="[^"]*")?( tag=-?[0-9]+)? z=(-?[0-9]+) pos=.*)");
const std::regex kBoxField(R"( box=\(([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+)\))");
const std::regex kShownField(R"( shown=\(([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+)\))");
const std::regex kCaptionBoxField(R"( caption-box=\(([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+),([-0-9.e+]+)\))");
const std::regex kFrameField(R"( frame=(\S+))");
const std::regex kCaptionField(R"re( caption="([^"]*)")re");
const std::regex kOpacityField(R"( opacity=([0-9]+))");
const std::regex kInkField(R"( ink=([0-9A-F]{6}))");
const std::regex kOutlineField(R"( outline=([0-9A-F]{6}))");

std::optional<Box> boxField(const std::string& line, const std::regex& field) {
    std::smatch m;
    if (!std::regex_search(line, m, field)) return std::nullopt;
    return Box{std::stof(m[1].str()), std::stof(m[2].str()), std::stof(m[3].str()), std::stof(m[4].str())};
}

std::string textField(const std::string& line, const std::regex& field) {
    std::smatch m;
    return std::regex_search(line, m, field) ? m[1].str() : std::string();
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
        node.z = std::stoi(m[5].str());
        // The text comes last and may hold anything: the fields are read before it.
        const size_t text = node.type == "Label" ? line.find(" text=") : std::string::npos;
        const std::string fields = line.substr(0, text);
        if (text != std::string::npos) node.text = line.substr(text + 6);
        node.box = boxField(fields, kBoxField);
        node.shown = node.box;
        if (const std::optional<Box> part = boxField(fields, kShownField)) node.shown = part;
        if (fields.find(") clipped") != std::string::npos) node.shown = std::nullopt;
        node.frame = textField(fields, kFrameField);
        node.caption = textField(fields, kCaptionField);
        node.captionBox = boxField(fields, kCaptionBoxField);
        if (const std::string ink = textField(fields, kInkField); !ink.empty()) node.ink = std::stoul(ink, nullptr, 16);
        if (const std::string edge = textField(fields, kOutlineField); !edge.empty()) node.outline = std::stoul(edge, nullptr, 16);
        node.transparent = textField(fields, kOpacityField) == "0";
        // Menus, their items, buttons and nine-slices pass their opacity on to their children.
        for (auto parent = nodes.rbegin(); parent != nodes.rend(); ++parent) {
            if (parent->depth >= node.depth) continue;
            static const std::regex cascading("Menu.*|Button|Scale9Sprite");
            if (parent->transparent && std::regex_match(parent->type, cascading)) node.transparent = true;
            break;
        }
        nodes.push_back(node);
    }
    return nodes;
}

// Numbers each node in the order the renderer draws it: a node's children of negative z before
// it, the rest after, siblings by z and then in the order they came.
void drawOrder(std::vector<DumpNode>& nodes) {
    std::vector<std::vector<size_t>> children(nodes.size());
    std::vector<size_t> roots, path;
    for (size_t i = 0; i < nodes.size(); ++i) {
        path.resize(static_cast<size_t>(nodes[i].depth));
        (path.empty() ? roots : children[path.back()]).push_back(i);
        path.push_back(i);
    }
    int next = 0;
    auto visit = [&](auto&& self, size_t i) -> void {
        std::vector<size_t> kids = children[i];
        std::stable_sort(kids.begin(), kids.end(), [&](size_t a, size_t b) { return nodes[a].z < nodes[b].z; });
        size_t k = 0;
        for (; k < kids.size() && nodes[kids[k]].z < 0; ++k) self(self, kids[k]);
        nodes[i].drawn = next++;
        for (; k < kids.size(); ++k) self(self, kids[k]);
    };
    for (size_t root : roots) visit(visit, root);
}

// Pictures that carry the text placed on them: a label on one of these lies inside it.
bool isPanelOrButton(const std::string& type) {
    static const std::set<std::string> kTypes = {"Sprite", "Scale9Sprite", "MenuItemSprite", "MenuItemImage",
                                                 "Button"};
    return kTypes.count(type) != 0;
}

// The see-through frames of the placeholder art ("shade" in its list): they hide nothing.
const std::set<std::string>& shadeFrames() {
    static const std::set<std::string> frames = [] {
        std::set<std::string> names;
        std::ifstream in(kSource / "data" / "resources" / "atlases.txt");
        std::string line;
        const std::regex shade(R"(^(\S+) [0-9]+ [0-9]+ shade( |$).*)");
        const std::regex range(R"(\{([0-9]+)-([0-9]+)\})");
        while (std::getline(in, line)) {
            std::smatch m;
            if (!std::regex_match(line, m, shade)) continue;
            const std::string pattern = m[1].str();
            std::smatch r;
            if (!std::regex_search(pattern, r, range)) {
                names.insert(pattern);
                continue;
            }
            for (int i = std::stoi(r[1].str()); i <= std::stoi(r[2].str()); ++i) {
                names.insert(r.prefix().str() + std::to_string(i) + r.suffix().str());
            }
        }
        return names;
    }();
    return frames;
}

// Whatever the player sees of a text: a label's line or a caption's letters.
struct Text {
    enum class Kind { Label, Caption } kind;
    const DumpNode* node;
    Box shown;
    std::string words() const { return kind == Kind::Label ? node->text : node->caption; }
    std::string describe() const {
        std::ostringstream out;
        out << (kind == Kind::Label ? "label \"" : "caption \"") << words() << "\" " << shown;
        return out.str();
    }
};

// Texts on screen that nothing opaque drawn after them covers.
std::vector<Text> visibleTexts(const std::vector<DumpNode>& nodes) {
    std::vector<Text> texts;
    for (const DumpNode& node : nodes) {
        if (!node.shown || node.transparent) continue;
        if (node.type == "Label" && node.text.find_first_not_of(" \n") != std::string::npos) {
            texts.push_back({Text::Kind::Label, &node, *node.shown});
        } else if (node.captionBox) {
            if (const auto part = node.captionBox->intersection(*node.shown)) texts.push_back({Text::Kind::Caption, &node, *part});
        }
    }
    const auto covered = [&](const Text& text) {
        return std::any_of(nodes.begin(), nodes.end(), [&](const DumpNode& over) {
            if (over.drawn <= text.node->drawn || !over.shown || over.transparent) return false;
            const bool cover = over.type == "LayerColor" ||
                               ((over.type == "Sprite" || over.type == "Scale9Sprite") && !over.frame.empty() &&
                                shadeFrames().count(over.frame) == 0);
            return cover && over.shown->contains(text.shown, 0);
        });
    };
    texts.erase(std::remove_if(texts.begin(), texts.end(), covered), texts.end());
    return texts;
}

enum class Fault { OutsideWindow, OutsidePanel, Crossing, LowContrast };

struct Finding {
    Fault fault = Fault::OutsideWindow;
    std::string text;
    Box box;
    std::string other;  // the overhung picture, the crossed text; "" for the window
    Box otherBox;
    double contrast = 0;  // of a text too faint: its ratio, its ink and the ground under it
    uint32_t ink = 0, ground = 0;
    std::string under;  // the picture drawn last under its middle
};

Finding finding(Fault fault, const std::string& text, const Box& box, const std::string& other, const Box& otherBox) {
    Finding f;
    f.fault = fault;
    f.text = text;
    f.box = box;
    f.other = other;
    f.otherBox = otherBox;
    return f;
}

std::ostream& operator<<(std::ostream& out, const Finding& f) {
    char colours[64];
    std::snprintf(colours, sizeof colours, "%.2f:1 (#%06X on #%06X)", f.contrast, f.ink, f.ground);
    switch (f.fault) {
        case Fault::OutsideWindow: return out << "\"" << f.text << "\" " << f.box << " lies outside the window";
        case Fault::OutsidePanel: return out << "\"" << f.text << "\" " << f.box << " overhangs its " << f.other << " " << f.otherBox;
        case Fault::Crossing: return out << "\"" << f.text << "\" " << f.box << " crosses \"" << f.other << "\" " << f.otherBox;
        case Fault::LowContrast:
            return out << "\"" << f.text << "\" " << f.box << " stands out from the colour under it by " << colours
                       << ", less than 4.5:1" << (f.under.empty() ? "" : " (on " + f.under + ")");
    }
    return out;
}

// Texts past the window, labels overhanging their panel, and texts crossing.
std::vector<Finding> layoutFindings(const std::vector<DumpNode>& dump) {
    std::vector<DumpNode> nodes = dump;
    drawOrder(nodes);
    const Box window{0, 0, kWindowWidth, kWindowHeight};
    std::vector<Finding> findings;
    const std::vector<Text> texts = visibleTexts(nodes);
    for (const Text& text : texts) {
        if (!window.contains(text.shown)) findings.push_back(finding(Fault::OutsideWindow, text.words(), text.shown, "", window));
    }
    // A captioned picture shows its words over all of it.
    for (const DumpNode& node : nodes) {
        if (node.caption.empty() || !node.captionBox || !node.shown || node.transparent) continue;
        if (!window.contains(*node.shown)) findings.push_back(finding(Fault::OutsideWindow, node.caption, *node.shown, "", window));
    }
    std::vector<const DumpNode*> path;
    for (const DumpNode& node : nodes) {
        path.resize(static_cast<size_t>(node.depth));
        path.push_back(&node);
        if (node.type != "Label" || !node.shown || node.transparent) continue;
        if (node.text.find_first_not_of(" \n") == std::string::npos) continue;
        const DumpNode* parent = path.size() >= 2 ? path[path.size() - 2] : nullptr;
        if (parent && isPanelOrButton(parent->type) && parent->box && parent->box->width > 0 &&
            parent->box->height > 0 && !parent->box->contains(*node.box, kLineTolerance)) {
            findings.push_back(finding(Fault::OutsidePanel, node.text, *node.box, parent->frame, *parent->box));
        }
    }
    // A label's line box stands above and below its glyphs; a caption's box is its ink.
    const auto letters = [](const Text& t) {
        Box b = t.shown;
        if (t.kind == Text::Kind::Label) b = {b.x, b.y + kLineTolerance, b.width, std::max(0.0f, b.height - 2 * kLineTolerance)};
        return b;
    };
    // A popup's dimmer over the whole window parts what is drawn before it from what comes after.
    std::vector<int> dimmers;
    for (const DumpNode& node : nodes) {
        const bool dims = node.type == "LayerColor" || shadeFrames().count(node.frame) != 0;
        if (dims && node.shown && !node.transparent && node.shown->contains(window)) dimmers.push_back(node.drawn);
    }
    const auto parted = [&](const Text& a, const Text& b) {
        const auto [first, last] = std::minmax(a.node->drawn, b.node->drawn);
        return std::any_of(dimmers.begin(), dimmers.end(), [&](int d) { return d > first && d < last; });
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        for (size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].kind == Text::Kind::Caption && texts[j].kind == Text::Kind::Caption) continue;
            if (parted(texts[i], texts[j])) continue;
            const std::optional<Box> both = letters(texts[i]).intersection(letters(texts[j]));
            if (!both || both->width <= kOverlapTolerance || both->height <= kOverlapTolerance) continue;
            const Text& label = texts[i].kind == Text::Kind::Label ? texts[i] : texts[j];
            const Text& other = &label == &texts[i] ? texts[j] : texts[i];
            findings.push_back(finding(Fault::Crossing, label.words(), label.shown, other.words(), other.shown));
        }
    }
    return findings;
}

bool near(uint32_t a, uint32_t b) {
    for (int shift = 0; shift <= 16; shift += 8) {
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > kColourDistance) return false;
    }
    return true;
}

// Pixels of a design box (y up) in the picture (rows top first), cut to the picture.
struct PixelSpan {
    int x0, y0, x1, y1;
};
PixelSpan pixelsOf(const Box& b, const Picture& p, int grow = 0) {
    return {std::max(0, static_cast<int>(std::floor(b.x)) - grow),
            std::max(0, p.height - static_cast<int>(std::ceil(b.y + b.height)) - grow),
            std::min(p.width, static_cast<int>(std::ceil(b.x + b.width)) + grow),
            std::min(p.height, p.height - static_cast<int>(std::floor(b.y)) + grow)};
}

uint32_t rgbAt(const Picture& p, int x, int y) { return p.at(x, y) >> 8; }

// The colour most pixels of the span have, leaving out those near `unlike`.
std::optional<uint32_t> groundOf(const Picture& p, const PixelSpan& span, std::optional<uint32_t> unlike) {
    std::map<uint32_t, int> counts;
    for (int y = span.y0; y < span.y1; ++y) {
        for (int x = span.x0; x < span.x1; ++x) {
            const uint32_t c = rgbAt(p, x, y);
            if (!unlike || !near(c, *unlike)) ++counts[c];
        }
    }
    if (counts.empty()) return std::nullopt;
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// The frame of the picture drawn last before the text under its middle.
std::string pictureUnder(const std::vector<DumpNode>& nodes, const Text& text) {
    const Box middle{text.shown.x + text.shown.width / 2, text.shown.y + text.shown.height / 2, 0, 0};
    const DumpNode* under = nullptr;
    for (const DumpNode& node : nodes) {
        if (node.drawn >= text.node->drawn || node.frame.empty() || !node.shown || node.transparent) continue;
        if (node.type != "Sprite" && node.type != "Scale9Sprite") continue;
        if (shadeFrames().count(node.frame) || !node.shown->contains(middle, 0)) continue;
        if (!under || node.drawn > under->drawn) under = &node;
    }
    return under ? under->frame : std::string();
}

// Each visible text measured on the drawn picture. A label's letters have its ink (and its
// outline, when it has one); the ground is the colour most of its box and a rim of two pixels
// round it show apart from the ink. A caption's ground is the colour most of its letters' box
// and a rim of a pixel show; its letters, the colour the strongest quarter of the rest reaches.
std::vector<Finding> contrastFindings(const std::vector<DumpNode>& dump, const Picture& picture) {
    std::vector<DumpNode> nodes = dump;
    drawOrder(nodes);
    std::vector<Finding> findings;
    const Box window{0, 0, kWindowWidth, kWindowHeight};
    for (const Text& text : visibleTexts(nodes)) {
        const std::optional<Box> inside = text.shown.intersection(window);
        if (!inside) continue;
        const PixelSpan span = pixelsOf(*inside, picture);
        if (span.x1 <= span.x0 || span.y1 <= span.y0) continue;
        double best = 1;
        uint32_t ink = 0, ground = 0;
        if (text.kind == Text::Kind::Label) {
            ink = text.node->ink;
            const std::optional<uint32_t> under = groundOf(picture, pixelsOf(*inside, picture, 2), ink);
            ground = under.value_or(ink);
            best = contrastRatio(ink, ground);
            if (text.node->outline) best = std::max(best, contrastRatio(*text.node->outline, ground));
        } else {
            const std::optional<uint32_t> under = groundOf(picture, pixelsOf(*inside, picture, 1), std::nullopt);
            ground = *under;
            // Each pixel apart from the ground, by its contrast: the strongest quarter of the ink
            // gives the letters' colour, past the blend of their edges.
            std::vector<std::pair<double, uint32_t>> inks;
            for (int y = span.y0; y < span.y1; ++y) {
                for (int x = span.x0; x < span.x1; ++x) {
                    const uint32_t c = rgbAt(picture, x, y);
                    if (!near(c, ground)) inks.emplace_back(contrastRatio(c, ground), c);
                }
            }
            ink = ground;
            if (!inks.empty()) {
                const auto quarter = inks.begin() + static_cast<long>(inks.size() / 4);
                std::nth_element(inks.begin(), quarter, inks.end(), std::greater<>());
                best = quarter->first;
                ink = quarter->second;
            }
        }
        if (best < kLeastContrast) {
            Finding f = finding(Fault::LowContrast, text.words(), text.shown, "", {});
            f.contrast = best;
            f.ink = ink;
            f.ground = ground;
            f.under = pictureUnder(nodes, text);
            findings.push_back(f);
        }
    }
    return findings;
}

// Text a screen puts outside its panel or the window, or over other text, on purpose, faults this
// check found in a screen's own layout, and texts the design's colours leave too faint. `screens`
// and `text` are whole-match patterns; `other` is the overhung picture, the crossed text ("" for
// any) or the picture under a faint text; "" for the window.
struct KnownPlace {
    const char* screens;
    Fault fault;
    const char* text;
    const char* other;
    const char* why;
};

const KnownPlace kKnownPlaces[] = {
    // Placed beside or under their picture by their screen's layout.
    {".*", Fault::OutsidePanel, "([0-9]+:)?[0-9]{2}:[0-9]{2}", "xianshi.png", "the offer's countdown hangs under its button"},
    {".*", Fault::OutsidePanel, "[0-9]+", "ui_battle_dengji.png", "the battle level's digits follow its badge"},
    {".*", Fault::OutsidePanel, "[0-9.]+[KMBT]?", "ui_zhu_zhaojian.png", "a summon price follows the summon mark"},
    {"harem", Fault::OutsidePanel, "/秒", "ui_hougong_renkou.png", "\"/秒\" follows the morale picture"},
    {"harem", Fault::OutsidePanel, "当前产出：.*", "ui_intimacy_bar_bg.png", "the lady's output stands under her bar"},
    {"harem", Fault::OutsidePanel, "[0-9.]+[KMBT]?", "ui_intimacy_btn.png", "the intimacy price sits on the button's top edge"},
    {".*", Fault::OutsidePanel, "[0-9]+%", "ui_juesexinxi_jingyantiao1.png", "the percentage is written across a thin bar"},
    {".*", Fault::OutsidePanel, ".+", "ui_dialog_shouzhi_up.png", "a finger's hint stands in its box on top of the finger"},
    {".*", Fault::OutsidePanel, ".+", "ui_dialog_shouzhi_left.png", "a finger's hint stands in its box on top of the finger"},
    {"gift-code", Fault::OutsideWindow, "关闭", "", "while the keyboard is up the panel's top meets the window's and the close button stands at 95 % of its height"},
    // Faults this check found, reported for their screens.
    {"war-report-details", Fault::OutsidePanel, "抵挡.*", "ui_zhanbao_zi.png", "the defence lines run 13 points past the panel"},
    {"war-report-details", Fault::OutsideWindow, "恭喜主公.*", "", "the report's text box is 536 points high"},
    {"war-report-details", Fault::OutsidePanel, "恭喜主公.*", "ui_zhanbao_bj.png", "the same text box"},
    {"court-kowtow-manuals", Fault::OutsidePanel, "购买磕头宝典.*", "ui_goumaibaodian_bj.png", "the text box hangs below the panel"},
    {"court-kowtow-manuals", Fault::Crossing, "购买磕头宝典.*", "", "the same text box, over the button"},
    {"tutorial-unforced", Fault::Crossing, "选择攻打城", "北海", "the unforced step's hint over 徐州: at the map's opening zoom nothing above the city is clear, 北海's name lies under the box and the window's edge leaves it no room to the right"},
    // Texts too faint on the picture under them where the design's own colours clash: the best
    // ratio the picture could reach is given.
    {"general-details", Fault::LowContrast, "[0-9]+级|[0-9.]+[KMBT]?", "ui_juesexinxi_dibang\\.png", "the level, power and next-level figures' green #2A9815 shares the panel with black, brown and rust texts that need a light ground: on white it reaches 3.7:1 at best"},
    {"general-bought", Fault::LowContrast, "购买成功", "ui_shengjipop_bj\\.png", "the title's #EDFF53 stands where the notice popups' #3C2C1C titles stand on the frame's top: the grey that keeps those at 4.5:1 leaves it at 2.6:1 (2.7:1 at best)"},
    {"main-map|tutorial-unforced", Fault::LowContrast, "(?!徐州$).*", "map_surface\\.png|ui_ditu_shi231\\.png|ui_ditu_shi232\\.png|ui_ditu_guan\\.png|ui_ditu_chengchi\\.png", "the plates of cities out of reach are greyed to (100, 100, 100), which holds any ink on them to 3.5:1 (black on #64615B: 3.1 to 3.4:1); 徐州, in reach, is held to the rule"},
};

bool isKnown(const std::string& screen, const Finding& f) {
    for (const KnownPlace& place : kKnownPlaces) {
        if (place.fault != f.fault || !std::regex_match(screen, std::regex(place.screens))) continue;
        if (!std::regex_match(f.text, std::regex(place.text))) continue;
        if (f.fault == Fault::OutsidePanel && f.other != place.other) continue;
        if (f.fault == Fault::Crossing && *place.other && !std::regex_match(f.other, std::regex(place.other))) continue;
        if (f.fault == Fault::LowContrast && !std::regex_match(f.under, std::regex(place.other))) continue;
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
    std::vector<Finding> findings = layoutFindings(dump);
    const Picture picture = readPng(committed.string());
    ASSERT_EQ(picture.width, kWindowWidth) << committed;
    ASSERT_EQ(picture.height, kWindowHeight) << committed;
    for (const Finding& f : contrastFindings(dump, picture)) findings.push_back(f);
    for (const Finding& f : findings) {
        if (!isKnown(name, f)) ADD_FAILURE() << name << ".png: " << f;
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

TEST(ScreenGalleryFilesTest, TheLayoutCheckFindsOverhangsCrossingsAndTextPastTheWindowButNotWhatIsClippedOrCovered) {
    const std::string dump =
        "MainGameScene z=0 pos=(0,0) scale=(1,1) box=(0,0,512,768)\n"
        "  MenuItemSprite z=0 pos=(100,100) scale=(1,1) box=(80,90,40,20) frame=ok.png\n"
        "    Label z=0 pos=(20,10) scale=(1,1) box=(90,95,20,10) ink=FFFFFF text=fits\n"
        "    Label z=0 pos=(20,10) scale=(1,1) box=(90,70,40,10) ink=FFFFFF text=too\nwide\n"
        "  ScrollView z=0 pos=(0,0) scale=(1,1) box=(0,0,600,2000) view=(0,100,600,300)\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(10,900,50,20) clipped ink=FFFFFF text=scrolled away\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(10,380,50,20) ink=FFFFFF text=shown\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(500,380,50,20) ink=FFFFFF text=past the edge\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(30,385,50,20) ink=FFFFFF text=over\n"
        "  Sprite z=0 pos=(0,0) scale=(1,1) box=(200,200,60,30) frame=button.png caption=\"买\" caption-box=(215,205,30,20)\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(220,210,20,10) ink=FFFFFF text=5\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(300,300,20,10) ink=FFFFFF text=under\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(305,300,20,10) ink=FFFFFF text=also under\n"
        "  Sprite z=1 pos=(0,0) scale=(1,1) box=(290,290,60,40) frame=panel.png\n"
        "  Label z=0 pos=(0,0) scale=(1,1) hidden ink=FFFFFF text=hidden\n"
        "  MenuItemSprite z=0 pos=(0,0) scale=(1,1) box=(0,740,50,50) opacity=0 frame=faded.png\n"
        "    Label z=0 pos=(0,0) scale=(1,1) box=(0,760,50,20) ink=FFFFFF text=faded in later\n"
        "quindar: 1.00 seconds run, play seconds 1\n";
    const std::vector<Finding> findings = layoutFindings(lastDump(dump));
    ASSERT_EQ(findings.size(), 4u);
    EXPECT_EQ(findings[0].fault, Fault::OutsideWindow);
    EXPECT_EQ(findings[0].text, "past the edge");
    EXPECT_EQ(findings[1].fault, Fault::OutsidePanel);
    EXPECT_EQ(findings[1].text, "too\nwide");
    EXPECT_EQ(findings[1].other, "ok.png");
    EXPECT_EQ(findings[2].fault, Fault::Crossing);
    EXPECT_EQ(findings[2].text, "shown");
    EXPECT_EQ(findings[2].other, "over");
    EXPECT_EQ(findings[3].fault, Fault::Crossing);
    EXPECT_EQ(findings[3].text, "5");
    EXPECT_EQ(findings[3].other, "买");
}

// A flat picture of the window in one colour, with a block of ink at a design box.
Picture flatPicture(uint32_t ground) {
    Picture p{static_cast<int>(kWindowWidth), static_cast<int>(kWindowHeight), {}};
    p.rgba.resize(static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    for (size_t i = 0; i < p.rgba.size(); i += 4) {
        p.rgba[i] = static_cast<uint8_t>(ground >> 16), p.rgba[i + 1] = static_cast<uint8_t>(ground >> 8);
        p.rgba[i + 2] = static_cast<uint8_t>(ground), p.rgba[i + 3] = 0xFF;
    }
    return p;
}

void paint(Picture& p, int x0, int y0, int x1, int y1, uint32_t colour) {
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            uint8_t* px = &p.rgba[(static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4];
            px[0] = static_cast<uint8_t>(colour >> 16), px[1] = static_cast<uint8_t>(colour >> 8), px[2] = static_cast<uint8_t>(colour);
        }
    }
}

TEST(ScreenGalleryFilesTest, TheContrastCheckMeasuresTheColourUnderEachText) {
    // Pink ground; a caption box at rows 768-230..768-210 holds its letters.
    Picture picture = flatPicture(0xF4A6C0);
    paint(picture, 100, 538, 140, 558, 0x000000);  // black letters of "黑"
    paint(picture, 200, 538, 240, 558, 0xE090A8);  // letters of "淡", a shade of the pink
    const std::string dump =
        "MainGameScene z=0 pos=(0,0) scale=(1,1) box=(0,0,512,768)\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(10,300,50,20) ink=FF0000 text=red\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(10,400,50,20) ink=000000 text=black\n"
        "  Label z=0 pos=(0,0) scale=(1,1) box=(10,500,50,20) ink=FF0000 outline=000000 text=outlined\n"
        "  Sprite z=0 pos=(0,0) scale=(1,1) box=(90,200,60,40) frame=a.png caption=\"黑\" caption-box=(95,205,50,30)\n"
        "  Sprite z=0 pos=(0,0) scale=(1,1) box=(190,200,60,40) frame=b.png caption=\"淡\" caption-box=(195,205,50,30)\n"
        "quindar: 1.00 seconds run, play seconds 1\n";
    const std::vector<Finding> findings = contrastFindings(lastDump(dump), picture);
    ASSERT_EQ(findings.size(), 2u);
    EXPECT_EQ(findings[0].text, "red");
    EXPECT_NEAR(findings[0].contrast, 2.11, 0.01);
    EXPECT_EQ(findings[0].ground, 0xF4A6C0u);
    EXPECT_EQ(findings[1].text, "淡");
    EXPECT_EQ(findings[1].ink, 0xF4A6C0u) << "a shade this near the ground is no ink";
    EXPECT_DOUBLE_EQ(findings[1].contrast, 1.0);
}

}  // namespace
