#include "s2d_sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace s2d::sdl {

namespace {
// a * b / 255, rounded.
inline uint8_t mul255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}
// Four bytes R, G, B, A as one word, in memory order.
inline uint32_t packed(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}
}  // namespace

Pixels Pixels::fromStraight(const uint8_t* rgba, int width, int height) {
    Pixels out;
    if (!rgba || width <= 0 || height <= 0) return out;
    out.width = width;
    out.height = height;
    const size_t n = static_cast<size_t>(width) * static_cast<size_t>(height);
    out.rgba.resize(n * 4);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t a = rgba[i * 4 + 3];
        out.rgba[i * 4] = mul255(rgba[i * 4], a);
        out.rgba[i * 4 + 1] = mul255(rgba[i * 4 + 1], a);
        out.rgba[i * 4 + 2] = mul255(rgba[i * 4 + 2], a);
        out.rgba[i * 4 + 3] = a;
    }
    return out;
}

PixelRect PixelRect::intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

Canvas::Canvas(int width, int height) { resize(width, height); }

void Canvas::resize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    clip_.clear();
    masks_.clear();
}

void Canvas::clear(const Color4B& c) {
    const uint32_t px = packed(mul255(c.r, c.a), mul255(c.g, c.a), mul255(c.b, c.a), c.a);
    auto* all = reinterpret_cast<uint32_t*>(pixels_.data());
    std::fill(all, all + pixels_.size() / 4, px);
}

void Canvas::pushClip(const PixelRect& rect) { clip_.push_back(rect.intersect(clip())); }

void Canvas::popClip() {
    if (!clip_.empty()) clip_.pop_back();
}

void Canvas::pushMask(const std::vector<uint8_t>& mask, bool inverted) {
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    std::vector<uint8_t> combined(n, 0);
    for (size_t i = 0; i < n && i < mask.size(); ++i) {
        const bool on = (mask[i] != 0) != inverted;
        combined[i] = on && (masks_.empty() || masks_.back()[i]) ? 1 : 0;
    }
    if (mask.size() < n && inverted) {
        for (size_t i = mask.size(); i < n; ++i) combined[i] = masks_.empty() || masks_.back()[i] ? 1 : 0;
    }
    masks_.push_back(std::move(combined));
}

void Canvas::popMask() {
    if (!masks_.empty()) masks_.pop_back();
}

inline void Canvas::blend(int index, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    if (a == 0 && (r | g | b) == 0) return;
    uint8_t* d = &pixels_[static_cast<size_t>(index) * 4];
    if (a == 255) {
        d[0] = r, d[1] = g, d[2] = b, d[3] = 255;
        return;
    }
    const unsigned inv = 255u - a;
    d[0] = static_cast<uint8_t>(std::min(255u, static_cast<unsigned>(r + mul255(d[0], inv))));
    d[1] = static_cast<uint8_t>(std::min(255u, static_cast<unsigned>(g + mul255(d[1], inv))));
    d[2] = static_cast<uint8_t>(std::min(255u, static_cast<unsigned>(b + mul255(d[2], inv))));
    d[3] = static_cast<uint8_t>(std::min(255u, static_cast<unsigned>(a + mul255(d[3], inv))));
}

// Walks the canvas pixels whose centres map inside [0, w) x [0, h) of the shape's own space,
// row by row, solving each row's span instead of testing every pixel.
template <class Shade>
void Canvas::raster(float w, float h, const AffineTransform& toCanvas, Shade&& shade) {
    if (w <= 0 || h <= 0 || width_ <= 0 || height_ <= 0) return;
    const float det = toCanvas.a * toCanvas.d - toCanvas.b * toCanvas.c;
    if (std::fabs(det) < 1e-12f) return;
    const AffineTransform inv = toCanvas.inverse();
    const Vec2 corners[4] = {toCanvas.apply({0, 0}), toCanvas.apply({w, 0}), toCanvas.apply({0, h}),
                             toCanvas.apply({w, h})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    PixelRect box{static_cast<int>(std::floor(minX)), static_cast<int>(std::floor(minY)),
                  static_cast<int>(std::ceil(maxX)) + 1, static_cast<int>(std::ceil(maxY)) + 1};
    box = box.intersect(clip());
    if (box.empty()) return;
    const std::vector<uint8_t>* mask = masks_.empty() ? nullptr : &masks_.back();
    const double du = inv.a, dv = inv.b;
    for (int y = box.y0; y < box.y1; ++y) {
        const double py = y + 0.5;
        const double px0 = box.x0 + 0.5;
        const double u0 = inv.a * px0 + inv.c * py + inv.tx;
        const double v0 = inv.b * px0 + inv.d * py + inv.ty;
        // The x offsets from box.x0 where 0 <= u < w and 0 <= v < h.
        double lo = 0, hi = box.x1 - box.x0;
        auto limit = [&](double start, double step, double size) {
            if (step == 0) {
                if (start < 0 || start >= size) hi = -1;
                return;
            }
            double a = (0 - start) / step, b = (size - start) / step;
            if (a > b) std::swap(a, b);
            lo = std::max(lo, a);
            hi = std::min(hi, b);
        };
        limit(u0, du, w);
        limit(v0, dv, h);
        if (hi <= lo) continue;
        const int first = box.x0 + static_cast<int>(std::ceil(lo - 1e-9));
        const int last = box.x0 + static_cast<int>(std::ceil(hi - 1e-9));  // exclusive
        for (int x = std::max(first, box.x0); x < std::min(last, box.x1); ++x) {
            const int index = y * width_ + x;
            if (mask && !(*mask)[static_cast<size_t>(index)]) continue;
            const double t = x - box.x0;
            const float u = static_cast<float>(u0 + du * t), v = static_cast<float>(v0 + dv * t);
            shade(index, std::clamp(u, 0.0f, w), std::clamp(v, 0.0f, h));
        }
    }
}

void Canvas::drawImage(const Pixels& image, const PixelRect& source, const AffineTransform& toCanvas,
                       const Color4B& colour, const std::function<bool(float, float)>* keep) {
    const PixelRect src = source.intersect({0, 0, image.width, image.height});
    if (src.empty() || colour.a == 0) return;
    const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
    // The colour as factors on premultiplied texels.
    const unsigned fr = mul255(colour.r, colour.a), fg = mul255(colour.g, colour.a), fb = mul255(colour.b, colour.a);
    const unsigned fa = colour.a;
    const bool plain = fr == 255 && fg == 255 && fb == 255 && fa == 255;
    const uint8_t* texels = image.rgba.data();
    raster(static_cast<float>(sw), static_cast<float>(sh), toCanvas, [&](int index, float u, float v) {
        if (keep && !(*keep)(u, v)) return;
        const int tx = src.x0 + std::min(sw - 1, static_cast<int>(u));
        const int ty = src.y0 + std::min(sh - 1, static_cast<int>(v));
        const uint8_t* t = texels + (static_cast<size_t>(ty) * static_cast<size_t>(image.width) + static_cast<size_t>(tx)) * 4;
        if (plain) blend(index, t[0], t[1], t[2], t[3]);
        else blend(index, mul255(t[0], fr), mul255(t[1], fg), mul255(t[2], fb), mul255(t[3], fa));
    });
}

void Canvas::fillQuad(float w, float h, const AffineTransform& toCanvas, const Color4B& c) {
    if (c.a == 0) return;
    const uint8_t r = mul255(c.r, c.a), g = mul255(c.g, c.a), b = mul255(c.b, c.a);
    if (c.a == 255 && masks_.empty() && toCanvas.b == 0 && toCanvas.c == 0) {
        // An opaque upright rectangle: whole rows are set at once (the same pixels the general
        // path covers: those whose centres lie inside).
        const float xa = toCanvas.tx, xb = toCanvas.tx + toCanvas.a * w;
        const float ya = toCanvas.ty, yb = toCanvas.ty + toCanvas.d * h;
        auto first = [](float lo) { return static_cast<int>(std::ceil(lo - 0.5f)); };
        PixelRect box{first(std::min(xa, xb)), first(std::min(ya, yb)), first(std::max(xa, xb)), first(std::max(ya, yb))};
        box = box.intersect(clip());
        if (box.empty()) return;
        const uint32_t px = packed(r, g, b, 255);
        for (int y = box.y0; y < box.y1; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(&pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_)) * 4]);
            std::fill(row + box.x0, row + box.x1, px);
        }
        return;
    }
    raster(w, h, toCanvas, [&](int index, float, float) { blend(index, r, g, b, c.a); });
}

void Canvas::fillRect(const PixelRect& rect, const Color4B& c) {
    AffineTransform at;
    at.tx = static_cast<float>(rect.x0);
    at.ty = static_cast<float>(rect.y0);
    fillQuad(static_cast<float>(rect.x1 - rect.x0), static_cast<float>(rect.y1 - rect.y0), at, c);
}

}  // namespace s2d::sdl
