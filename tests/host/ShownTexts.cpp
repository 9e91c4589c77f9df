/*
 * Parses the host's label and caption lines into entries, then searches them. Whole output is
 * first split into lines and goes through the same parser. Both searches keep the printed order
 * and return the first match, or nothing.
 */
#include "ShownTexts.h"

#include <cstdlib>
#include <sstream>

namespace {
constexpr float kTopBarBottom = 700;  // the coin counter and the output a second stand above it
}

std::vector<ShownText> shownTexts(const std::vector<std::string>& lines) {
    std::vector<ShownText> shown;
    for (const std::string& line : lines) {
        std::istringstream words(line);
        ShownText one;
        if (!(words >> one.kind >> one.box.x >> one.box.y >> one.box.width >> one.box.height)) continue;
        if (one.kind != "label" && one.kind != "caption") continue;
        // Drops the single space after the height, so the text starts at its first character and
        // keeps its inner spaces.
        words.get();
        std::getline(words, one.text);
        const std::string mark = " clipped";
        // "Shop clipped" becomes "Shop" with the flag set; a text needs something before the mark
        // to be cut.
        if (one.text.size() > mark.size() && one.text.compare(one.text.size() - mark.size(), mark.size(), mark) == 0) {
            one.text.resize(one.text.size() - mark.size());
            one.clipped = true;
        }
        shown.push_back(one);
    }
    return shown;
}

std::vector<ShownText> shownTexts(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream in(output);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return shownTexts(lines);
}

std::optional<SceneDump::Box> captioned(const std::vector<ShownText>& shown, const std::string& caption) {
    for (const ShownText& one : shown) {
        if (one.kind == "caption" && one.text == caption) return one.box;
    }
    return std::nullopt;
}

std::optional<long long> outputASecond(const std::vector<ShownText>& shown) {
    const std::string unit = "/秒";
    for (const ShownText& one : shown) {
        // The size check asks for at least one byte before the unit.
        if (one.kind != "label" || one.box.y < kTopBarBottom || one.text.size() <= unit.size()) continue;
        if (one.text.compare(one.text.size() - unit.size(), unit.size(), unit) != 0) continue;
        // atoll stops at the slash, so "12/秒" gives 12.
        return std::atoll(one.text.c_str());
    }
    return std::nullopt;
}
