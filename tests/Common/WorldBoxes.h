#pragma once
#include "Common/GameScale.h"
#include "Common/ScreenToolkit.h"
#include "s2d/Director.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/Types.h"

#include <algorithm>
#include <cmath>
#include <ostream>

// A node's box in world coordinates (its content rectangle, scaled and moved by its parents).
inline s2d::Rect worldBox(const s2d::Node* node) {
    const s2d::Size size = ScreenToolkit::worldSize(node);
    const s2d::Vec2 centre = ScreenToolkit::worldCentre(node);
    return s2d::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
}

// Whether the outer box holds the inner one, edges included, with a tolerance for rounding.
inline bool holds(const s2d::Rect& outer, const s2d::Rect& inner, float slack = 0.01f) {
    return inner.getMinX() >= outer.getMinX() - slack && inner.getMaxX() <= outer.getMaxX() + slack &&
           inner.getMinY() >= outer.getMinY() - slack && inner.getMaxY() <= outer.getMaxY() + slack;
}

// The word ScreenToolkit::addCaptionBefore wrote before a number: its label child, or null.
inline const s2d::Label* captionOf(const s2d::Node* number) {
    for (const s2d::Node* child : number->getChildren()) {
        if (const auto* caption = dynamic_cast<const s2d::Label*>(child)) return caption;
    }
    return nullptr;
}

// Whether a caption's box stands left of its number's on the number's line, clear of it and
// less than a line's height away.
inline bool standsBefore(const s2d::Rect& caption, const s2d::Rect& number) {
    const float gap = number.getMinX() - caption.getMaxX();
    return gap > 0 && gap < number.size.height && std::abs(caption.getMidY() - number.getMidY()) < number.size.height / 4;
}

// The image scale the loading scene sets for the running window, for the life of a scope.
class ScopedGameImageScale {
public:
    ScopedGameImageScale() : saved_(g_IMAGE_SCALE) {
        const s2d::Size window = s2d::Director::getInstance()->getWinSize();
        g_IMAGE_SCALE = std::min(window.width / 640.0f, window.height / 960.0f);
    }
    ~ScopedGameImageScale() { g_IMAGE_SCALE = saved_; }
    ScopedGameImageScale(const ScopedGameImageScale&) = delete;
    ScopedGameImageScale& operator=(const ScopedGameImageScale&) = delete;

private:
    float saved_;
};

namespace s2d {
// So that a failed check names the boxes.
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.origin.x << ", " << r.origin.y << ", " << r.size.width << " x " << r.size.height << ")";
}
// And so that a message streams one.
inline std::ostream& operator<<(std::ostream& out, const Rect& r) {
    PrintTo(r, &out);
    return out;
}
}  // namespace s2d
