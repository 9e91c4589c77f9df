/*
 * Builds number displays from text and inspects the glyph sprites that they hold as children. Each
 * style maps characters to its own frame names, and a character that the style does not draw is
 * left out. Placeholder frames give the glyphs known sizes, so positions and total width can be
 * worked out by hand. Other tests cover missing pictures, broken preconditions and tinting.
 */
#include <gtest/gtest.h>

#include "Common/DigitalDisplayNode/DigitalDisplayNode.h"
#include "s2d/Assert.h"
#include "s2d/Log.h"
#include "s2d/SpriteFrameCache.h"
#include "testkit/Harness.h"
#include "testkit/Visuals.h"

namespace {

using namespace s2d;
using testkit::Harness;
using testkit::ScopedPlaceholderFrames;

// The cast is unchecked, so it relies on the display having sprites as its direct children.
std::vector<std::string> glyphFrames(const DigitalDisplayNode* node) {
    std::vector<std::string> names;
    for (Node* child : node->getChildren()) names.push_back(static_cast<Sprite*>(child)->getSpriteFrameName());
    return names;
}

std::vector<float> glyphXs(const DigitalDisplayNode* node) {
    std::vector<float> xs;
    for (Node* child : node->getChildren()) xs.push_back(child->getPositionX());
    return xs;
}

TEST(DigitalDisplayNodeTest, DigitsSitSideBySideWithSpacingBeforeEachAndAfterTheLast) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"ui_ditu_shuzi1.png", Size(20, 30)}, {"ui_ditu_shuzi2.png", Size(20, 30)}});
    DigitalDisplayNode* node = DigitalDisplayNode::createWithNumber("12", DIGITAL_STYLE_MAP, 2);
    EXPECT_EQ(glyphFrames(node), (std::vector<std::string>{"ui_ditu_shuzi1.png", "ui_ditu_shuzi2.png"}));
    // With spacing 2 and glyphs 20 wide, the first sits at 2 and the second at 2 + 20 + 2 = 24.
    // The width is 24 + 20 + 2 = 46, and the height stays 0.
    EXPECT_EQ(glyphXs(node), (std::vector<float>{2, 24}));
    EXPECT_EQ(node->getContentSize(), Size(46, 0));
    // The anchor is at the middle of the left edge, so the x positions above are the left edges of
    // the glyphs.
    EXPECT_EQ(node->getChildren().at(0)->getAnchorPoint(), Vec2(0, 0.5f));
    // Without the third argument the spacing is 0, so the glyphs touch.
    DigitalDisplayNode* touching = DigitalDisplayNode::createWithNumber("12", DIGITAL_STYLE_MAP);
    EXPECT_EQ(glyphXs(touching), (std::vector<float>{0, 20}));
    EXPECT_EQ(touching->getContentSize(), Size(40, 0));
}

TEST(DigitalDisplayNodeTest, SymbolsShowOnlyInTheSetsThatDrawThem) {
    Harness harness;
    ScopedPlaceholderFrames frames;
    struct Case {
        const char* text;
        DIGITAL_STYLE style;
        std::vector<std::string> frames;
    };
    // The same character can differ by style: "x" is a glyph in one set, missing in another and
    // drawn with the percent picture in a third. The small map set numbers its symbols after the
    // digits, with 10 for "%" and 11 for "/". The green battle set draws "+" but drops "-", and
    // the tutorial set takes its point and "s" from pictures with other name patterns.
    const Case cases[] = {
        {"x5", DIGITAL_STYLE_BU, {"ui_bu_x.png", "ui_bu_5.png"}},
        {"x5", DIGITAL_STYLE_MAP, {"ui_ditu_shuzi5.png"}},
        {"x1", DIGITAL_STYLE_PLAIN, {"shuzi_%.png", "shuzi_1.png"}},
        {"30%", DIGITAL_STYLE_MAP_SMALL, {"ui_ditu_shuzi_shuzi2_3.png", "ui_ditu_shuzi_shuzi2_0.png", "ui_ditu_shuzi_shuzi2_10.png"}},
        {"3/5", DIGITAL_STYLE_MAP_SMALL, {"ui_ditu_shuzi_shuzi2_3.png", "ui_ditu_shuzi_shuzi2_11.png", "ui_ditu_shuzi_shuzi2_5.png"}},
        {"-120", DIGITAL_STYLE_BATTLE_RED, {"ui_zhandou_hongshuzi-.png", "ui_zhandou_hongshuzi1.png", "ui_zhandou_hongshuzi2.png", "ui_zhandou_hongshuzi0.png"}},
        {"-1", DIGITAL_STYLE_BATTLE_GREEN, {"ui_zhandou_-lvshuzi1.png"}},
        {"+1", DIGITAL_STYLE_BATTLE_GREEN, {"ui_zhandou_-lvshuzi+.png", "ui_zhandou_-lvshuzi1.png"}},
        {"1.5s", DIGITAL_STYLE_TUTORIAL_COUNT, {"ui_tutorial_count_1.png", "ui_settlement_number_point.png", "ui_tutorial_count_5.png", "dadishu_interface_time_s.png"}},
        {"1.5s", DIGITAL_STYLE_MAP, {"ui_ditu_shuzi1.png", "ui_ditu_shuzi5.png"}},
        {"a 1,$2", DIGITAL_STYLE_SHUZI, {"ui_shuzi_1.png", "ui_shuzi_2.png"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(glyphFrames(DigitalDisplayNode::createWithNumber(c.text, c.style)), c.frames) << c.text;
}

TEST(DigitalDisplayNodeTest, EmptyTextIsOneSpacingWideAndShorterTextsShrink) {
    Harness harness;
    ScopedPlaceholderFrames frames({{"ui_bu_1.png", Size(10, 10)}});
    DigitalDisplayNode* node = DigitalDisplayNode::createWithNumber("", DIGITAL_STYLE_BU, 3);
    // Without glyphs, the one spacing that follows the last glyph is still counted.
    EXPECT_EQ(node->getContentSize(), Size(3, 0));
    EXPECT_EQ(node->getChildrenCount(), 0u);
    node->setNumber("111");
    // Three glyphs have four gaps around them: 30 + 12 = 42. Going back to one glyph gives 10 + 2
    // * 3 = 16, which shows that the old glyphs were removed and not added to.
    EXPECT_EQ(node->getContentSize(), Size(3 * 10 + 4 * 3, 0));
    node->setNumber("1");
    EXPECT_EQ(node->getChildrenCount(), 1u);
    EXPECT_EQ(node->getContentSize(), Size(16, 0));
}

TEST(DigitalDisplayNodeTest, MissingGlyphFrameIsLeftOutWithALogLine) {
    Harness harness;
    // With placeholders off, a frame that is not loaded is really missing. The glyph then adds
    // neither a child nor any width, and just the single spacing of 1 remains.
    SpriteFrameCache::getInstance()->setPlaceholderMode(false);
    ScopedLogCapture capture;
    DigitalDisplayNode* node = DigitalDisplayNode::createWithNumber("7", DIGITAL_STYLE_CZC, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    EXPECT_EQ(node->getContentSize(), Size(1, 0));
    EXPECT_TRUE(capture.sink().contains("Invalid spriteFrameName: ui_czc_shuzi7.png"));
}

TEST(DigitalDisplayNodeTest, DigitOutsideTheRangeOrUnknownSetBreaksThePrecondition) {
    Harness harness;
    ScopedPlaceholderFrames frames;
    ScopedLogCapture capture;
    // In this mode a failed precondition leaves a report and the call returns null, so the test
    // can go on and read the condition text.
    ScopedAssertionMode mode(false);
    DigitalDisplayNode* node = DigitalDisplayNode::createWithNumber("", DIGITAL_STYLE_BU);
    // Clearing the report first makes sure that the one read below comes from the next call.
    clearLastAssertionReport();
    EXPECT_EQ(node->createSpriteWithNumber(10), nullptr);
    ASSERT_NE(lastAssertionReport(), nullptr);
    EXPECT_EQ(lastAssertionReport()->condition, "num >=0 && num <= 9");
    EXPECT_EQ(DigitalDisplayNode::getDigitalNumberFormat(static_cast<DIGITAL_STYLE>(12)), nullptr);
    // Creating a display with an unknown style and an empty text still works, because no glyph is
    // needed; the missing format matters once a sprite is asked for.
    DigitalDisplayNode* unknown = DigitalDisplayNode::createWithNumber("", static_cast<DIGITAL_STYLE>(12));
    clearLastAssertionReport();
    EXPECT_EQ(unknown->createSpriteWithNumber(3), nullptr);
    ASSERT_NE(lastAssertionReport(), nullptr);
    EXPECT_EQ(lastAssertionReport()->condition, "format != NULL");
}

TEST(DigitalDisplayNodeTest, TintReachesTheGlyphs) {
    Harness harness;
    ScopedPlaceholderFrames frames;
    DigitalDisplayNode* node = DigitalDisplayNode::createWithNumber("9", DIGITAL_STYLE_SHUZI);
    node->setColor(Color3B::GREEN);
    // Reads the displayed colour, which includes what the parent passes down, because the colour
    // was set on the display and not on the glyph.
    EXPECT_EQ(node->getChildren().at(0)->getDisplayedColor(), Color3B::GREEN);
}

}  // namespace
