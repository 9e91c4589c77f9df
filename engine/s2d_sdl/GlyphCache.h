#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "s2d_sdl/Canvas.h"

typedef struct _TTF_Font TTF_Font;

namespace s2d::sdl {

struct SdlApi;

// One glyph as white coverage (premultiplied), to be tinted when drawn.
struct Glyph {
    Pixels pixels;
};

// A bitmap font read from a text .fnt file and its page pictures.
struct BitmapFont {
    struct Char {
        PixelRect rect;
        float xOffset = 0, yOffset = 0, xAdvance = 0;
        int page = 0;
    };
    float lineHeight = 0;
    std::map<int, Pixels> pages;
    std::map<char32_t, Char> chars;
};

// Rasterised glyphs of the system font (SDL_ttf) and parsed bitmap fonts, kept between frames.
// The system font is the CJK font the setup installs, or the one in QUINDAR_FONT.
class GlyphCache {
public:
    GlyphCache();
    ~GlyphCache();
    GlyphCache(const GlyphCache&) = delete;
    GlyphCache& operator=(const GlyphCache&) = delete;

    // The font file in use; empty when none was found (labels then draw no glyphs).
    const std::string& fontPath() const { return fontPath_; }
    // A glyph of the system font at that pixel size, with an outline of that many pixels; null
    // when the font has none (blanks) or no font is loaded.
    const Glyph* systemGlyph(char32_t c, int pixelSize, int outline = 0);
    // The font of a .fnt file (a full path); null when it cannot be read.
    const BitmapFont* bitmapFont(const std::string& fntPath);

    // The font files looked for, in order.
    static std::string findSystemFont();

private:
    TTF_Font* font(int pixelSize, int outline);

    std::string fontPath_;
    const SdlApi* sdl_ = nullptr;  // null when SDL cannot be loaded
    bool ttfReady_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<char32_t, int, int>, std::unique_ptr<Glyph>> glyphs_;
    std::map<std::string, std::unique_ptr<BitmapFont>> bitmapFonts_;
};

// The text format of a .fnt file ("common lineHeight", "page id file", "char id x y width height
// xoffset yoffset xadvance page"); pages are loaded through `loadPage(file)`. Bounded: at most
// 16 pages and 65 536 characters, sizes checked.
std::unique_ptr<BitmapFont> parseBitmapFont(const std::string& text,
                                            const std::function<Pixels(const std::string&)>& loadPage);

}  // namespace s2d::sdl
