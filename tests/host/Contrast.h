#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

// WCAG's relative luminance of a colour 0xRRGGBB, and the contrast ratio of two colours.
inline double relativeLuminance(uint32_t rgb) {
    const double weights[3] = {0.2126, 0.7152, 0.0722};
    double sum = 0;
    for (int i = 0; i < 3; ++i) {
        const double c = static_cast<double>((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
        sum += weights[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}

inline double contrastRatio(uint32_t rgbA, uint32_t rgbB) {
    const double a = relativeLuminance(rgbA), b = relativeLuminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}
