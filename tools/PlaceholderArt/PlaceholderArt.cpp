// Writes the game's placeholder pictures: coloured boxes with the frame names and sizes the
// screens ask for, so that layouts work from real sizes without any real art. A box a player
// reads or touches carries its caption in the CJK font, and the bitmap font's page is drawn in
// that font from the character list quindar_font_chars collects.
//
//   quindar_placeholder_art atlases LIST OUTDIR FONTFILE        -> OUTDIR/<Atlas>.png and <Atlas>.plist
//   quindar_placeholder_art font NAME OUTDIR CHARLIST FONTFILE  -> OUTDIR/<NAME>.fnt and <NAME>.png
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "CharacterSet.h"
#include "FileText.h"
#include "GlyphPainter.h"

namespace {

// A rectangle of a box in a second tone, for texts of the screen whose inks the box's own
// colour does not carry.
struct Band {
    PixelBox box;  // in the frame's own pixels, from its top left
    uint32_t colour = 0;  // 0xRRGGBB00
};

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
    std::string caption;
    // Drawn as the caption alone, white in a dark outline on a clear ground, as the digit sets
    // that the game tints.
    bool glyph = false;
    // Drawn in heavy type, for a mark whose strokes would be lost where the screen shrinks it.
    bool bold = false;
    // See-through, for pictures laid over others (rings, highlights, dark layers, chains).
    bool shade = false;
    // Pixels of the rim a ring keeps (0: the whole box); inside it the box is clear, for a ring
    // laid round a picture.
    int ring = 0;
    // A light ground, for a panel on which the screen writes dark text of its own.
    bool light = false;
    // Points on the left the caption leaves free, for the icon the screen puts there.
    int captionLeft = 0;
    // Points from the top the caption keeps to (0: the whole height), for a panel whose title
    // stands above the rows the screen lays on it.
    int captionTop = 0;
    // Points from the bottom the caption keeps to (0: the whole height), for a button whose price
    // the screen writes across its top.
    int captionBottom = 0;
    // The box's colour (0xRRGGBB00) where the list gives one; else one from its name.
    uint32_t colour = 0;
    bool colourGiven = false;
    std::vector<Band> bands;
    // Where the caption's ink lies, in the frame's own pixels (empty without a caption).
    PixelBox captionInk;
};

struct Atlas {
    std::string name;
    std::vector<Frame> frames;
};

constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 1;
constexpr const char* kCaptionField = "caption=";
constexpr const char* kGlyphField = "glyph=";
constexpr const char* kBoldField = "bold=";
constexpr const char* kShadeWord = "shade";
constexpr const char* kLightWord = "light";
constexpr const char* kLeftField = "left=";
constexpr const char* kTopField = "top=";
constexpr const char* kColourField = "colour=";
constexpr const char* kBandField = "band=";
constexpr const char* kRingField = "ring=";
constexpr const char* kBottomField = "bottom=";
constexpr uint32_t kShadeAlpha = 0x60;
constexpr unsigned kGlyphShadowAlpha = 0xC0;

uint32_t hashName(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// A frame name of a pattern with the number its first range stands for (-1 without a range).
struct ExpandedName {
    std::string name;
    int number = -1;
};

// "a{1-3}b" -> a1b a2b a3b; names without braces stay as they are.
std::vector<ExpandedName> expandName(const std::string& pattern) {
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos) return {{pattern}};
    int first = 0, last = -1;
    if (std::sscanf(pattern.substr(open + 1, close - open - 1).c_str(), "%d-%d", &first, &last) != 2) return {{pattern}};
    std::vector<ExpandedName> names;
    for (int i = first; i <= last; ++i) {
        for (const auto& rest : expandName(pattern.substr(close + 1))) {
            names.push_back({pattern.substr(0, open) + std::to_string(i) + rest.name, i});
        }
    }
    return names;
}

// "{}" in a caption stands for the number of the frame's range.
std::string captionFor(const std::string& caption, int number) {
    const size_t at = caption.find("{}");
    if (at == std::string::npos || number < 0) return caption;
    return caption.substr(0, at) + std::to_string(number) + caption.substr(at + 2);
}

// The rest of a frame line past its first word.
void dropFirstWord(std::string& rest) {
    const size_t end = rest.find(' ');
    const size_t next = end == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', end);
    rest.erase(0, next == std::string::npos ? rest.size() : next);
}

// "band=X,Y,W,H,RRGGBB": the rectangle of W x H pixels at X, Y from the frame's top left, inside it.
bool readBand(const std::string& word, const Frame& frame, Band& band) {
    int x = 0, y = 0, w = 0, h = 0, end = 0;
    char hex[7] = {};
    if (std::sscanf(word.c_str(), "band=%d,%d,%d,%d,%6[0-9A-Fa-f]%n", &x, &y, &w, &h, hex, &end) != 5) return false;
    if (static_cast<size_t>(end) != word.size() || std::strlen(hex) != 6) return false;
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > frame.width || y + h > frame.height) return false;
    band.box = {x, y, x + w, y + h};
    band.colour = static_cast<uint32_t>(std::strtoul(hex, nullptr, 16)) << 8;
    return true;
}

// "FRAME WIDTH HEIGHT", then optionally "shade" or "light", then optionally "colour=RRGGBB", then
// any number of "band=X,Y,W,H,RRGGBB", then optionally "ring=N", then optionally "left=N", then
// optionally "top=N" or "bottom=N", then optionally "caption=TEXT", "glyph=TEXT" or "bold=TEXT" to
// the end of the line.
bool readFrameLine(const std::string& line, Frame& frame, std::string& pattern) {
    std::istringstream words(line);
    if (!(words >> pattern >> frame.width >> frame.height) || frame.width <= 0 || frame.height <= 0) return false;
    std::string rest;
    std::getline(words >> std::ws, rest);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\r')) rest.pop_back();
    for (const auto& [word, flag] : {std::pair{kShadeWord, &frame.shade}, std::pair{kLightWord, &frame.light}}) {
        const size_t length = std::strlen(word);
        if (rest.compare(0, length, word) != 0 || (rest.size() != length && rest[length] != ' ')) continue;
        *flag = true;
        const size_t next = rest.find_first_not_of(' ', length);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
        break;
    }
    const size_t colour = std::strlen(kColourField);
    if (rest.compare(0, colour, kColourField) == 0) {
        const std::string hex = rest.substr(colour, 6);
        char* end = nullptr;
        const unsigned long value = std::strtoul(hex.c_str(), &end, 16);
        if (hex.size() != 6 || end != hex.c_str() + 6) return false;
        frame.colour = static_cast<uint32_t>(value) << 8;
        frame.colourGiven = true;
        const size_t next = rest.find_first_not_of(' ', colour + 6);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    while (rest.compare(0, std::strlen(kBandField), kBandField) == 0) {
        Band band;
        if (!readBand(rest.substr(0, rest.find(' ')), frame, band)) return false;
        frame.bands.push_back(band);
        dropFirstWord(rest);
    }
    const size_t ring = std::strlen(kRingField);
    if (rest.compare(0, ring, kRingField) == 0) {
        std::istringstream number(rest.substr(ring));
        if (!(number >> frame.ring) || frame.ring <= 0 || 2 * frame.ring >= std::min(frame.width, frame.height)) return false;
        dropFirstWord(rest);
    }
    const size_t left = std::strlen(kLeftField);
    if (rest.compare(0, left, kLeftField) == 0) {
        std::istringstream number(rest.substr(left));
        if (!(number >> frame.captionLeft) || frame.captionLeft < 0 || frame.captionLeft >= frame.width) return false;
        const size_t end = rest.find(' ', left);
        const size_t next = end == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', end);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    const size_t top = std::strlen(kTopField);
    if (rest.compare(0, top, kTopField) == 0) {
        std::istringstream number(rest.substr(top));
        if (!(number >> frame.captionTop) || frame.captionTop <= 2 || frame.captionTop > frame.height) return false;
        const size_t end = rest.find(' ', top);
        const size_t next = end == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', end);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    const size_t bottom = std::strlen(kBottomField);
    if (frame.captionTop == 0 && rest.compare(0, bottom, kBottomField) == 0) {
        std::istringstream number(rest.substr(bottom));
        if (!(number >> frame.captionBottom) || frame.captionBottom <= 2 || frame.captionBottom > frame.height) return false;
        const size_t end = rest.find(' ', bottom);
        const size_t next = end == std::string::npos ? std::string::npos : rest.find_first_not_of(' ', end);
        rest.erase(0, next == std::string::npos ? rest.size() : next);
    }
    if (rest.empty()) return true;
    for (const char* field : {kCaptionField, kGlyphField, kBoldField}) {
        const size_t length = std::strlen(field);
        if (rest.compare(0, length, field) != 0 || rest.size() == length) continue;
        frame.caption = rest.substr(length);
        frame.glyph = field == kGlyphField;
        frame.bold = field == kBoldField;
        return !frame.glyph || frame.bands.empty();  // a glyph frame is its text alone
    }
    return false;
}

bool readAtlases(const std::string& path, std::vector<Atlas>& atlases) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::set<std::string> seen;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line.rfind("atlas ", 0) == 0) {
            Atlas atlas;
            std::istringstream(line.substr(6)) >> atlas.name;
            atlases.push_back(atlas);
            seen.clear();
            continue;
        }
        Frame frame;
        std::string pattern;
        if (atlases.empty() || !readFrameLine(line, frame, pattern)) {
            std::fprintf(stderr, "quindar_placeholder_art: bad line \"%s\"\n", line.c_str());
            return false;
        }
        const std::string caption = frame.caption;
        for (const auto& expanded : expandName(pattern)) {
            if (!seen.insert(expanded.name).second) continue;
            frame.name = expanded.name;
            frame.caption = captionFor(caption, expanded.number);
            atlases.back().frames.push_back(frame);
        }
    }
    return true;
}

// Shelf packing in file order; returns the atlas height.
int place(std::vector<Frame>& frames) {
    int x = kPadding, y = kPadding, shelf = 0;
    for (auto& f : frames) {
        if (x + f.width + kPadding > kAtlasWidth) {
            x = kPadding;
            y += shelf + kPadding;
            shelf = 0;
        }
        f.x = x;
        f.y = y;
        x += f.width + kPadding;
        shelf = std::max(shelf, f.height);
    }
    return y + shelf + kPadding;
}

bool writePng(const std::string& path, const RgbaPicture& picture) {
    const int width = picture.width, height = picture.height;
    const std::vector<uint32_t>& rgba = picture.pixels;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(static_cast<size_t>(width) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint32_t p = rgba[static_cast<size_t>(y) * width + x];
            for (int c = 0; c < 4; ++c) row[static_cast<size_t>(x) * 4 + c] = static_cast<unsigned char>(p >> (24 - 8 * c));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

uint32_t boxColour(const std::string& name) { return (hashName(name) | 0x40404000u) & 0xFFFFFF00u; }

// Each channel of the name's colour moved into the top third, where dark type always reads.
uint32_t lightBoxColour(const std::string& name) {
    const uint32_t colour = boxColour(name);
    uint32_t light = 0;
    for (int shift : {24, 16, 8}) light |= (176u + ((colour >> shift) & 0xFFu) * 79u / 255u) << shift;
    return light;
}

// The relative luminance of a colour (0xRRGGBB..): what its contrast with another is measured by.
double luminance(uint32_t colour) {
    double sum = 0;
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = static_cast<double>((colour >> (24 - 8 * i)) & 0xFF) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

// Black or white type, whichever stands out more from the box: on any colour one of them
// reaches 4.5:1.
uint32_t captionColour(uint32_t box) {
    const double l = luminance(box);
    return (l + 0.05) / 0.05 >= 1.05 / (l + 0.05) ? 0x000000FFu : 0xFFFFFFFFu;
}

// Each box is a flat colour from its name with a darker one-point border, its bands inside the
// border, and clear inside the rim of a ring; its caption (if any) is fitted inside the border in
// the type that stands out from the box's own colour; a glyph frame is its caption alone.
bool paintBoxes(std::vector<Frame>& frames, RgbaPicture& picture, GlyphPainter& painter) {
    for (auto& f : frames) {
        const uint32_t colour = f.colourGiven ? f.colour : f.light ? lightBoxColour(f.name) : boxColour(f.name);
        const uint32_t border = (colour >> 1) & 0x7F7F7F00u;
        for (int y = 0; y < f.height && !f.glyph; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const bool edge = x == 0 || y == 0 || x == f.width - 1 || y == f.height - 1;
                const bool clear = f.ring > 0 && x >= f.ring && y >= f.ring && x < f.width - f.ring && y < f.height - f.ring;
                if (clear) continue;
                picture.at(f.x + x, f.y + y) = (edge ? border : colour) | (f.shade ? kShadeAlpha : 0xFF);
            }
        }
        for (const Band& band : f.bands) {
            for (int y = std::max(band.box.y0, 1); y < std::min(band.box.y1, f.height - 1); ++y) {
                for (int x = std::max(band.box.x0, 1); x < std::min(band.box.x1, f.width - 1); ++x) {
                    picture.at(f.x + x, f.y + y) = band.colour | (f.shade ? kShadeAlpha : 0xFF);
                }
            }
        }
        if (f.caption.empty()) continue;
        const int captionHeight = f.captionTop > 0 ? f.captionTop : f.height;
        const int captionFrom = f.captionBottom > 0 ? f.height - f.captionBottom : 0;
        const PixelBox inside{f.x + 1 + f.captionLeft, f.y + 1 + captionFrom, f.x + f.width - 1, f.y + captionHeight - 1};
        const FittedCaption fitted = painter.fitCaption(utf8ToCodePoints(f.caption), inside.x1 - inside.x0, inside.y1 - inside.y0);
        if (fitted.empty()) {
            std::fprintf(stderr, "quindar_placeholder_art: the caption \"%s\" does not fit %s (%d x %d)\n",
                         f.caption.c_str(), f.name.c_str(), f.width, f.height);
            return false;
        }
        // On a clear or see-through ground the type carries its own outline; heavy type is the
        // letters with an outline of their own colour.
        const uint32_t type = captionColour(colour);
        const PixelBox ink = f.glyph || f.shade ? painter.drawCaption(picture, inside, fitted, 0xFFFFFFFFu, 0x000000FFu)
                                                : painter.drawCaption(picture, inside, fitted, type, f.bold ? type : 0);
        f.captionInk = {ink.x0 - f.x, ink.y0 - f.y, ink.x1 - f.x, ink.y1 - f.y};
    }
    return true;
}

std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

std::string rect(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) + "}}";
}

std::string size(int w, int h) { return "{" + std::to_string(w) + "," + std::to_string(h) + "}"; }

std::string frameList(const Atlas& atlas, int width, int height) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& f : atlas.frames) {
        out += "        <key>" + f.name + "</key>\n        <dict>\n";
        out += "            <key>frame</key>\n            <string>" + rect(f.x, f.y, f.width, f.height) + "</string>\n";
        out += "            <key>offset</key>\n            <string>{0,0}</string>\n";
        out += "            <key>rotated</key>\n            <false/>\n";
        out += "            <key>sourceColorRect</key>\n            <string>" + rect(0, 0, f.width, f.height) + "</string>\n";
        out += "            <key>sourceSize</key>\n            <string>" + size(f.width, f.height) + "</string>\n";
        if (!f.caption.empty()) out += "            <key>caption</key>\n            <string>" + escapeXml(f.caption) + "</string>\n";
        if (f.captionInk.x1 > f.captionInk.x0) {
            const PixelBox& ink = f.captionInk;
            out += "            <key>captionBox</key>\n            <string>" + rect(ink.x0, ink.y0, ink.x1 - ink.x0, ink.y1 - ink.y0) +
                   "</string>\n";
        }
        out += "        </dict>\n";
    }
    out += "    </dict>\n    <key>metadata</key>\n    <dict>\n";
    out += "        <key>format</key>\n        <integer>2</integer>\n";
    out += "        <key>realTextureFileName</key>\n        <string>" + atlas.name + ".png</string>\n";
    out += "        <key>size</key>\n        <string>" + size(width, height) + "</string>\n";
    out += "        <key>textureFileName</key>\n        <string>" + atlas.name + ".png</string>\n";
    out += "    </dict>\n</dict>\n</plist>\n";
    return out;
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return out.good();
}

int writeAtlases(const std::string& list, const std::string& dir, const std::string& fontFile) {
    std::vector<Atlas> atlases;
    if (!readAtlases(list, atlases)) return 1;
    GlyphPainter painter(fontFile);
    if (!painter.isOpen()) {
        std::fprintf(stderr, "quindar_placeholder_art: cannot open the font %s\n", fontFile.c_str());
        return 1;
    }
    for (auto& atlas : atlases) {
        const int height = place(atlas.frames);
        RgbaPicture picture(kAtlasWidth, height);
        if (!paintBoxes(atlas.frames, picture, painter)) return 1;
        if (!writePng(dir + "/" + atlas.name + ".png", picture) ||
            !writeText(dir + "/" + atlas.name + ".plist", frameList(atlas, kAtlasWidth, height))) {
            std::fprintf(stderr, "quindar_placeholder_art: cannot write atlas %s\n", atlas.name.c_str());
            return 1;
        }
    }
    return 0;
}

// One glyph of the page: white type over a dark shadow one pixel down and to the right, so
// that a tinted label reads on any box behind it.
void paintGlyph(RgbaPicture& page, const Frame& cell, const GlyphPainter::Glyph& g, int shadow) {
    auto coverage = [&](int x, int y) -> unsigned {
        return x < 0 || y < 0 || x >= g.width || y >= g.height ? 0 : g.coverage[static_cast<size_t>(y) * g.width + x];
    };
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            const unsigned fill = coverage(x, y);
            const unsigned shade = coverage(x - shadow, y - shadow) * kGlyphShadowAlpha / 255;
            const unsigned alpha = fill + shade * (255 - fill) / 255;
            const unsigned grey = alpha ? (255 * fill + alpha / 2) / alpha : 0;
            page.at(cell.x + x, cell.y + y) = grey << 24 | grey << 16 | grey << 8 | alpha;
        }
    }
}

// The bitmap font: each listed character drawn at kEm pixels, its cell, offsets and advance in
// the .fnt as drawn. A character the font file cannot draw fails the build with its origin.
int writeFont(const std::string& name, const std::string& dir, const std::string& charList, const std::string& fontFile) {
    constexpr int kEm = 24, kShadow = 1;
    std::string text;
    CharacterSet characters;
    if (!readFileText(charList, text) || !CharacterSet::fromList(text, characters) || characters.empty()) {
        std::fprintf(stderr, "quindar_placeholder_art: cannot read the character list %s\n", charList.c_str());
        return 1;
    }
    GlyphPainter painter(fontFile);
    if (!painter.isOpen()) {
        std::fprintf(stderr, "quindar_placeholder_art: cannot open the font %s\n", fontFile.c_str());
        return 1;
    }
    const auto missing = characters.missingFrom([&](char32_t c) { return c == U' ' || painter.hasGlyph(c); });
    if (!missing.empty()) {
        for (const auto& line : missing) std::fprintf(stderr, "quindar_placeholder_art: %s has no glyph: %s\n", fontFile.c_str(), line.c_str());
        std::fprintf(stderr, "quindar_placeholder_art: %zu characters of bitmap-label texts cannot be drawn\n", missing.size());
        return 1;
    }
    const int base = painter.ascender(kEm);
    const int lineHeight = base + painter.descender(kEm);
    std::vector<GlyphPainter::Glyph> glyphs;
    std::vector<Frame> cells;
    for (const auto& [c, origin] : characters.characters()) {
        glyphs.push_back(painter.glyph(c, kEm));
        const auto& g = glyphs.back();
        const bool ink = g.width > 0 && g.height > 0;
        Frame cell;
        cell.name = std::to_string(static_cast<unsigned>(c));
        cell.width = ink ? g.width + kShadow : 0;
        cell.height = ink ? g.height + kShadow : 0;
        cells.push_back(cell);
    }
    const int height = place(cells);
    RgbaPicture page(kAtlasWidth, height);
    std::string fnt = "info face=\"" + name + "\" size=" + std::to_string(kEm) +
                      " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    fnt += "common lineHeight=" + std::to_string(lineHeight) + " base=" + std::to_string(base) +
           " scaleW=" + std::to_string(kAtlasWidth) + " scaleH=" + std::to_string(height) + " pages=1 packed=0\n";
    fnt += "page id=0 file=\"" + name + ".png\"\n";
    fnt += "chars count=" + std::to_string(cells.size()) + "\n";
    for (size_t i = 0; i < cells.size(); ++i) {
        const Frame& cell = cells[i];
        const GlyphPainter::Glyph& g = glyphs[i];
        if (cell.width > 0) paintGlyph(page, cell, g, kShadow);
        const int xOffset = cell.width > 0 ? g.left : 0;
        const int yOffset = cell.width > 0 ? base - g.top : 0;
        fnt += "char id=" + cell.name + " x=" + std::to_string(cell.x) + " y=" + std::to_string(cell.y) +
               " width=" + std::to_string(cell.width) + " height=" + std::to_string(cell.height) +
               " xoffset=" + std::to_string(xOffset) + " yoffset=" + std::to_string(yOffset) +
               " xadvance=" + std::to_string(g.advance) + " page=0 chnl=15\n";
    }
    if (!writePng(dir + "/" + name + ".png", page) || !writeText(dir + "/" + name + ".fnt", fnt)) {
        std::fprintf(stderr, "quindar_placeholder_art: cannot write font %s\n", name.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "atlases" && argc == 5) return writeAtlases(argv[2], argv[3], argv[4]);
    if (mode == "font" && argc == 6) return writeFont(argv[2], argv[3], argv[4], argv[5]);
    std::fprintf(stderr,
                 "usage: quindar_placeholder_art atlases LIST OUTDIR FONTFILE\n"
                 "       quindar_placeholder_art font NAME OUTDIR CHARLIST FONTFILE\n");
    return 2;
}
