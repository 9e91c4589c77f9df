/*
 * Fits captions into boxes, draws them with a real font and checks the result by counting inked
 * pixels. A caption goes through fitCaption, which picks the type size and the lines, and then
 * through drawCaption, which paints them and returns the box of the ink; inkOf counts what landed
 * inside and outside a given box. The tests share a fixture whose painter opens the font anew for
 * each test, so each asserts isOpen() before relying on any measurement.
 */
#include <gtest/gtest.h>

#include "CharacterSet.h"
#include "GlyphPainter.h"

namespace {

// Pixels with any ink of the picture inside and outside the box.
struct Ink {
    int inside = 0;
    int outside = 0;
};

// The low byte of a pixel is its alpha, so even the faintest anti-aliased edge counts as ink. The
// box is half open: x1 and y1 lie just past its last column and row, so a box from 5 to 35 is 30
// pixels wide.
Ink inkOf(const RgbaPicture& picture, const PixelBox& box) {
    Ink ink;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            if ((picture.pixels[static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)] & 0xFF) == 0) continue;
            const bool in = x >= box.x0 && x < box.x1 && y >= box.y0 && y < box.y1;
            ++(in ? ink.inside : ink.outside);
        }
    }
    return ink;
}

class GlyphPainterTest : public ::testing::Test {
protected:
    // Ink of a caption fitted to a box and drawn, unclipped, in the middle of a larger picture.
    Ink drawnInk(const FittedCaption& fitted, int width, int height, uint32_t outline) {
        // Room around the box lets overflowing ink show up as outside instead of being cut off at
        // the picture's edge. A 120 by 60 box gives a 160 by 100 picture with the box from 20,20
        // to 140,80.
        constexpr int kMargin = 20;
        RgbaPicture picture(width + 2 * kMargin, height + 2 * kMargin);
        const PixelBox box{kMargin, kMargin, kMargin + width, kMargin + height};
        const PixelBox whole{0, 0, picture.width, picture.height};
        // Centred in the whole picture is centred in the box too: both share their middle.
        painter_.drawCaption(picture, whole, fitted, 0xFFFFFFFFu, outline);
        return inkOf(picture, box);
    }

    GlyphPainter painter_{QUINDAR_CJK_FONT};
};

TEST_F(GlyphPainterTest, ACaptionThatFitsIsDrawnWholeInsideItsBoxOnOneLineOrTwo) {
    ASSERT_TRUE(painter_.isOpen()) << QUINDAR_CJK_FONT;
    struct Case {
        const char* caption;
        int width, height;
        size_t lines;
    } cases[] = {{"召见", 120, 60, 1},       {"出战", 180, 70, 1},   {"一键胜利", 64, 64, 2},
                 {"7", 18, 26, 1},           {"已装备", 46, 22, 1},  {"赵云+觉醒丹2颗+元宝80", 168, 78, 2}};
    for (const Case& c : cases) {
        const FittedCaption fitted = painter_.fitCaption(utf8ToCodePoints(c.caption), c.width, c.height);
        ASSERT_EQ(fitted.lines.size(), c.lines) << c.caption;
        std::u32string shown;
        for (const auto& line : fitted.lines) {
            shown += line;
            const GlyphPainter::Extent e = painter_.extent(line, fitted.pixelSize);
            // The padding is kept free on both sides, hence twice; the outline is not part of this
            // width.
            EXPECT_LE(e.right - e.left, c.width - 2 * GlyphPainter::kCaptionPadding) << c.caption;
        }
        // Joining the lines must give back the caption, so a break neither drops nor adds a
        // character.
        EXPECT_EQ(codePointsToUtf8(shown), c.caption);
        EXPECT_GE(fitted.pixelSize, GlyphPainter::kSmallestCaption) << c.caption;
        EXPECT_LE(fitted.pixelSize, GlyphPainter::kLargestCaption) << c.caption;
        // Drawn once with a fully transparent outline and once with opaque black, as an outline's
        // strokes must stay inside the box too.
        for (uint32_t outline : {0u, 0x000000FFu}) {
            const Ink ink = drawnInk(fitted, c.width, c.height, outline);
            EXPECT_GT(ink.inside, 0) << c.caption;
            EXPECT_EQ(ink.outside, 0) << c.caption;
        }
    }
    // A wide box takes larger type than a narrow one of the same height.
    EXPECT_GT(painter_.fitCaption(U"离线收益", 200, 60).pixelSize, painter_.fitCaption(U"离线收益", 70, 60).pixelSize);
}

TEST_F(GlyphPainterTest, ALongCaptionIsCutWithAnEllipsisAndStaysInsideItsBox) {
    ASSERT_TRUE(painter_.isOpen());
    struct Case {
        const char* caption;
        int width, height;
    } cases[] = {{"首次购买得2400元宝", 100, 24}, {"一键领取所有奖励并关闭", 50, 30}, {"桃园结义礼包", 40, 28}};
    for (const Case& c : cases) {
        const std::u32string whole = utf8ToCodePoints(c.caption);
        const FittedCaption fitted = painter_.fitCaption(whole, c.width, c.height);
        // An assertion rather than an expectation, because the next line reads the first element.
        ASSERT_EQ(fitted.lines.size(), 1u) << c.caption;
        const std::u32string& text = fitted.lines[0];
        // At least one letter must remain beside the ellipsis.
        ASSERT_GE(text.size(), 2u) << c.caption;
        // Cutting is the last resort: letters may be dropped only once the type has shrunk to its
        // smallest size.
        EXPECT_EQ(fitted.pixelSize, GlyphPainter::kSmallestCaption) << c.caption;
        EXPECT_EQ(text.back(), U'…') << c.caption;
        // What stands before the ellipsis must be the start of the caption, letter for letter.
        const std::u32string kept = text.substr(0, text.size() - 1);
        EXPECT_EQ(whole.compare(0, kept.size(), kept), 0) << c.caption;
        // As many letters as fit: one more and the line passes the box less its padding.
        const std::u32string longer = whole.substr(0, kept.size() + 1) + U'…';
        // If three letters were kept, this measures four and the ellipsis. That line must be too
        // wide, or the caption was cut sooner than it had to be.
        const GlyphPainter::Extent e = painter_.extent(longer, fitted.pixelSize);
        EXPECT_GT(e.right - e.left, c.width - 2 * GlyphPainter::kCaptionPadding) << c.caption;
        const Ink ink = drawnInk(fitted, c.width, c.height, 0);
        EXPECT_GT(ink.inside, 0) << c.caption;
        EXPECT_EQ(ink.outside, 0) << c.caption;
    }
}

TEST_F(GlyphPainterTest, DrawingACaptionGivesTheTightBoxOfItsInk) {
    ASSERT_TRUE(painter_.isOpen());
    struct Case {
        const char* caption;
        int width, height;
        uint32_t outline;
    } cases[] = {{"召见", 80, 40, 0}, {"一键领取所有奖励", 60, 60, 0x000000FFu}, {"5", 30, 30, 0x000000FFu}};
    for (const Case& c : cases) {
        // A margin of 5 pixels on each side: an 80 by 40 box lies from 5,5 to 85,45 in a 90 by 50
        // picture.
        RgbaPicture picture(c.width + 10, c.height + 10);
        const PixelBox box{5, 5, 5 + c.width, 5 + c.height};
        const PixelBox ink = painter_.drawCaption(picture, box, painter_.fitCaption(utf8ToCodePoints(c.caption), c.width, c.height),
                                                  0xFFFFFFFFu, c.outline);
        ASSERT_LT(ink.x0, ink.x1) << c.caption;
        // No ink outside shows that the box is large enough; the one-pixel strips along its four
        // edges then show that it is no larger than needed.
        EXPECT_EQ(inkOf(picture, ink).outside, 0) << c.caption;
        // Each edge of the box touches ink.
        for (const PixelBox& edge : {PixelBox{ink.x0, ink.y0, ink.x0 + 1, ink.y1}, PixelBox{ink.x1 - 1, ink.y0, ink.x1, ink.y1},
                                     PixelBox{ink.x0, ink.y0, ink.x1, ink.y0 + 1}, PixelBox{ink.x0, ink.y1 - 1, ink.x1, ink.y1}}) {
            EXPECT_GT(inkOf(picture, edge).inside, 0) << c.caption;
        }
    }
    RgbaPicture blank(10, 10);
    // With no lines to draw there is no ink, and the returned box must have no width.
    const PixelBox none = painter_.drawCaption(blank, PixelBox{0, 0, 10, 10}, FittedCaption{}, 0xFFFFFFFFu);
    EXPECT_EQ(none.x1 - none.x0, 0);
}

TEST_F(GlyphPainterTest, ABoxTooSmallForAnyTypeGetsNoCaption) {
    ASSERT_TRUE(painter_.isOpen());
    // Too narrow, too low and no text at all: each must give an empty caption rather than
    // unreadable type.
    EXPECT_TRUE(painter_.fitCaption(U"出战", 8, 40).empty());
    EXPECT_TRUE(painter_.fitCaption(U"出战", 120, 10).empty());
    EXPECT_TRUE(painter_.fitCaption(std::u32string(), 120, 50).empty());
}

TEST_F(GlyphPainterTest, GlyphsOfDifferentDigitsDifferAndShareOneAdvance) {
    ASSERT_TRUE(painter_.isOpen());
    const GlyphPainter::Glyph one = painter_.glyph(U'1', 24), eight = painter_.glyph(U'8', 24);
    // Both glyphs must have a width first, or two missing glyphs could share an advance and pass
    // for a match.
    ASSERT_GT(one.width, 0);
    ASSERT_GT(eight.width, 0);
    // Equal advances keep a changing number from shifting sideways as its digits change.
    EXPECT_EQ(one.advance, eight.advance);
    EXPECT_NE(one.coverage, eight.coverage);
    EXPECT_TRUE(painter_.hasGlyph(U'铜'));
    EXPECT_FALSE(painter_.hasGlyph(U'\U00010300'));
}

}  // namespace
