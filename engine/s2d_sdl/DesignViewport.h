#pragma once
#include "s2d/Types.h"

namespace s2d::sdl {

// Where the design area (the size the game lays out in) lies in a window: scaled to fit whole,
// keeping its aspect, centred, with bars on the sides left over. Window pixels, y down.
struct DesignViewport {
    Size design;
    float x = 0, y = 0, width = 0, height = 0;

    static DesignViewport fit(const Size& design, float windowWidth, float windowHeight);
    // A window point (y down) as a design point (y up); points on the bars land outside the
    // design area.
    Vec2 windowToDesign(float windowX, float windowY) const;
    // A design point as the window point it is shown at.
    Vec2 designToWindow(const Vec2& designPoint) const;
    bool containsWindowPoint(float windowX, float windowY) const;
};

}  // namespace s2d::sdl
