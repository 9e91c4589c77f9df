/*
 * Gathers characters into a map from code point to origin, writes that map as a text list and
 * reads it back. Collected text goes through addText, which decodes and filters it, and then add,
 * which keeps the first origin; the order in which callers feed texts therefore decides which
 * origin a character carries. addSourceLiterals and addDataText cut their input into pieces and
 * work out line numbers for it. The map's ordering gives both the list and the report of missing
 * characters their code point order.
 */
#include "CharacterSet.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

std::u32string utf8ToCodePoints(const std::string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the sequence length: 0xE4 >> 4 is 14, so three bytes. A
        // continuation byte (0x80 to 0xBF) gives 0, as it cannot start a sequence.
        const size_t length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = length > 0 && i + length <= text.size();
        char32_t point = length == 1 ? c : c & (0x3F >> (length - 1));
        for (size_t k = 1; valid && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: for E4 B8 80 the point goes 0x4, 0x138,
            // 0x4E00.
            point = (point << 6) | (next & 0x3F);
        }
        if (!valid) {
            // Only one byte is given up, so a broken sequence does not swallow the text after it:
            // E4 41 still yields the letter A.
            ++i;
            continue;
        }
        points += point;
        i += length;
    }
    return points;
}

// The code point's range decides the byte count. U+4E00 takes three bytes, holding 0x4, 0x38 and
// 0x00, which gives E4 B8 80.
std::string codePointsToUtf8(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// emplace leaves an existing entry alone, so a later origin never replaces the first.
void CharacterSet::add(char32_t c, const std::string& origin) { characters_.emplace(c, origin); }

void CharacterSet::addText(const std::string& utf8, const std::string& origin) {
    for (char32_t c : utf8ToCodePoints(utf8)) {
        const bool control = c < 0x20 || (c >= 0x7F && c < 0xA0);
        // ASCII stops here, so format strings and identifiers leave no origins; printable ASCII
        // enters through addPrintableAscii instead.
        if (c > 0x7F && !control && c != 0xFEFF) add(c, origin);
    }
}

void CharacterSet::addDataText(const std::string& text, const std::string& path) {
    std::istringstream lines(text);
    std::string line;
    // Cutting at newline bytes cannot split a character, since every byte of a multi-byte UTF-8
    // sequence is 0x80 or above.
    for (int number = 1; std::getline(lines, line); ++number) addText(line, path + ":" + std::to_string(number));
}

void CharacterSet::addSourceLiterals(const std::string& source, const std::string& path) {
    const size_t n = source.size();
    int line = 1;
    auto isIdentifier = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    };
    // Steps over [from, to), counting the lines it passes.
    auto pass = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k) line += source[k] == '\n' ? 1 : 0;
    };
    // Whether the quote at `quote` opens a raw literal: R, u8R, uR, UR or LR standing alone.
    auto isRawPrefix = [&](size_t quote) {
        // Walks back over the whole identifier before the quote, so that u8R leaves the prefix
        // "u8" and counts, while a name such as fooR leaves "foo" and does not.
        if (quote == 0 || source[quote - 1] != 'R') return false;
        size_t start = quote - 1;
        while (start > 0 && isIdentifier(source[start - 1])) --start;
        const std::string prefix = source.substr(start, quote - 1 - start);
        return prefix.empty() || prefix == "u8" || prefix == "u" || prefix == "U" || prefix == "L";
    };
    size_t i = 0;
    while (i < n) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            // Stops on the newline, not past it, so that the newline branch counts the line.
            i = source.find('\n', i);
            if (i == std::string::npos) i = n;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            const size_t end = source.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            pass(i, stop);
            i = stop;
        } else if (c == '"' && isRawPrefix(i)) {
            // A raw literal: R"delim( ... )delim".
            const size_t open = source.find('(', i);
            if (open == std::string::npos) break;
            // The delimiter between quote and parenthesis is part of the closing mark: R"x( ends
            // only at )x", and a plain )" inside stays text.
            const std::string close = ")" + source.substr(i + 1, open - i - 1) + "\"";
            const size_t end = source.find(close, open);
            const size_t stop = end == std::string::npos ? n : end;
            addText(source.substr(open + 1, stop - open - 1), path + ":" + std::to_string(line));
            // The lines are counted after addText, so the origin names the line where the raw
            // literal starts. When no closing mark is found, stop is n, and both pass and the min
            // below keep to the end of the source.
            pass(i, stop + close.size());
            i = std::min(n, stop + close.size());
        } else if (c == '"' || c == '\'') {
            // A digit separator (1'000) is no character literal.
            if (c == '\'' && i > 0 && isIdentifier(source[i - 1]) && i + 1 < n && isIdentifier(source[i + 1]) &&
                source[i - 1] >= '0' && source[i - 1] <= '9') {
                ++i;
                continue;
            }
            std::string text;
            size_t k = i + 1;
            while (k < n && source[k] != c && source[k] != '\n') {
                // An escape is stepped over as a pair, so \" does not close the literal. A
                // backslash before a newline continues the literal, and that line still has to be
                // counted.
                if (source[k] == '\\' && k + 1 < n) {
                    if (source[k + 1] == '\n') ++line;
                    k += 2;
                    continue;
                }
                text += source[k++];
            }
            // Character literals go through the same loop, so that the quote in '"' opens no
            // string, but their text is not collected.
            if (c == '"') addText(text, path + ":" + std::to_string(line));
            i = k + 1;
        } else {
            ++i;
        }
    }
}

void CharacterSet::addPrintableAscii() {
    // Calls add directly, because addText would drop this whole range.
    for (char32_t c = 0x20; c < 0x7F; ++c) add(c, "printable ASCII (numbers, money units)");
}

std::string CharacterSet::toList() const {
    std::string out;
    char code[16];
    for (const auto& [c, origin] : characters_) {
        std::snprintf(code, sizeof code, "U+%04X ", static_cast<unsigned>(c));
        out += code;
        // A space is written as a word because fromList skips the character with %*s, which passes
        // over blanks and would take the first word of the origin instead.
        out += c == U' ' ? std::string("SPACE") : codePointsToUtf8(std::u32string(1, c));
        out += " " + origin + "\n";
    }
    return out;
}

bool CharacterSet::fromList(const std::string& text, CharacterSet& out) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        unsigned code = 0;
        int used = 0;
        // Only %X counts towards the result, so a good line returns 1, and used stays 0 when
        // nothing follows the code. For "U+4E00 一 a.cpp:3" used is 11: six for the code, three for
        // the character's bytes and two blanks. Entries read before a bad line remain in out.
        if (std::sscanf(line.c_str(), "U+%X %*s %n", &code, &used) != 1 || used == 0 || code > 0x10FFFF) return false;
        out.add(static_cast<char32_t>(code), line.substr(static_cast<size_t>(used)));
    }
    return true;
}

std::vector<std::string> CharacterSet::missingFrom(const std::function<bool(char32_t)>& pageHas) const {
    std::vector<std::string> missing;
    char code[16];
    for (const auto& [c, origin] : characters_) {
        if (pageHas(c)) continue;
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        missing.push_back("'" + codePointsToUtf8(std::u32string(1, c)) + "' (" + code + ") from " + origin);
    }
    return missing;
}
