#pragma once
#include <cstdint>
#include <string>
#include <vector>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

// A picture being painted: straight-alpha pixels 0xRRGGBBAA, rows top first.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;

    RgbaPicture() = default;
    RgbaPicture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]; }
};

// A rectangle of a picture, right and bottom edges excluded.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A caption as it fits a box: its one or two lines (cut with "…" when even the smallest type is
// too wide) and the type's pixel size; no lines when not even "…" fits.
struct FittedCaption {
    std::vector<std::u32string> lines;
    int pixelSize = 0;
    bool empty() const { return lines.empty(); }
};

// Glyphs of one font file through FreeType, unhinted so that they depend on the font alone.
class GlyphPainter {
public:
    struct Glyph {
        int width = 0, height = 0;  // the coverage bitmap
        int left = 0, top = 0;      // its upper left corner from the pen on the baseline (y up)
        int advance = 0;            // whole pixels
        std::vector<uint8_t> coverage;
    };
    // Where the ink of a line lies across, from its pen start: [left, right).
    struct Extent {
        int left = 0, right = 0;
    };

    static constexpr int kCaptionPadding = 3;
    static constexpr int kLargestCaption = 28;
    static constexpr int kSmallestCaption = 11;

    explicit GlyphPainter(const std::string& fontFile);
    ~GlyphPainter();
    GlyphPainter(const GlyphPainter&) = delete;
    GlyphPainter& operator=(const GlyphPainter&) = delete;

    bool isOpen() const { return face_ != nullptr; }
    bool hasGlyph(char32_t c) const;
    Glyph glyph(char32_t c, int pixelSize);
    // Pixels from the baseline to the top and bottom of the font's line, rounded outwards.
    int ascender(int pixelSize);
    int descender(int pixelSize);
    Extent extent(const std::u32string& text, int pixelSize);

    // The largest type from kLargestCaption down to kSmallestCaption in which the caption fits the
    // box less its padding, on one line or, where the box is tall enough, broken into two; at the
    // smallest, letters come off the end of one line before a "…" until it fits.
    FittedCaption fitCaption(const std::u32string& caption, int boxWidth, int boxHeight);
    // Draws the fitted caption centred in the box of the picture, in that colour, clipped to the
    // box; with an outline colour, a one-pixel outline goes round every letter first. Returns the
    // box its ink covers (empty when nothing was drawn).
    PixelBox drawCaption(RgbaPicture& picture, const PixelBox& box, const FittedCaption& caption, uint32_t colour,
                     uint32_t outline = 0);

private:
    void setSize(int pixelSize);
    void drawText(RgbaPicture& picture, const PixelBox& box, const std::u32string& text, int size, int pen,
                  int baseline, uint32_t colour, PixelBox& ink);

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int size_ = 0;
};
