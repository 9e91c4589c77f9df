#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "s2d/Types.h"

namespace s2d::sdl {

// 8-bit RGBA with premultiplied alpha, rows top first.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // From straight-alpha RGBA (as decoded pictures are).
    static Pixels fromStraight(const uint8_t* rgba, int width, int height);
    // The same, premultiplied in place.
    static Pixels fromStraight(std::vector<uint8_t> rgba, int width, int height);
};

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    PixelRect intersect(const PixelRect& o) const;
};

// The software raster everything is drawn into: premultiplied alpha ("source over" with
// one / one minus source alpha), nearest texel, a stack of clip rectangles and of masks.
// Coordinates are pixels with y down; a pixel is covered when its centre is inside a shape.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);
    void resize(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    void clear(const Color4B& colour);

    void pushClip(const PixelRect& rect);
    void popClip();
    PixelRect clip() const { return clip_.empty() ? PixelRect{0, 0, width_, height_} : clip_.back(); }
    // One byte a pixel of the canvas's size: drawing keeps to the pixels where it is non-zero
    // (zero when inverted). Nested masks combine.
    void pushMask(const std::vector<uint8_t>& mask, bool inverted);
    void popMask();

    // Draws `source` of `image` through `toCanvas`, which maps the source's own coordinates
    // (0..w, 0..h, y down) to canvas pixels; `colour` multiplies every texel (straight alpha).
    // `keep`, when given, is asked for each source point before it is drawn.
    void drawImage(const Pixels& image, const PixelRect& source, const AffineTransform& toCanvas,
                   const Color4B& colour, const std::function<bool(float u, float v)>* keep = nullptr);
    // A w x h rectangle of one colour (straight alpha) through `toCanvas`.
    void fillQuad(float w, float h, const AffineTransform& toCanvas, const Color4B& colour);
    void fillRect(const PixelRect& rect, const Color4B& colour);

private:
    template <class Row>
    void raster(float w, float h, const AffineTransform& toCanvas, Row&& row);
    // drawImage for one kind of colour (none, a fade, a tint).
    template <class Colour>
    void drawTexels(const Pixels& image, const PixelRect& src, const AffineTransform& toCanvas,
                    const std::function<bool(float u, float v)>* keep, Colour colour);
    void blend(int index, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    std::vector<PixelRect> clip_;
    std::vector<std::vector<uint8_t>> masks_;  // combined, non-inverted
};

}  // namespace s2d::sdl
