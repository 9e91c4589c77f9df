#pragma once
#include <string>

#include "s2d/Sprite.h"

// The twelve digit sets drawn for the game; each names its digit frames (see the format table).
enum DIGITAL_STYLE {
    DIGITAL_STYLE_TUTORIAL_COUNT = 0,  // "ui_tutorial_count_%d.png"
    DIGITAL_STYLE_BUZ = 1,             // "ui_buz_zi%d.png"
    DIGITAL_STYLE_MAP = 2,             // "ui_ditu_shuzi%d.png"
    DIGITAL_STYLE_SHUZI = 3,           // "ui_shuzi_%d.png"
    DIGITAL_STYLE_MAP_SMALL = 4,       // "ui_ditu_shuzi_shuzi2_%d.png"
    DIGITAL_STYLE_GXHD = 5,            // "ui_gxhd_shuzi_%d.png"
    DIGITAL_STYLE_CZC = 6,             // "ui_czc_shuzi%d.png"
    DIGITAL_STYLE_LEVEL_DEBRIS = 7,    // "ui_levelDebris_%d.png"
    DIGITAL_STYLE_BU = 8,              // "ui_bu_%d.png"
    DIGITAL_STYLE_PLAIN = 9,           // "shuzi_%d.png"
    DIGITAL_STYLE_BATTLE_GREEN = 10,   // "ui_zhandou_-lvshuzi%d.png"
    DIGITAL_STYLE_BATTLE_RED = 11,     // "ui_zhandou_hongshuzi%d.png"
};

// A short text of digits and a few symbols shown as a row of picture glyphs of one digit set.
// An empty sprite used as a container: glyph k starts at s + (w1 + s) + ... + (w(k-1) + s), the
// width is the glyphs' widths plus (n + 1) spacings and the height is 0, so the glyphs' centres
// lie on the node's bottom edge. Colour and opacity reach the glyphs.
class DigitalDisplayNode : public s2d::Sprite {
public:
    static DigitalDisplayNode* createWithNumber(std::string number, DIGITAL_STYLE style);
    static DigitalDisplayNode* createWithNumber(std::string number, DIGITAL_STYLE style, float spacing);

    // Stores the text and lays the glyphs out again from scratch.
    void setNumber(std::string number);
    const std::string& getNumber() const { return number_; }
    DIGITAL_STYLE getStyle() const { return style_; }
    float getSpacing() const { return spacing_; }

    void initLayout();
    // Removes every glyph (their actions stopped) and sets the content size to zero.
    void revertLayout();

    // The digit frame format of a set ("%d" stands for the digit); null for other values.
    static const char* getDigitalNumberFormat(DIGITAL_STYLE style);
    // The frame of a symbol in a set; null when the set has no glyph for it.
    static const char* getSymbolFrameName(DIGITAL_STYLE style, char symbol);
    // A new sprite of the set's frame for the digit (0 to 9, a precondition).
    s2d::Sprite* createSpriteWithNumber(int num);
    // A new sprite of the symbol's frame in the node's set, or null when the set has none.
    s2d::Sprite* createSpriteWithSymbol(char symbol);

    std::string getTypeName() const override { return "DigitalDisplayNode"; }
    std::string describeContent() const override { return "digits=" + number_; }

private:
    std::string number_;
    DIGITAL_STYLE style_ = DIGITAL_STYLE_TUTORIAL_COUNT;
    float spacing_ = 0.0f;
};
