/*
 * Checks the path from UTF-8 text through decodeUtf8 and a set of metrics to layoutText, which
 * gives line breaks, letter positions and sizes. The metrics are either fixed ones, computed from
 * the font size alone, or those read from a .fnt text, so the expected numbers can be worked out
 * by hand.
 */
#include <gtest/gtest.h>

#include "s2d/FontMetrics.h"

namespace {

using namespace s2d;

TEST(FontMetricsTest, Utf8DecodesCharactersAndReplacesBrokenBytes) {
    EXPECT_EQ(decodeUtf8("中文 ab").size(), 5u);
    // The last two bytes begin a three-byte character that never ends; each of them becomes its
    // own replacement character.
    EXPECT_EQ(decodeUtf8("a\xE4\xB8"), (std::u32string{U'a', U'\uFFFD', U'\uFFFD'}));
    EXPECT_EQ(encodeUtf8(decodeUtf8("兑换码 x")), "兑换码 x");
}

TEST(FontMetricsTest, FixedMetricsGiveHalfEmForAsciiAndFullEmOtherwise) {
    const auto metrics = FontMetrics::forSystemFont(20);
    const TextLayout layout = layoutText(decodeUtf8("中文 ab"), *metrics, 0);
    EXPECT_FLOAT_EQ(layout.width, 20 + 20 + 10 + 10 + 10);
    EXPECT_FLOAT_EQ(layout.height, 24);
    // The fourth letter is the first "a", after 20 + 20 + 10 for the space.
    EXPECT_FLOAT_EQ(layout.letterX[3], 50);
}

TEST(FontMetricsTest, NewlinesAndMaxWidthBreakLinesAndKeepWordsWhole) {
    const auto metrics = FontMetrics::forSystemFont(20);  // ASCII letters 10 wide
    const TextLayout byNewline = layoutText(decodeUtf8("ab\ncde"), *metrics, 0);
    ASSERT_EQ(byNewline.lines.size(), 2u);
    EXPECT_FLOAT_EQ(byNewline.width, 30);
    // Two lines of 24, which is 1.2 times the size of 20.
    EXPECT_FLOAT_EQ(byNewline.height, 48);

    const TextLayout wrapped = layoutText(decodeUtf8("ab cd"), *metrics, 40);
    // Five letters need 50, more than 40, so "cd" moves down whole. The space at the break does
    // not count in the first line's width.
    ASSERT_EQ(wrapped.lines.size(), 2u);
    EXPECT_EQ(wrapped.letterLine[3], 1u);
    EXPECT_FLOAT_EQ(wrapped.letterX[3], 0);
    EXPECT_FLOAT_EQ(wrapped.lines[0].width, 20);

    // One wide character per line in a box narrower than two.
    const TextLayout column = layoutText(decodeUtf8("一二三"), *metrics, 30);
    EXPECT_EQ(column.lines.size(), 3u);
    EXPECT_FLOAT_EQ(column.width, 20);
}

TEST(FontMetricsTest, FntFileGivesItsAdvancesLineHeightAndKerning) {
    // The size is written as -30; its magnitude serves as the em.
    const auto metrics = FontMetrics::parseFnt(
        "info face=\"mini\" size=-30 bold=0\n"
        "common lineHeight=33 base=26 scaleW=256 scaleH=256 pages=1\n"
        "char id=65 x=0 y=0 width=14 height=20 xoffset=0 yoffset=4 xadvance=15 page=0 chnl=0\n"
        "char id=66 x=16 y=0 width=12 height=20 xoffset=1 yoffset=4 xadvance=13 page=0 chnl=0\n"
        "kerning first=65 second=66 amount=-2\n");
    ASSERT_NE(metrics, nullptr);
    EXPECT_TRUE(metrics->isFromFile());
    EXPECT_FLOAT_EQ(metrics->lineHeight(), 33);
    const TextLayout layout = layoutText(decodeUtf8("AB中"), *metrics, 0);
    // 15 + (13 - 2) + a missing glyph at the fixed 1 em of size 30.
    EXPECT_FLOAT_EQ(layout.width, 15 + 11 + 30);
    EXPECT_EQ(FontMetrics::parseFnt("no common line"), nullptr);
}

TEST(FontMetricsTest, AbsentFntFileFallsBackToFixedMetricsAt32Points) {
    const auto metrics = FontMetrics::forBitmapFont("no-such-font.fnt");
    EXPECT_FALSE(metrics->isFromFile());
    // Half of 32, the ASCII rule of the fixed metrics.
    EXPECT_FLOAT_EQ(metrics->advance(U'a'), 16);
    EXPECT_FLOAT_EQ(metrics->lineHeight(), 32 * 1.2f);
}

}  // namespace
