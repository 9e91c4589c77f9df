#pragma once
#include <string>

#include "s2d/Sprite.h"

namespace s2d {
class ActionInterval;
}

// One card of the card-flip table. Least form until the card-flip reward is built: only the
// sparkle's lap round an edge, which the achievement rows share.
class CardSprite : public s2d::Sprite {
public:
    static constexpr float kSparkleLeg = 0.9f;

    // A forever-repeating lap round a rectangle of height b and width c whose sides bulge out by
    // a; each leg lasts 0.9 x d s. The order flag picks the plain clockwise lap or the figure of
    // legs.
    static s2d::ActionInterval* MyPathFun(float a, float b, float c, bool inOrder, float d);

    std::string getTypeName() const override { return "CardSprite"; }
};
