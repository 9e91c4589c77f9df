/*
 * Small value types for 2-D geometry and colour, defined wholly in the header and mostly usable in
 * constant expressions. Rect is built from Vec2 and Size, and AffineTransform maps points and,
 * through their corners, rectangles. Named constants are declared inside each type and defined
 * after it, because a type is still incomplete within its own body. Equality is exact on every
 * component, so computed floats are better compared with a tolerance.
 */
#pragma once
#include <cmath>
#include <cstdint>

namespace s2d {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xIn, float yIn) : x(xIn), y(yIn) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Division by zero is not caught here; it gives infinities or NaN, as float arithmetic does.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root; compare it with a squared distance, for example 25 for a reach of 5.
    constexpr float lengthSquared() const { return x * x + y * y; }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    // The zero vector comes back as zero instead of NaN from 0 / 0. For (3, 4) the length is 5 and
    // the result (0.6, 0.8).
    Vec2 getNormalized() const {
        const float l = length();
        return l == 0.0f ? Vec2{} : Vec2{x / l, y / l};
    }
    // Angle of the vector from the x axis, radians.
    float getAngle() const { return std::atan2(y, x); }
    // This vector turned by `radians` counter-clockwise about the origin.
    Vec2 rotateByAngle(const Vec2& pivot, float radians) const {
        const float c = std::cos(radians), s = std::sin(radians);
        // The offset from the pivot is what turns, and the pivot is added back afterwards. Turning
        // (2, 0) about (1, 0) by a quarter turn gives d = (1, 0), which becomes (0, 1), so the
        // result is about (1, 1).
        const Vec2 d = *this - pivot;
        return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    }
    // The tolerance applies to each axis separately: with tolerance 1, points that differ by (1,
    // 1) match although they lie about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float tolerance) const {
        return std::fabs(x - o.x) <= tolerance && std::fabs(y - o.y) <= tolerance;
    }

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
inline constexpr Vec2 operator*(float s, const Vec2& v) { return v * s; }
// inline lets every source file that includes the header share one definition.
inline constexpr Vec2 Vec2::ZERO{0.0f, 0.0f};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.0f, 0.0f};

struct Size {
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr Size operator+(const Size& o) const { return {width + o.width, height + o.height}; }
    constexpr Size operator-(const Size& o) const { return {width - o.width, height - o.height}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    // Explicit, so a size is not taken for a position by accident; callers must write the
    // conversion.
    explicit constexpr operator Vec2() const { return {width, height}; }

    static const Size ZERO;
};
inline constexpr Size Size::ZERO{0.0f, 0.0f};

// The origin is the corner with the smallest x and y as long as the size is not negative. Nothing
// normalises a negative size: the maximum then lies below the minimum and containsPoint is false
// for every point.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    constexpr float getMinX() const { return origin.x; }
    constexpr float getMidX() const { return origin.x + size.width * 0.5f; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMidY() const { return origin.y + size.height * 0.5f; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    // Edges included, as a tap on the border counts.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    constexpr bool intersectsRect(const Rect& r) const {
        // Two rects are apart only if a gap separates them on some axis. Touching edges count as
        // meeting: x ranges 0 to 10 and 10 to 20 intersect if the y ranges do too.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }

    static const Rect ZERO;
};
inline constexpr Rect Rect::ZERO{0.0f, 0.0f, 0.0f, 0.0f};

// Default construction gives white, not black.
struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(uint8_t rIn, uint8_t gIn, uint8_t bIn) : r(rIn), g(gIn), b(bIn) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }

    static const Color3B WHITE;
    static const Color3B BLACK;
    static const Color3B RED;
    static const Color3B GREEN;
    static const Color3B BLUE;
    static const Color3B YELLOW;
    static const Color3B GRAY;
};
inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

// Default construction gives opaque white; an alpha of 255 is fully opaque.
struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(uint8_t rIn, uint8_t gIn, uint8_t bIn, uint8_t aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    constexpr Color4B(const Color3B& c, uint8_t aIn) : r(c.r), g(c.g), b(c.b), a(aIn) {}
    constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }

    static const Color4B WHITE;
    static const Color4B BLACK;
};
inline constexpr Color4B Color4B::WHITE{255, 255, 255, 255};
inline constexpr Color4B Color4B::BLACK{0, 0, 0, 255};

struct Color4F {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    constexpr Color4F() = default;
    constexpr Color4F(float rIn, float gIn, float bIn, float aIn) : r(rIn), g(gIn), b(bIn), a(aIn) {}
    // Maps 0..255 onto 0..1, so 255 becomes exactly 1 and 51 becomes 0.2. The plain float
    // constructor does not clamp its values.
    constexpr explicit Color4F(const Color4B& c)
        : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    constexpr bool operator!=(const Color4F& o) const { return !(*this == o); }
};

// 2-D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct AffineTransform {
    // The defaults form the identity. Brace lists in this struct fill the fields in this order, so
    // reordering them would silently change concat and inverse.
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    constexpr Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The map that applies `inner` first, then this.
    constexpr AffineTransform concat(const AffineTransform& inner) const {
        // Order matters. A shift by (10, 0) with an inner scale of 2 gives a = d = 2 and tx = 10,
        // sending (1, 1) to (12, 2). The scale with the shift as inner gives tx = 20 and sends the
        // same point to (22, 2).
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    AffineTransform inverse() const {
        const float det = a * d - b * c;
        // A map that flattens the plane has no inverse; the identity is returned, and the caller
        // gets no other sign of it.
        if (det == 0.0f) return {};
        const float inv = 1.0f / det;
        // For a = d = 2 and tx = 10, det is 4 and the result has a = d = 0.5 and tx = -5, which
        // takes x = 12 back to 1.
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    Rect applyToRect(const Rect& r) const;

    static const AffineTransform IDENTITY;
};
inline constexpr AffineTransform AffineTransform::IDENTITY{};

// Gives the upright box around the four mapped corners; two would not do, since a rotation can
// make any corner the extreme one. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes the rect 0,
// 0, 2, 1 to -1, 0, 1, 2. At slanted angles the box is larger than the turned rect, so mapping it
// back with the inverse does not restore the original.
inline Rect AffineTransform::applyToRect(const Rect& r) const {
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    // Starts from a real corner rather than from zero, which would wrongly pull the origin into
    // the box.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::fmin(minX, q.x);
        maxX = std::fmax(maxX, q.x);
        minY = std::fmin(minY, q.y);
        maxY = std::fmax(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace s2d
