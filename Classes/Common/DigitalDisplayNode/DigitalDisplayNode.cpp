/*
 * Turns a text into a row of sprites, looking up each character's frame name by the node's style.
 * createWithNumber stores spacing and style and then calls setNumber, which rebuilds the whole row
 * through initLayout. While the row is built, the node's own content width serves as the running
 * pen position. A character that yields no sprite is skipped and takes no room.
 */
#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"

#include <cstring>

#include "s2d/Assert.h"

using namespace s2d;

namespace {

// Indexed by the DIGITAL_STYLE value, so the order must match the enum; a new style needs its
// entry at the same position.
const char* const kDigitFormats[] = {
    "ui_tutorial_count_%d.png", "ui_buz_zi%d.png",       "ui_ditu_shuzi%d.png",       "ui_shuzi_%d.png",
    "ui_ditu_shuzi_shuzi2_%d.png", "ui_gxhd_shuzi_%d.png", "ui_czc_shuzi%d.png",      "ui_levelDebris_%d.png",
    "ui_bu_%d.png",             "shuzi_%d.png",          "ui_zhandou_-lvshuzi%d.png", "ui_zhandou_hongshuzi%d.png",
};

// One row per symbol and style pair; a pair without a row has no glyph in that style.
struct SymbolFrame {
    char symbol;
    int style;
    const char* frame;
};

// Frame names are plain text: "shuzi_%.png" holds a percent sign that is not a format.
const SymbolFrame kSymbolFrames[] = {
    {'x', 3, "ui_shuzi_ca.png"},
    {'x', 5, "ui_gxhd_shuzi_x.png"},
    {'x', 8, "ui_bu_x.png"},
    {'x', 9, "shuzi_%.png"},
    {'.', 0, "ui_settlement_number_point.png"},
    {'.', 1, "ui_settlement_number_point.png"},
    {'s', 0, "dadishu_interface_time_s.png"},
    {'s', 1, "dadishu_interface_time_s.png"},
    {'+', 10, "ui_zhandou_-lvshuzi+.png"},
    {'+', 11, "ui_zhandou_hongshuzi+.png"},
    {'-', 3, "ui_shuzi_jian.png"},
    {'-', 11, "ui_zhandou_hongshuzi-.png"},
    {'%', 4, "ui_ditu_shuzi_shuzi2_10.png"},
    {'/', 4, "ui_ditu_shuzi_shuzi2_11.png"},
};

// Only these characters are looked up as symbols, so a new one must be added here as well as to
// the frame table.
constexpr const char* kSymbols = "x.+$-/%s";

// The format with its "%d" replaced by the digit, without a printf formatter.
std::string digitFrameName(const char* format, int digit) {
    // For example "shuzi_%d.png" with 7 gives "shuzi_7.png"; a format without "%d" comes back
    // unchanged.
    std::string name = format;
    const size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(digit));
    return name;
}

}  // namespace

DigitalDisplayNode* DigitalDisplayNode::createWithNumber(std::string number, DIGITAL_STYLE style) {
    return createWithNumber(std::move(number), style, 0.0f);
}

DigitalDisplayNode* DigitalDisplayNode::createWithNumber(std::string number, DIGITAL_STYLE style, float spacing) {
    auto* node = new DigitalDisplayNode();
    if (!node->init()) {
        // The node is not yet in the autorelease pool at this point, so it is deleted directly.
        delete node;
        return nullptr;
    }
    // A tinted or faded display tints and fades its glyphs.
    node->setCascadeColorEnabled(true);
    node->setCascadeOpacityEnabled(true);
    // Spacing and style must be in place before setNumber, which lays the glyphs out at once with
    // both.
    node->spacing_ = spacing;
    node->style_ = style;
    node->setNumber(std::move(number));
    node->autorelease();
    return node;
}

void DigitalDisplayNode::setNumber(std::string number) {
    number_ = std::move(number);
    initLayout();
}

void DigitalDisplayNode::revertLayout() {
    removeAllChildrenWithCleanup(true);
    setContentSize(Size::ZERO);
}

void DigitalDisplayNode::initLayout() {
    // Besides removing the old glyphs this sets the width back to zero, where the pen has to
    // start.
    revertLayout();
    for (const char c : number_) {
        Sprite* glyph = nullptr;
        // The '\0' test below is needed because strchr also finds the terminator, so a zero
        // character inside the text would count as a symbol.
        if (c >= '0' && c <= '9') glyph = createSpriteWithNumber(c - '0');
        else if (c != '\0' && std::strchr(kSymbols, c) != nullptr) glyph = createSpriteWithSymbol(c);
        if (!glyph) continue;
        // Widths 10 and 12 with spacing 2: the first glyph stands at 2 and the width becomes 12,
        // the second stands at 14 and the width becomes 26.
        const float width = getContentSize().width;
        glyph->setAnchorPoint(Vec2(0.0f, 0.5f));
        glyph->setPosition(width + spacing_, 0.0f);
        addChild(glyph);
        setContentSize(Size(width + glyph->getContentSize().width + spacing_, 0.0f));
    }
    // Adds the closing spacing, 28 in the same example. An empty text ends with a width of one
    // spacing.
    setContentSize(Size(getContentSize().width + spacing_, 0.0f));
}

const char* DigitalDisplayNode::getDigitalNumberFormat(DIGITAL_STYLE style) {
    const int index = static_cast<int>(style);
    // An enum variable can hold a value outside its named ones, so the index is checked before it
    // reaches the table.
    if (index < 0 || index >= static_cast<int>(std::size(kDigitFormats))) return nullptr;
    return kDigitFormats[index];
}

const char* DigitalDisplayNode::getSymbolFrameName(DIGITAL_STYLE style, char symbol) {
    for (const SymbolFrame& entry : kSymbolFrames)
        if (entry.symbol == symbol && entry.style == static_cast<int>(style)) return entry.frame;
    return nullptr;
}

Sprite* DigitalDisplayNode::createSpriteWithNumber(int num) {
    // The assertion's result is used as the condition, so a failed check also ends the call with
    // null.
    if (!S2D_ASSERT(num >=0 && num <= 9)) return nullptr;
    const char* format = getDigitalNumberFormat(style_);
    if (!S2D_ASSERT(format != NULL)) return nullptr;
    // A frame absent from the cache is logged by the factory and the glyph is left out.
    return Sprite::createWithSpriteFrameName(digitFrameName(format, num));
}

Sprite* DigitalDisplayNode::createSpriteWithSymbol(char symbol) {
    const char* frame = getSymbolFrameName(style_, symbol);
    // A symbol the style lacks is an ordinary case and gives null without an assertion, unlike a
    // missing digit format.
    if (!frame) return nullptr;
    return Sprite::createWithSpriteFrameName(frame);
}
