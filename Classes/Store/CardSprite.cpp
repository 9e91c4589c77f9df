#include "Store/CardSprite.h"

#include "s2d/ActionInterval.h"

s2d::ActionInterval* CardSprite::MyPathFun(float a, float b, float c, bool inOrder, float d) {
    const float leg = kSparkleLeg * d;
    auto up = [&] { return s2d::BezierBy::create(leg, {s2d::Vec2(-a, 0), s2d::Vec2(-a, b), s2d::Vec2(0, b)}); };
    auto top = [&] { return s2d::MoveBy::create(leg, s2d::Vec2(c, 0)); };
    auto down = [&] { return s2d::BezierBy::create(leg, {s2d::Vec2(a, 0), s2d::Vec2(a, -b), s2d::Vec2(0, -b)}); };
    auto bottom = [&] { return s2d::MoveBy::create(leg, s2d::Vec2(-c, 0)); };
    if (inOrder) return s2d::RepeatForever::create(s2d::Sequence::create(up(), top(), down(), bottom()));
    return s2d::RepeatForever::create(s2d::Sequence::create(down(), bottom(), up(), top(), bottom(), down(), top(), up()));
}
