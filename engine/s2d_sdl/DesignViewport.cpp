/*
 * Converts points between a window with y down and a design area with y up; fit() sets the one
 * scale and the centring offsets that the conversions and the hit test then read.
 */
#include "s2d_sdl/DesignViewport.h"

#include <algorithm>

namespace s2d::sdl {

DesignViewport DesignViewport::fit(const Size& design, float windowWidth, float windowHeight) {
    DesignViewport v;
    v.design = design;
    if (design.width <= 0 || design.height <= 0 || windowWidth <= 0 || windowHeight <= 0) return v;
    // The smaller ratio makes both sides fit: a 960 x 640 design in a 1280 x 720 window gets
    // 1.125, so 1080 x 720 at x = 100, y = 0.
    const float scale = std::min(windowWidth / design.width, windowHeight / design.height);
    v.width = design.width * scale;
    v.height = design.height * scale;
    v.x = (windowWidth - v.width) / 2;
    v.y = (windowHeight - v.height) / 2;
    return v;
}

Vec2 DesignViewport::windowToDesign(float windowX, float windowY) const {
    if (width <= 0 || height <= 0) return Vec2::ZERO;
    return {(windowX - x) * design.width / width, design.height - (windowY - y) * design.height / height};
}

Vec2 DesignViewport::designToWindow(const Vec2& p) const {
    if (design.width <= 0 || design.height <= 0) return Vec2::ZERO;
    return {x + p.x * width / design.width, y + (design.height - p.y) * height / design.height};
}

bool DesignViewport::containsWindowPoint(float windowX, float windowY) const {
    return windowX >= x && windowX < x + width && windowY >= y && windowY < y + height;
}

}  // namespace s2d::sdl
