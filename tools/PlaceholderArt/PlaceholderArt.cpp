// Writes the game's placeholder pictures: plain coloured boxes with the frame names and sizes
// the screens ask for, so that layouts work from real sizes without any real art.
//
//   quindar_placeholder_art atlases LIST OUTDIR          -> OUTDIR/<Atlas>.png and <Atlas>.plist
//   quindar_placeholder_art font NAME OUTDIR TEXT...     -> OUTDIR/<NAME>.fnt and <NAME>.png
#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Frame {
    std::string name;
    int width = 0;
    int height = 0;
    int x = 0;
    int y = 0;
};

struct Atlas {
    std::string name;
    std::vector<Frame> frames;
};

constexpr int kAtlasWidth = 1024;
constexpr int kPadding = 1;

uint32_t hashName(const std::string& text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text) h = (h ^ c) * 16777619u;
    return h;
}

// "a{1-3}b" -> a1b a2b a3b; names without braces stay as they are.
std::vector<std::string> expandName(const std::string& pattern) {
    const size_t open = pattern.find('{');
    const size_t close = pattern.find('}', open);
    if (open == std::string::npos || close == std::string::npos) return {pattern};
    int first = 0, last = -1;
    if (std::sscanf(pattern.substr(open + 1, close - open - 1).c_str(), "%d-%d", &first, &last) != 2) return {pattern};
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i) {
        for (const auto& rest : expandName(pattern.substr(close + 1))) {
            names.push_back(pattern.substr(0, open) + std::to_string(i) + rest);
        }
    }
    return names;
}

bool readAtlases(const std::string& path, std::vector<Atlas>& atlases) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    std::set<std::string> seen;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "atlas") {
            Atlas atlas;
            words >> atlas.name;
            atlases.push_back(atlas);
            seen.clear();
            continue;
        }
        Frame frame;
        if (atlases.empty() || !(words >> frame.width >> frame.height) || frame.width <= 0 || frame.height <= 0) {
            std::fprintf(stderr, "quindar_placeholder_art: bad line \"%s\"\n", line.c_str());
            return false;
        }
        for (const auto& name : expandName(first)) {
            if (!seen.insert(name).second) continue;
            frame.name = name;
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

bool writePng(const std::string& path, int width, int height, const std::vector<uint32_t>& rgba) {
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

// Each box is a flat colour from its name with a darker one-point border.
std::vector<uint32_t> paint(const std::vector<Frame>& frames, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    for (const auto& f : frames) {
        const uint32_t colour = (hashName(f.name) | 0x40404000u) & 0xFFFFFF00u;
        const uint32_t border = (colour >> 1) & 0x7F7F7F00u;
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x) {
                const bool edge = x == 0 || y == 0 || x == f.width - 1 || y == f.height - 1;
                pixels[static_cast<size_t>(f.y + y) * width + f.x + x] = (edge ? border : colour) | 0xFF;
            }
        }
    }
    return pixels;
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

int writeAtlases(const std::string& list, const std::string& dir) {
    std::vector<Atlas> atlases;
    if (!readAtlases(list, atlases)) return 1;
    for (auto& atlas : atlases) {
        const int height = place(atlas.frames);
        if (!writePng(dir + "/" + atlas.name + ".png", kAtlasWidth, height, paint(atlas.frames, kAtlasWidth, height)) ||
            !writeText(dir + "/" + atlas.name + ".plist", frameList(atlas, kAtlasWidth, height))) {
            std::fprintf(stderr, "quindar_placeholder_art: cannot write atlas %s\n", atlas.name.c_str());
            return 1;
        }
    }
    return 0;
}

// Code points of UTF-8 text; bytes that do not start a valid sequence are dropped.
std::set<uint32_t> codePoints(const std::string& text) {
    std::set<uint32_t> points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        uint32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (int k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        if (point > 0x7F) points.insert(point);
        i += static_cast<size_t>(length);
    }
    return points;
}

// A text bitmap font: printable ASCII half an em wide, every other character a full em.
int writeFont(const std::string& name, const std::string& dir, const std::vector<std::string>& texts) {
    constexpr int kEm = 24, kLineHeight = 28, kBase = 22;
    std::set<uint32_t> points;
    for (uint32_t c = 32; c < 127; ++c) points.insert(c);
    for (const auto& path : texts) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "quindar_placeholder_art: cannot read %s\n", path.c_str());
            return 1;
        }
        std::stringstream buffer;
        buffer << in.rdbuf();
        for (uint32_t p : codePoints(buffer.str())) points.insert(p);
    }
    std::vector<Frame> glyphs;
    for (uint32_t p : points) glyphs.push_back({std::to_string(p), p < 0x80 ? kEm / 2 : kEm, kLineHeight});
    const int height = place(glyphs);
    std::string fnt = "info face=\"" + name + "\" size=" + std::to_string(kEm) +
                      " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=1,1\n";
    fnt += "common lineHeight=" + std::to_string(kLineHeight) + " base=" + std::to_string(kBase) +
           " scaleW=" + std::to_string(kAtlasWidth) + " scaleH=" + std::to_string(height) + " pages=1 packed=0\n";
    fnt += "page id=0 file=\"" + name + ".png\"\n";
    fnt += "chars count=" + std::to_string(glyphs.size()) + "\n";
    for (const auto& g : glyphs) {
        fnt += "char id=" + g.name + " x=" + std::to_string(g.x) + " y=" + std::to_string(g.y) +
               " width=" + std::to_string(g.width) + " height=" + std::to_string(g.height) +
               " xoffset=0 yoffset=0 xadvance=" + std::to_string(g.width) + " page=0 chnl=15\n";
    }
    if (!writePng(dir + "/" + name + ".png", kAtlasWidth, height, paint(glyphs, kAtlasWidth, height)) ||
        !writeText(dir + "/" + name + ".fnt", fnt)) {
        std::fprintf(stderr, "quindar_placeholder_art: cannot write font %s\n", name.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "atlases" && argc == 4) return writeAtlases(argv[2], argv[3]);
    if (mode == "font" && argc >= 4) return writeFont(argv[2], argv[3], std::vector<std::string>(argv + 4, argv + argc));
    std::fprintf(stderr,
                 "usage: quindar_placeholder_art atlases LIST OUTDIR\n"
                 "       quindar_placeholder_art font NAME OUTDIR TEXT...\n");
    return 2;
}
