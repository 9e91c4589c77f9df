#include "s2d_sdl/Canvas.h"

#include <algorithm>
#include <cmath>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace s2d::sdl {

// Pixels are read and written as words in places: the alpha byte is the word's top byte.
static_assert(std::endian::native == std::endian::little, "the canvas assumes a little-endian machine");

namespace {
// a * b / 255, rounded.
inline uint8_t mul255(unsigned a, unsigned b) {
    const unsigned t = a * b + 128;
    return static_cast<uint8_t>((t + (t >> 8)) >> 8);
}
// Every byte of the word times f / 255, rounded as mul255 rounds (two bytes a multiply).
inline uint32_t scaleWord(uint32_t px, unsigned f) {
    uint32_t rb = (px & 0x00FF00FFu) * f + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ga = ((px >> 8) & 0x00FF00FFu) * f + 0x00800080u;
    ga = (ga + ((ga >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ga;
}

// Premultiplied "over": the source plus the destination times one minus the source's alpha. A
// premultiplied source never carries a channel above its alpha, so no byte overflows.
inline uint32_t over(uint32_t src, uint32_t dst) { return src + scaleWord(dst, 255u - (src >> 24)); }

// Four bytes R, G, B, A as one word, in memory order.
inline uint32_t packed(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    const uint8_t bytes[4] = {r, g, b, a};
    uint32_t word;
    std::memcpy(&word, bytes, 4);
    return word;
}

// A premultiplied texel times the colour factors, byte by byte.
inline uint32_t tinted(uint32_t texel, unsigned fr, unsigned fg, unsigned fb, unsigned fa) {
    return packed(mul255(static_cast<uint8_t>(texel), fr), mul255(static_cast<uint8_t>(texel >> 8), fg),
                  mul255(static_cast<uint8_t>(texel >> 16), fb), mul255(static_cast<uint8_t>(texel >> 24), fa));
}

// Pixels are blended a block at a time, by vector code where the machine has it (else by
// fixed-length loops the compiler may vectorise). A transparent texel leaves its pixel as it was
// (its "over" is the identity) and an opaque one replaces it, so no texel needs a branch.
constexpr int kBlendBlock = 4;
// Canvas rows fetched ahead of a span.
constexpr int kPrefetchRows = 2;
constexpr int kPixelsPerLine = 16;  // 64-byte cache lines
// Texels gathered per step of a span that is not drawn straight from the picture's rows.
constexpr int kSpanChunk = 256;

#if defined(__SSE2__)
// Eight 16-bit lanes times eight factors / 255, each rounded as mul255 rounds.
inline __m128i mul255x8(__m128i v, __m128i f) {
    const __m128i t = _mm_add_epi16(_mm_mullo_epi16(v, f), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
// Sixteen bytes times sixteen factors / 255 (the factors as two halves of eight lanes).
inline __m128i scaleBytes(__m128i v, __m128i lowFactors, __m128i highFactors) {
    const __m128i zero = _mm_setzero_si128();
    return _mm_packus_epi16(mul255x8(_mm_unpacklo_epi8(v, zero), lowFactors),
                            mul255x8(_mm_unpackhi_epi8(v, zero), highFactors));
}
// Four pixels' "over" at once, byte for byte the same as `over`. An opaque texel's factor is 0
// and a transparent one's 255, so neither needs a branch.
inline __m128i over4(__m128i s, __m128i d) {
    __m128i inverse = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    inverse = _mm_or_si128(inverse, _mm_slli_epi32(inverse, 16));
    return _mm_add_epi8(s, scaleBytes(d, _mm_unpacklo_epi32(inverse, inverse), _mm_unpackhi_epi32(inverse, inverse)));
}
#endif

// What the colour does to a premultiplied texel, one at a time and (with SSE2) four at a time.
struct Unchanged {
    static constexpr bool kKeepsOpaque = true;
    uint32_t operator()(uint32_t texel) const { return texel; }
#if defined(__SSE2__)
    __m128i operator()(__m128i texels) const { return texels; }
#endif
};
struct Faded {
    static constexpr bool kKeepsOpaque = false;
    unsigned alpha;
    uint32_t operator()(uint32_t texel) const { return scaleWord(texel, alpha); }
#if defined(__SSE2__)
    __m128i operator()(__m128i texels) const {
        const __m128i f = _mm_set1_epi16(static_cast<short>(alpha));
        return scaleBytes(texels, f, f);
    }
#endif
};
struct Tinted {
    static constexpr bool kKeepsOpaque = false;
    unsigned r, g, b, a;
    uint32_t operator()(uint32_t texel) const { return tinted(texel, r, g, b, a); }
#if defined(__SSE2__)
    __m128i operator()(__m128i texels) const {
        const __m128i f = _mm_setr_epi16(static_cast<short>(r), static_cast<short>(g), static_cast<short>(b),
                                         static_cast<short>(a), static_cast<short>(r), static_cast<short>(g),
                                         static_cast<short>(b), static_cast<short>(a));
        return scaleBytes(texels, f, f);
    }
#endif
};

// d = colour(s) over d, for n pixels.
template <class Colour>
void overSpan(uint32_t* __restrict d, const uint32_t* __restrict s, int n, Colour colour) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i allButAlpha = _mm_set1_epi32(0x00FFFFFF), allSet = _mm_set1_epi32(-1);
    for (; i + 4 <= n; i += 4) {
        const __m128i texels = colour(_mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i)));
        auto* out = reinterpret_cast<__m128i*>(d + i);
        // Four opaque texels (most of a picture's inside) need no read of what lies under them.
        if (Colour::kKeepsOpaque &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_or_si128(texels, allButAlpha), allSet)) == 0xFFFF) {
            _mm_storeu_si128(out, texels);
            continue;
        }
        _mm_storeu_si128(out, over4(texels, _mm_loadu_si128(out)));
    }
#else
    for (; i + kBlendBlock <= n; i += kBlendBlock) {
        if constexpr (Colour::kKeepsOpaque) {
            uint32_t all = ~0u;
            for (int k = 0; k < kBlendBlock; ++k) all &= s[i + k];
            if ((all >> 24) == 0xFFu) {
                std::memcpy(d + i, s + i, sizeof(uint32_t) * kBlendBlock);
                continue;
            }
        }
        for (int k = 0; k < kBlendBlock; ++k) d[i + k] = over(colour(s[i + k]), d[i + k]);
    }
#endif
    for (; i < n; ++i) d[i] = over(colour(s[i]), d[i]);
}

// d = px over d, for n pixels.
void overFill(uint32_t* d, uint32_t px, int n) {
    int i = 0;
    for (; i + kBlendBlock <= n; i += kBlendBlock) {
        for (int k = 0; k < kBlendBlock; ++k) d[i + k] = over(px, d[i + k]);
    }
    for (; i < n; ++i) d[i] = over(px, d[i]);
}
}  // namespace

Pixels Pixels::fromStraight(const uint8_t* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0) return {};
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    return fromStraight(std::vector<uint8_t>(rgba, rgba + bytes), width, height);
}

Pixels Pixels::fromStraight(std::vector<uint8_t> rgba, int width, int height) {
    Pixels out;
    const size_t n = static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height));
    if (n == 0 || rgba.size() < n * 4) return out;
    out.width = width;
    out.height = height;
    out.rgba = std::move(rgba);
    out.rgba.resize(n * 4);
    uint8_t* p = out.rgba.data();
    for (size_t i = 0; i < n; ++i, p += 4) {
        const uint8_t a = p[3];
        p[0] = mul255(p[0], a);
        p[1] = mul255(p[1], a);
        p[2] = mul255(p[2], a);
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
    uint32_t px = packed(r, g, b, a);
    if (a != 255) {
        uint32_t under;
        std::memcpy(&under, d, 4);
        px = over(px, under);
    }
    std::memcpy(d, &px, 4);
}

// Walks the canvas pixels whose centres map inside [0, w) x [0, h) of the shape's own space,
// row by row, solving each row's span instead of testing every pixel. `row(y, first, last, u,
// v, du, dv)` gets the span [first, last) and the shape point of its first pixel's centre.
template <class Row>
void Canvas::raster(float w, float h, const AffineTransform& toCanvas, Row&& row) {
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
    const double du = inv.a, dv = inv.b;
    // The x offsets from box.x0 where 0 <= u < w and 0 <= v < h, narrowed from [lo, hi).
    auto limit = [](double start, double step, double size, double& lo, double& hi) {
        if (step == 0) {
            if (start < 0 || start >= size) hi = -1;
            return;
        }
        const double inverse = 1.0 / step;
        double a = (0 - start) * inverse, b = (size - start) * inverse;
        if (a > b) std::swap(a, b);
        lo = std::max(lo, a);
        hi = std::min(hi, b);
    };
    const double px0 = box.x0 + 0.5;
    const auto spanOf = [&](double lo, double hi, int& first, int& last) {
        first = std::max(box.x0, box.x0 + static_cast<int>(std::ceil(lo - 1e-9)));
        last = std::min(box.x1, box.x0 + static_cast<int>(std::ceil(hi - 1e-9)));
        return hi > lo && first < last;
    };
    if (inv.b == 0 && inv.c == 0) {
        // Unturned: u does not change from row to row, so every row has the same span.
        const double u0 = inv.a * px0 + inv.tx;
        double lo = 0, hi = box.x1 - box.x0;
        limit(u0, du, w, lo, hi);
        int first = 0, last = 0;
        if (!spanOf(lo, hi, first, last)) return;
        const float u = static_cast<float>(u0 + du * (first - box.x0));
        for (int y = box.y0; y < box.y1; ++y) {
            const double v0 = inv.d * (y + 0.5) + inv.ty;
            if (v0 < 0 || v0 >= h) continue;
            row(y, first, last, u, static_cast<float>(v0), static_cast<float>(du), 0.0f);
        }
        return;
    }
    for (int y = box.y0; y < box.y1; ++y) {
        const double py = y + 0.5;
        const double u0 = inv.a * px0 + inv.c * py + inv.tx;
        const double v0 = inv.b * px0 + inv.d * py + inv.ty;
        double lo = 0, hi = box.x1 - box.x0;
        limit(u0, du, w, lo, hi);
        limit(v0, dv, h, lo, hi);
        int first = 0, last = 0;
        if (!spanOf(lo, hi, first, last)) continue;
        const double t = first - box.x0;
        row(y, first, last, static_cast<float>(u0 + du * t), static_cast<float>(v0 + dv * t), static_cast<float>(du),
            static_cast<float>(dv));
    }
}

void Canvas::drawImage(const Pixels& image, const PixelRect& source, const AffineTransform& toCanvas,
                       const Color4B& colour, const std::function<bool(float, float)>* keep) {
    const PixelRect src = source.intersect({0, 0, image.width, image.height});
    if (src.empty() || colour.a == 0) return;
    // The colour as factors on premultiplied texels.
    const unsigned fr = mul255(colour.r, colour.a), fg = mul255(colour.g, colour.a), fb = mul255(colour.b, colour.a);
    const unsigned fa = colour.a;
    if (fr == 255 && fg == 255 && fb == 255 && fa == 255) {
        drawTexels(image, src, toCanvas, keep, Unchanged{});
    } else if (colour.r == 255 && colour.g == 255 && colour.b == 255) {
        // Only faded, not tinted: one factor for all four bytes.
        drawTexels(image, src, toCanvas, keep, Faded{fa});
    } else {
        drawTexels(image, src, toCanvas, keep, Tinted{fr, fg, fb, fa});
    }
}

template <class Colour>
void Canvas::drawTexels(const Pixels& image, const PixelRect& src, const AffineTransform& toCanvas,
                        const std::function<bool(float, float)>* keep, Colour colour) {
    const int sw = src.x1 - src.x0, sh = src.y1 - src.y0;
    const auto* texels = reinterpret_cast<const uint32_t*>(image.rgba.data());
    const size_t stride = static_cast<size_t>(image.width);
    const uint8_t* mask = masks_.empty() ? nullptr : masks_.back().data();
    auto* canvas = reinterpret_cast<uint32_t*>(pixels_.data());
    const float maxU = static_cast<float>(sw) - 0.001f, maxV = static_cast<float>(sh) - 0.001f;
    const auto column = [sw](float u) { return static_cast<size_t>(std::min(sw - 1, std::max(0, static_cast<int>(u)))); };
    const auto texelAt = [&](float cu, float cv) {
        return texels[static_cast<size_t>(src.y0 + static_cast<int>(cv)) * stride + static_cast<size_t>(src.x0 + static_cast<int>(cu))];
    };
    raster(static_cast<float>(sw), static_cast<float>(sh), toCanvas,
           [&](int y, int first, int last, float u, float v, float du, float dv) {
               const size_t rowStart = static_cast<size_t>(y) * static_cast<size_t>(width_);
               // Upright (the usual case): one texel row for the whole span.
               const bool upright = dv == 0.0f && !keep;
               const uint32_t* texRow =
                   texels + static_cast<size_t>(src.y0 + static_cast<int>(std::clamp(v, 0.0f, maxV))) * stride + src.x0;
               // One texel a pixel (an unscaled picture): the span's texels lie side by side.
               const bool unit = upright && !mask && du == 1.0f && static_cast<int>(u) + (last - first) <= sw;
               // Sprites land anywhere on a canvas larger than the core's cache: the rows below
               // are fetched while this one blends (a turned picture's spans there are near
               // this one's).
               if (y + kPrefetchRows < height_) {
                   const uint32_t* ahead = canvas + rowStart + static_cast<size_t>(kPrefetchRows * width_);
                   for (int x = first; x < last; x += kPixelsPerLine) __builtin_prefetch(ahead + x, 1);
                   __builtin_prefetch(ahead + last - 1, 1);
               }
               if (unit) {
                   overSpan(canvas + rowStart + static_cast<size_t>(first), texRow + std::max(0, static_cast<int>(u)),
                            last - first, colour);
                   return;
               }
               // Else the span's texels are gathered first (u and v step as they would pixel by
               // pixel), those the keep test or the mask drop made transparent, then blended.
               uint32_t chunk[kSpanChunk];
               for (int x = first; x < last; x += kSpanChunk) {
                   const int n = std::min(kSpanChunk, last - x);
                   if (upright) {
                       for (int i = 0; i < n; ++i, u += du) chunk[i] = texRow[column(u)];
                   } else if (!keep) {
                       for (int i = 0; i < n; ++i, u += du, v += dv)
                           chunk[i] = texelAt(std::clamp(u, 0.0f, maxU), std::clamp(v, 0.0f, maxV));
                   } else {
                       for (int i = 0; i < n; ++i, u += du, v += dv) {
                           const float cu = std::clamp(u, 0.0f, maxU), cv = std::clamp(v, 0.0f, maxV);
                           chunk[i] = (*keep)(cu, cv) ? texelAt(cu, cv) : 0;
                       }
                   }
                   if (mask) {
                       const uint8_t* rowMask = mask + rowStart + static_cast<size_t>(x);
                       for (int i = 0; i < n; ++i) chunk[i] = rowMask[i] ? chunk[i] : 0;
                   }
                   overSpan(canvas + rowStart + static_cast<size_t>(x), chunk, n, colour);
               }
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
    const std::vector<uint8_t>* mask = masks_.empty() ? nullptr : &masks_.back();
    const uint32_t px = packed(r, g, b, c.a);
    raster(w, h, toCanvas, [&](int y, int first, int last, float, float, float, float) {
        const int rowStart = y * width_;
        if (!mask) {
            overFill(reinterpret_cast<uint32_t*>(pixels_.data()) + rowStart + first, px, last - first);
            return;
        }
        for (int x = first; x < last; ++x) {
            if (!(*mask)[static_cast<size_t>(rowStart + x)]) continue;
            blend(rowStart + x, r, g, b, c.a);
        }
    });
}

void Canvas::fillRect(const PixelRect& rect, const Color4B& c) {
    AffineTransform at;
    at.tx = static_cast<float>(rect.x0);
    at.ty = static_cast<float>(rect.y0);
    fillQuad(static_cast<float>(rect.x1 - rect.x0), static_cast<float>(rect.y1 - rect.y0), at, c);
}

}  // namespace s2d::sdl
