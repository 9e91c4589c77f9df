#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace s2d {

// UTF-8 <-> code points. Malformed bytes decode as U+FFFD, one per byte.
std::u32string decodeUtf8(const std::string& text);
std::string encodeUtf8(const std::u32string& text);

// Glyph advances and line height of a font. Headless there is no font rasteriser, so system
// fonts use fixed metrics (see engine/README.md): a character below U+0080 advances 0.5 em,
// any other 1.0 em, and a line is 1.2 em high. Bitmap fonts use their .fnt file when it is
// found, else the same fixed metrics at 32 points.
class FontMetrics {
public:
    static constexpr float kNarrowAdvanceEm = 0.5f;
    static constexpr float kWideAdvanceEm = 1.0f;
    static constexpr float kLineHeightEm = 1.2f;
    static constexpr float kDefaultBitmapFontSize = 32.0f;

    static std::shared_ptr<const FontMetrics> forSystemFont(float fontSize);
    // Cached per file.
    static std::shared_ptr<const FontMetrics> forBitmapFont(const std::string& fntFile);
    // The text format of a .fnt file; null when it holds no "common" line.
    static std::shared_ptr<FontMetrics> parseFnt(const std::string& text);
    static void clearBitmapFontCache();

    explicit FontMetrics(float fontSize) : fontSize_(fontSize), lineHeight_(fontSize * kLineHeightEm) {}

    float fontSize() const { return fontSize_; }
    float lineHeight() const { return lineHeight_; }
    float advance(char32_t c) const;
    float kerning(char32_t left, char32_t right) const;
    // Whether the metrics come from a parsed .fnt.
    bool isFromFile() const { return fromFile_; }
    bool hasGlyph(char32_t c) const { return advances_.count(c) > 0; }

private:
    float fixedAdvance(char32_t c) const { return fontSize_ * (c < 0x80 ? kNarrowAdvanceEm : kWideAdvanceEm); }

    float fontSize_;
    float lineHeight_;
    bool fromFile_ = false;
    std::map<char32_t, float> advances_;
    std::map<std::pair<char32_t, char32_t>, float> kerning_;
};

// Where each letter of a text lies once broken into lines.
struct TextLayout {
    struct Line {
        size_t first = 0;   // index of the first letter
        size_t count = 0;   // letters on the line, its break included
        float width = 0.0f;
    };
    std::vector<Line> lines;
    std::vector<float> letterX;      // left edge of each letter on its line
    std::vector<size_t> letterLine;  // the line of each letter
    float width = 0.0f;              // the widest line
    float height = 0.0f;             // lines x line height
};

// Breaks at "\n" and, when maxWidth > 0, before a letter that would pass it; a line breaks
// after its last blank when it has one, so words stay whole.
TextLayout layoutText(const std::u32string& text, const FontMetrics& metrics, float maxWidth);

}  // namespace s2d
