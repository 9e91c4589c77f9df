#pragma once
#include <optional>
#include <string>
#include <vector>

#include "SceneDump.h"

// The host's `labels` read back: one entry a "label X Y WIDTH HEIGHT TEXT" or
// "caption X Y WIDTH HEIGHT TEXT" line (a trailing " clipped" read into `clipped`), in the order
// printed; other lines are skipped.
struct ShownText {
    std::string kind;  // "label" or "caption"
    SceneDump::Box box;
    std::string text;
    bool clipped = false;  // cut away whole by a list's view or a clipping node
};

std::vector<ShownText> shownTexts(const std::vector<std::string>& lines);
std::vector<ShownText> shownTexts(const std::string& output);

// The box of the first caption with that text.
std::optional<SceneDump::Box> captioned(const std::vector<ShownText>& shown, const std::string& caption);
// The top bar's output a second, from its "N/秒" label.
std::optional<long long> outputASecond(const std::vector<ShownText>& shown);
