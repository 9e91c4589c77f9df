/*
 * Turns characters into premultiplied pictures for the renderer and keeps them in maps for later
 * frames. System glyphs go from an opened font through an SDL surface to Pixels, while bitmap
 * fonts are parsed from .fnt text with their pages loaded through a callback. Failures are stored
 * as null entries, so a missing glyph, font or file is not tried again at each draw. The
 * constructor picks the font path and starts SDL_ttf, and the destructor closes the fonts before
 * ending it.
 */
#include "s2d_sdl/GlyphCache.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "s2d/Image.h"
#include "s2d/Log.h"
#include "s2d_sdl/SdlLibrary.h"

namespace s2d::sdl {

namespace {
constexpr int kMaxPixelSize = 256;
constexpr int kMaxOutline = 16;
constexpr size_t kMaxGlyphs = 8192;
constexpr int kMaxPages = 16;
constexpr size_t kMaxChars = 65536;
constexpr size_t kMaxFntBytes = 4 * 1024 * 1024;

// The rows are copied one by one because a surface's pitch may be larger than its width times 4. A
// failed conversion gives empty Pixels. The caller still owns `surface`; only the converted copy
// is freed here.
Pixels surfaceToPixels(const SdlApi& sdl, SDL_Surface* surface) {
    Pixels out;
    SDL_Surface* rgba = sdl.ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return out;
    std::vector<uint8_t> straight(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch);
        std::copy(row, row + static_cast<size_t>(rgba->w) * 4, straight.begin() + static_cast<long>(y) * rgba->w * 4);
    }
    out = Pixels::fromStraight(straight.data(), rgba->w, rgba->h);
    sdl.FreeSurface(rgba);
    return out;
}

// key=value pairs of one .fnt line; values may be quoted.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        const size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        const std::string key = line.substr(i, eq - i);
        i = eq + 1;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            value = line.substr(i + 1, (close == std::string::npos ? line.size() : close) - i - 1);
            i = close == std::string::npos ? line.size() : close + 1;
        } else {
            const size_t space = line.find(' ', i);
            value = line.substr(i, (space == std::string::npos ? line.size() : space) - i);
            i = space == std::string::npos ? line.size() : space;
        }
        // Everything before '=' lands in `key`, including a stray word without a value, so only
        // its last word counts: "foo id" becomes "id".
        const size_t lastSpace = key.rfind(' ');
        out[lastSpace == std::string::npos ? key : key.substr(lastSpace + 1)] = value;
    }
    return out;
}

// A missing key and text that is no number both read as 0. The clamp keeps sums such as x + width
// far inside the range of int, at most 200000.
long number(const std::map<std::string, std::string>& f, const char* key) {
    auto it = f.find(key);
    if (it == f.end()) return 0;
    const long v = std::strtol(it->second.c_str(), nullptr, 10);
    return std::clamp(v, -100000L, 100000L);
}
}  // namespace

std::unique_ptr<BitmapFont> parseBitmapFont(const std::string& text,
                                            const std::function<Pixels(const std::string&)>& loadPage) {
    auto font = std::make_unique<BitmapFont>();
    std::istringstream in(text);
    std::string line;
    bool common = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string word = line.substr(0, line.find(' '));
        const auto f = fields(line.substr(word.size()));
        if (word == "common") {
            common = true;
            font->lineHeight = static_cast<float>(number(f, "lineHeight"));
        } else if (word == "page") {
            const long id = number(f, "id");
            auto file = f.find("file");
            // These tests come before loadPage(), so a refused page costs no picture load, and the
            // first line for an id wins. For characters it is the last line that wins.
            if (id < 0 || id >= kMaxPages || file == f.end() || font->pages.count(static_cast<int>(id))) continue;
            font->pages[static_cast<int>(id)] = loadPage(file->second);
        } else if (word == "char" && font->chars.size() < kMaxChars) {
            const long id = number(f, "id");
            if (id < 0 || id > 0x10FFFF) continue;
            BitmapFont::Char c;
            const int x = static_cast<int>(number(f, "x")), y = static_cast<int>(number(f, "y"));
            const int w = static_cast<int>(number(f, "width")), h = static_cast<int>(number(f, "height"));
            if (w < 0 || h < 0) continue;
            c.rect = {x, y, x + w, y + h};
            c.xOffset = static_cast<float>(number(f, "xoffset"));
            c.yOffset = static_cast<float>(number(f, "yoffset"));
            c.xAdvance = static_cast<float>(number(f, "xadvance"));
            c.page = static_cast<int>(number(f, "page"));
            font->chars[static_cast<char32_t>(id)] = c;
        }
    }
    // Text without a "common" line is not taken for a font, whatever else was read from it.
    if (!common) return nullptr;
    return font;
}

std::string GlyphCache::findSystemFont() {
    // The variable's path is returned without a look at the disk; an empty value counts as unset.
    if (const char* chosen = std::getenv("QUINDAR_FONT"); chosen && *chosen) return chosen;
    static const char* const kCandidates[] = {
        "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
        "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    std::error_code ec;
    for (const char* path : kCandidates) {
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

GlyphCache::GlyphCache() : fontPath_(findSystemFont()) {
    std::string problem;
    sdl_ = sdlApi(problem);
    ttfReady_ = sdl_ != nullptr && sdl_->TtfInit() == 0;
    if (!ttfReady_) logWarning("GlyphCache: SDL_ttf did not start: %s", sdl_ != nullptr ? sdl_->GetError() : problem.c_str());
    if (fontPath_.empty()) logWarning("GlyphCache: no font found; labels are drawn without glyphs");
}

// Fonts have to be closed while SDL_ttf is still running, so TtfQuit() comes last. A non-null
// entry can exist only if the library was loaded, which is why sdl_ needs no test in the loop.
GlyphCache::~GlyphCache() {
    glyphs_.clear();
    for (auto& entry : fonts_) {
        if (entry.second) sdl_->TtfCloseFont(entry.second);
    }
    // SDL_ttf counts its starts: this ends only this cache's.
    if (ttfReady_) sdl_->TtfQuit();
}

TTF_Font* GlyphCache::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = nullptr;
    if (ttfReady_ && !fontPath_.empty()) {
        f = sdl_->TtfOpenFont(fontPath_.c_str(), pixelSize);
        if (f) {
            // Hinting off: glyphs depend on the font alone, not on settings of the machine.
            sdl_->TtfSetFontHinting(f, TTF_HINTING_NONE);
            if (outline > 0) sdl_->TtfSetFontOutline(f, outline);
        } else {
            logWarning("GlyphCache: cannot open %s: %s", fontPath_.c_str(), sdl_->GetError());
        }
    }
    // A font that failed to open is stored as null too, so the warning appears once for each size
    // and outline instead of once for each letter.
    fonts_[key] = f;
    return f;
}

const Glyph* GlyphCache::systemGlyph(char32_t c, int pixelSize, int outline) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    outline = std::clamp(outline, 0, kMaxOutline);
    // The key is built after clamping, so requests for 300 and 256 pixels share one entry.
    const auto key = std::make_tuple(c, pixelSize, outline);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.get();
    // A full cache is emptied as a whole, which ends the life of glyphs handed out earlier. Use a
    // returned pointer before asking for another glyph, as the renderer's loops do.
    if (glyphs_.size() >= kMaxGlyphs) glyphs_.clear();
    std::unique_ptr<Glyph> glyph;
    TTF_Font* f = font(pixelSize, outline);
    if (f && c != U' ' && c != U'\n' && c != U'\t' && sdl_->TtfGlyphIsProvided32(f, static_cast<Uint32>(c))) {
        if (SDL_Surface* s = sdl_->TtfRenderGlyph32Blended(f, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
            glyph = std::make_unique<Glyph>();
            glyph->pixels = surfaceToPixels(*sdl_, s);
            sdl_->FreeSurface(s);
        }
    }
    const Glyph* out = glyph.get();
    // Blanks and characters the font lacks are stored as null, so the next request is answered by
    // the lookup above.
    glyphs_[key] = std::move(glyph);
    return out;
}

const BitmapFont* GlyphCache::bitmapFont(const std::string& fntPath) {
    if (auto it = bitmapFonts_.find(fntPath); it != bitmapFonts_.end()) return it->second.get();
    std::unique_ptr<BitmapFont> font;
    std::ifstream in(fntPath, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(fntPath, ec);
    // The size is checked before anything is read, so a file above the limit never gets into
    // memory; it ends as a stored null like an unreadable one.
    if (in && !ec && size <= kMaxFntBytes) {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::filesystem::path folder = std::filesystem::path(fntPath).parent_path();
        font = parseBitmapFont(text, [&](const std::string& file) {
            // Pages sit beside the .fnt; a name that climbs out of its folder is refused.
            const std::filesystem::path page = std::filesystem::path(file).filename();
            RefPtr<Image> image(new Image());
            image->release();
            if (page.empty() || !image->initWithImageFile((folder / page).string()) || !image->hasPixels())
                return Pixels{};
            return Pixels::fromStraight(image->getData(), image->getWidth(), image->getHeight());
        });
    }
    const BitmapFont* out = font.get();
    bitmapFonts_[fntPath] = std::move(font);
    return out;
}

}  // namespace s2d::sdl
