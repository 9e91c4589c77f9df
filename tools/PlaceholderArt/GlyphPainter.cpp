/*
 * Renders glyphs through FreeType, fits captions to boxes and paints them into a picture.
 * fitCaption chooses lines and a type size by measuring with extent; drawCaption takes that
 * result, centres it with the same measures and has drawText blend each glyph in. Everything is
 * measured from the glyph bitmaps that are later painted, so fitting and drawing agree. The face's
 * current size is shared state, so each method that loads or measures sets it first.
 */
#include "GlyphPainter.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>

namespace {

constexpr char32_t kEllipsis = U'…';

// fitCaption breaks after these characters, so the separator stays at the end of the first line.
bool isSeparator(char32_t c) { return c == U'、' || c == U'，' || c == U'+' || c == U' ' || c == U'：'; }

// FreeType measures in 64ths of a pixel. Adding 63 before the shift rounds up: 1410 (22.03 pixels)
// becomes 23.
int roundUp26(long value) { return static_cast<int>((value + 63) >> 6); }

// Straight-alpha "over" of one colour at that coverage.
uint32_t blend(uint32_t under, uint32_t colour, unsigned coverage) {
    // The colour's own alpha scales the coverage, with 127 added to round. When nothing is left
    // the pixel below is returned as it is.
    const unsigned sa = ((colour & 0xFF) * coverage + 127) / 255;
    if (sa == 0) return under;
    const unsigned da = under & 0xFF;
    const unsigned outA = sa + (da * (255 - sa) + 127) / 255;
    uint32_t out = outA;
    for (int shift = 24; shift >= 8; shift -= 8) {
        const unsigned s = (colour >> shift) & 0xFF, d = (under >> shift) & 0xFF;
        // The sum is weighted by alpha and must be divided by outA again, since pixels hold
        // straight alpha. White at coverage 128 over a clear pixel gives 32640 / 128, so it stays
        // 255 and only the alpha is 128.
        const unsigned premul = s * sa + (d * da * (255 - sa) + 127) / 255;
        out |= static_cast<uint32_t>(outA ? (premul + outA / 2) / outA : 0) << shift;
    }
    return out;
}

}  // namespace

// A failure leaves the handle null, which isOpen reports and the other methods check. If only the
// face fails, the library is still released by the destructor.
GlyphPainter::GlyphPainter(const std::string& fontFile) {
    if (FT_Init_FreeType(&library_) != 0) {
        library_ = nullptr;
        return;
    }
    if (FT_New_Face(library_, fontFile.c_str(), 0, &face_) != 0) face_ = nullptr;
}

GlyphPainter::~GlyphPainter() {
    // The face goes first, because closing the library also destroys the faces that belong to it.
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
}

void GlyphPainter::setSize(int pixelSize) {
    // Measuring a line asks for the same size once per character, so an unchanged size is skipped.
    // Callers must have checked face_ already.
    if (pixelSize == size_) return;
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize));
    size_ = pixelSize;
}

// Index 0 is the font's missing-glyph entry.
bool GlyphPainter::hasGlyph(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }

GlyphPainter::Glyph GlyphPainter::glyph(char32_t c, int pixelSize) {
    Glyph g;
    if (!face_) return g;
    setSize(pixelSize);
    // On failure the empty glyph is returned, with no ink and no advance, so text carries on
    // without it.
    if (FT_Load_Char(face_, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return g;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // Rounded to the nearest whole pixel: 750 / 64 is 11.7 and gives 12.
    g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.height));
    for (int y = 0; y < g.height; ++y) {
        // Rows are copied one by one because pitch, the step between them, can differ from the
        // width. The copy is needed since the next load reuses the slot.
        const unsigned char* row = bitmap.buffer + static_cast<long>(y) * bitmap.pitch;
        std::copy(row, row + g.width, g.coverage.begin() + static_cast<long>(y) * g.width);
    }
    return g;
}

int GlyphPainter::ascender(int pixelSize) {
    if (!face_) return 0;
    setSize(pixelSize);
    return roundUp26(face_->size->metrics.ascender);
}

int GlyphPainter::descender(int pixelSize) {
    if (!face_) return 0;
    setSize(pixelSize);
    // FreeType gives the descender as negative below the baseline, so it is negated before
    // rounding: -300 becomes 5 pixels.
    return roundUp26(-face_->size->metrics.descender);
}

GlyphPainter::Extent GlyphPainter::extent(const std::u32string& text, int pixelSize) {
    Extent e{INT_MAX, INT_MIN};
    int pen = 0;
    for (char32_t c : text) {
        const Glyph g = glyph(c, pixelSize);
        // A space has no ink and only moves the pen. A text without any ink leaves left above
        // right and comes out as {0, 0}.
        if (g.width > 0) {
            e.left = std::min(e.left, pen + g.left);
            e.right = std::max(e.right, pen + g.left + g.width);
        }
        pen += g.advance;
    }
    if (e.left > e.right) return {0, 0};
    return e;
}

FittedCaption GlyphPainter::fitCaption(const std::u32string& caption, int boxWidth, int boxHeight) {
    const int width = boxWidth - 2 * kCaptionPadding, height = boxHeight - 2 * kCaptionPadding;
    if (!face_ || caption.empty() || width <= 0) return {};
    auto fits = [&](const std::u32string& text, int size) {
        const Extent e = extent(text, size);
        return e.right - e.left <= width;
    };
    auto lineHeight = [&](int size) { return ascender(size) + descender(size); };
    int size = kLargestCaption;
    while (size > kSmallestCaption && lineHeight(size) > height) --size;
    if (lineHeight(size) > height) return {};
    for (; size >= kSmallestCaption; --size) {
        if (fits(caption, size)) return {{caption}, size};
        // Two lines are tried before the size drops, so a larger type on two lines wins over a
        // smaller one on a single line.
        if (2 * lineHeight(size) > height || caption.size() < 2) continue;
        // Two lines, broken after a separator where one serves, else anywhere; of those, where the
        // longer line is shortest.
        for (bool separatorsOnly : {true, false}) {
            // 0 means no break found yet, as a real break is at least 1. Equal widths keep the
            // earlier break.
            size_t best = 0;
            int bestWidth = 0;
            for (size_t at = 1; at < caption.size(); ++at) {
                if (separatorsOnly && !isSeparator(caption[at - 1])) continue;
                const Extent first = extent(caption.substr(0, at), size), second = extent(caption.substr(at), size);
                const int widest = std::max(first.right - first.left, second.right - second.left);
                if (best == 0 || widest < bestWidth) best = at, bestWidth = widest;
            }
            if (best != 0 && bestWidth <= width) return {{caption.substr(0, best), caption.substr(best)}, size};
        }
    }
    size = kSmallestCaption;
    // The first try drops one letter and the last keeps none: five letters give 4, 3, 2, 1 and 0
    // before the ellipsis.
    for (size_t kept = caption.size(); kept-- > 0;) {
        const std::u32string cut = caption.substr(0, kept) + kEllipsis;
        if (fits(cut, size)) return {{cut}, size};
    }
    return {};
}

PixelBox GlyphPainter::drawCaption(RgbaPicture& picture, const PixelBox& box, const FittedCaption& caption,
                                   uint32_t colour, uint32_t outline) {
    // Starts inside out, so that the first painted pixel sets all four edges; if none is painted,
    // the empty box is returned.
    PixelBox ink{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    if (caption.empty()) return {};
    const int size = caption.pixelSize;
    const int lineHeight = ascender(size) + descender(size);
    const int count = static_cast<int>(caption.lines.size());
    const int top = box.y0 + (box.y1 - box.y0 - count * lineHeight) / 2;
    for (int line = 0; line < count; ++line) {
        const std::u32string& text = caption.lines[static_cast<size_t>(line)];
        const Extent e = extent(text, size);
        // Centres the ink, not the advances. In a box from 10 to 110, ink at [2, 62) puts the pen
        // at 28, so the ink covers 30 to 90 with 20 pixels free on each side.
        const int pen = box.x0 + (box.x1 - box.x0 - (e.right - e.left)) / 2 - e.left;
        const int baseline = top + line * lineHeight + ascender(size);
        if (outline != 0) {
            // The eight shifted copies of the line come before the line itself; drawn later, they
            // would cover its letters.
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (dx != 0 || dy != 0) drawText(picture, box, text, size, pen + dx, baseline + dy, outline, ink);
                }
            }
        }
        drawText(picture, box, text, size, pen, baseline, colour, ink);
    }
    return ink.x0 < ink.x1 ? ink : PixelBox{};
}

void GlyphPainter::drawText(RgbaPicture& picture, const PixelBox& box, const std::u32string& text, int size, int pen,
                            int baseline, uint32_t colour, PixelBox& ink) {
    for (char32_t c : text) {
        const Glyph g = glyph(c, size);
        for (int y = 0; y < g.height; ++y) {
            // top counts upwards from the baseline while picture rows count downwards: baseline 30
            // and top 18 put the first row at 12.
            const int py = baseline - g.top + y;
            if (py < box.y0 || py >= box.y1) continue;
            for (int x = 0; x < g.width; ++x) {
                const int px = pen + g.left + x;
                const unsigned cover = g.coverage[static_cast<size_t>(y) * static_cast<size_t>(g.width) + static_cast<size_t>(x)];
                // This clip is what bounds the picture access, as at() checks nothing; the box
                // must therefore lie within the picture.
                if (px < box.x0 || px >= box.x1 || cover == 0) continue;
                picture.at(px, py) = blend(picture.at(px, py), colour, cover);
                ink = {std::min(ink.x0, px), std::min(ink.y0, py), std::max(ink.x1, px + 1), std::max(ink.y1, py + 1)};
            }
        }
        pen += g.advance;
    }
}
