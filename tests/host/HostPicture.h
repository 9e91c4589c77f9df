#pragma once
#include <cstdint>
#include <string>
#include <vector>

// What the host shows, read back by host tests: the PNG of a --screenshot and the boxes its
// `labels` command prints.

// A PNG read whole as 8-bit RGBA, rows top first; empty when the file does not decode.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    // 0xRRGGBBAA.
    uint32_t at(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return static_cast<uint32_t>(rgba[i]) << 24 | static_cast<uint32_t>(rgba[i + 1]) << 16 |
               static_cast<uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
    }
};
Picture readPng(const std::string& path);

// One "KIND X Y W H TEXT" line of `labels` (KIND "label" or "caption"): a world-space box in
// design coordinates, y up from the bottom of the window.
struct LabelBox {
    float x = 0, y = 0, width = 0, height = 0;
    std::string text;
};
std::vector<LabelBox> labelBoxes(const std::string& output, const std::string& kind = "label");
