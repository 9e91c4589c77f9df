/*
 * Turns text into positioned letters: UTF-8 is decoded to code points, FontMetrics supplies
 * advances, kerning and line height, and layoutText breaks the code points into lines with them.
 * Metrics come either from a parsed .fnt file, cached by file name, or from fixed proportions of
 * the font size. The same proportions fill in for letters a .fnt does not list, so advance has an
 * answer for any code point.
 */
#include "s2d/FontMetrics.h"

#include <cstdlib>
#include <mutex>
#include <sstream>

#include "s2d/FileUtils.h"

namespace s2d {

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    size_t i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        size_t extra = 0;
        // The lead byte gives the number of continuation bytes and the top bits of the code; each
        // continuation byte then adds six bits. For E2 82 AC, extra is 2 and code goes from 0x02
        // to 0x82 to 0x20AC.
        char32_t code = c;
        if (c >= 0x80) {
            if ((c & 0xE0) == 0xC0) { extra = 1; code = c & 0x1F; }
            else if ((c & 0xF0) == 0xE0) { extra = 2; code = c & 0x0F; }
            else if ((c & 0xF8) == 0xF0) { extra = 3; code = c & 0x07; }
            else extra = SIZE_MAX;
        }
        // SIZE_MAX marks a byte that cannot start a sequence. It has to be tested first, since i +
        // extra would wrap around with it.
        bool valid = extra != SIZE_MAX && i + extra < n;
        for (size_t k = 1; valid && k <= extra; ++k) {
            if ((p[i + k] & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (p[i + k] & 0x3F);
        }
        if (!valid) {
            out += U'\uFFFD';
            // Only the bad lead byte is skipped, so decoding picks up again at the very next byte:
            // E2 82 41 gives two U+FFFD and then "A".
            ++i;
            continue;
        }
        out += code;
        i += extra + 1;
    }
    return out;
}

std::string encodeUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t code : text) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // The reverse of the three-byte case in decodeUtf8: 0x20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

namespace {

// The value of "key=" on a .fnt line; empty when absent.
std::string fieldOf(const std::string& line, const std::string& key) {
    // The leading space makes the key match as a whole word, so "id" is not found inside a longer
    // key; the line gets one too, so a key at its very start can match.
    const std::string needle = " " + key + "=";
    const size_t at = (" " + line).find(needle);
    if (at == std::string::npos) return {};
    // The position was found in the padded string, one ahead of line, hence the -1. In "char
    // id=65" the needle " id=" is found at 5, and 5 + 4 - 1 = 8 is where "65" starts.
    size_t start = at + needle.size() - 1;
    size_t end = line.find(' ', start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

float numberOf(const std::string& line, const std::string& key) {
    return std::strtof(fieldOf(line, key).c_str(), nullptr);
}

std::map<std::string, std::shared_ptr<const FontMetrics>>& bitmapFonts() {
    static std::map<std::string, std::shared_ptr<const FontMetrics>> fonts;
    return fonts;
}

}  // namespace

std::shared_ptr<const FontMetrics> FontMetrics::forSystemFont(float fontSize) {
    return std::make_shared<FontMetrics>(fontSize);
}

std::shared_ptr<FontMetrics> FontMetrics::parseFnt(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    std::shared_ptr<FontMetrics> metrics;
    float size = kDefaultBitmapFontSize;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("info ", 0) == 0) {
            // The size may be written as a negative number, so only its magnitude counts; zero or
            // a missing field keeps the default.
            const float s = std::abs(numberOf(line, "size"));
            if (s > 0) size = s;
        } else if (line.rfind("common ", 0) == 0) {
            // The metrics start here with the size read so far, so an "info" line counts only when
            // it comes before "common". Letter and kerning lines ahead of this one are ignored,
            // and a second "common" line starts over with empty tables.
            metrics = std::make_shared<FontMetrics>(size);
            metrics->fromFile_ = true;
            const float lineHeight = numberOf(line, "lineHeight");
            if (lineHeight > 0) metrics->lineHeight_ = lineHeight;
        } else if (metrics && line.rfind("char ", 0) == 0) {
            const auto id = static_cast<char32_t>(std::strtoul(fieldOf(line, "id").c_str(), nullptr, 10));
            // The space in the "char " prefix keeps the "chars count=" line out of this branch. A
            // repeated id overwrites the earlier advance.
            metrics->advances_[id] = numberOf(line, "xadvance");
        } else if (metrics && line.rfind("kerning ", 0) == 0) {
            const auto first = static_cast<char32_t>(std::strtoul(fieldOf(line, "first").c_str(), nullptr, 10));
            const auto second = static_cast<char32_t>(std::strtoul(fieldOf(line, "second").c_str(), nullptr, 10));
            metrics->kerning_[{first, second}] = numberOf(line, "amount");
        }
    }
    return metrics;
}

std::shared_ptr<const FontMetrics> FontMetrics::forBitmapFont(const std::string& fntFile) {
    auto& fonts = bitmapFonts();
    auto it = fonts.find(fntFile);
    if (it != fonts.end()) return it->second;
    std::shared_ptr<const FontMetrics> metrics;
    const std::string text = FileUtils::getInstance()->getStringFromFile(fntFile);
    if (!text.empty()) metrics = parseFnt(text);
    // The fallback is cached like a real font, so a file that appears later, or is found through a
    // new search path, is not read until clearBitmapFontCache is called.
    if (!metrics) metrics = std::make_shared<FontMetrics>(kDefaultBitmapFontSize);
    fonts[fntFile] = metrics;
    return metrics;
}

void FontMetrics::clearBitmapFontCache() { bitmapFonts().clear(); }

float FontMetrics::advance(char32_t c) const {
    if (c == U'\n') return 0.0f;
    if (!fromFile_) return fixedAdvance(c);
    auto it = advances_.find(c);
    return it == advances_.end() ? fixedAdvance(c) : it->second;
}

float FontMetrics::kerning(char32_t left, char32_t right) const {
    if (kerning_.empty()) return 0.0f;
    auto it = kerning_.find({left, right});
    return it == kerning_.end() ? 0.0f : it->second;
}

// Places letters one by one on an open line, and on overflow moves the unfinished word to the
// next. With a 10 point system font and maxWidth 22, "ab cd" puts "d" at 20 + 5 > 22: the line
// closes after the blank with width 10, "c" restarts at 0 and "d" lands at 5. The result is two
// lines of width 10 and a height of 2 x 12 = 24.
TextLayout layoutText(const std::u32string& text, const FontMetrics& metrics, float maxWidth) {
    TextLayout layout;
    layout.letterX.resize(text.size());
    layout.letterLine.resize(text.size());
    TextLayout::Line line;
    float x = 0.0f;
    size_t lastBlank = SIZE_MAX;

    auto finishLine = [&](size_t endExclusive) {
        line.count = endExclusive - line.first;
        layout.lines.push_back(line);
        layout.width = std::max(layout.width, line.width);
    };
    // Letters [from, to) restart at the left of a new line.
    auto carryOver = [&](size_t from, size_t to) {
        line = TextLayout::Line{from, 0, 0.0f};
        x = 0.0f;
        for (size_t k = from; k < to; ++k) {
            layout.letterX[k] = x;
            // The open line is not in layout.lines yet, so the size of that list is its index;
            // finishLine must therefore run before carryOver.
            layout.letterLine[k] = layout.lines.size();
            x += metrics.advance(text[k]) + (k > from ? metrics.kerning(text[k - 1], text[k]) : 0.0f);
        }
        line.width = x;
        lastBlank = SIZE_MAX;
    };

    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\n') {
            layout.letterX[i] = x;
            layout.letterLine[i] = layout.lines.size();
            // The break belongs to the line it ends. A text ending in "\n" thus gets an empty last
            // line.
            finishLine(i + 1);
            carryOver(i + 1, i + 1);
            continue;
        }
        const float step = metrics.advance(c) + (i > line.first ? metrics.kerning(text[i - 1], c) : 0.0f);
        // The first letter of a line never overflows, so a width narrower than one letter still
        // makes progress, one letter to a line. A blank may hang past the edge, as it only marks
        // where to break.
        const bool overflows = maxWidth > 0.0f && i > line.first && x + step > maxWidth && c != U' ';
        if (overflows) {
            if (lastBlank != SIZE_MAX && lastBlank + 1 < i) {
                // Break after the blank: the word so far moves down with this letter.
                line.width = layout.letterX[lastBlank];
                finishLine(lastBlank + 1);
                carryOver(lastBlank + 1, i);
            } else {
                line.width = x;
                finishLine(i);
                carryOver(i, i);
            }
        }
        layout.letterX[i] = x;
        layout.letterLine[i] = layout.lines.size();
        if (c == U' ') lastBlank = i;
        x += step;
        line.width = x;
    }
    // Closes the line still open, so even an empty text has one line and the height of one.
    finishLine(text.size());
    layout.width = 0.0f;
    for (const auto& l : layout.lines) layout.width = std::max(layout.width, l.width);
    layout.height = static_cast<float>(layout.lines.size()) * metrics.lineHeight();
    return layout;
}

}  // namespace s2d
