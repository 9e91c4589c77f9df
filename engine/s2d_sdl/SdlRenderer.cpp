/*
 * Draws a scene's node tree into a software canvas. render() sets up the canvas and the
 * world-to-canvas transform, drawSubtree() walks the nodes with a TreePainter, and that painter
 * sets clips and masks around subtrees and hands each node to drawNode(), which picks the drawing
 * method by class. These methods all draw into `target_`, so the same code serves the screen,
 * stencils and render textures. Texture pixels come from a cache of premultiplied copies that is
 * swept between frames. Pictures that are missing become coloured boxes with their name.
 */
#include "s2d_sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>

#include "s2d/ClippingNode.h"
#include "s2d/Director.h"
#include "s2d/FileUtils.h"
#include "s2d/FontMetrics.h"
#include "s2d/Image.h"
#include "s2d/Label.h"
#include "s2d/Layer.h"
#include "s2d/ParticleSystem.h"
#include "s2d/ProgressTimer.h"
#include "s2d/RenderTexture.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "s2d/SkeletonNode.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"

namespace s2d::sdl {

namespace {
constexpr uint64_t kTextureSweepFrames = 300;
constexpr int kMaxParticlePoints = 64;
constexpr float kPi = 3.14159265358979f;
constexpr float kMarkerSide = 32.0f;
constexpr uint8_t kMarkerAlpha = 96;

// Multiplies two channels as fractions of 255 with rounding. 255 leaves the other value as it is,
// (255 * 200 + 127) / 255 = 200, so white at full opacity changes nothing.
inline uint8_t mul(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }

Color4B modulate(const Color4B& a, const Color4B& b) {
    return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

Color4B nodeColour(const Node* node) { return Color4B(node->getDisplayedColor(), node->getDisplayedOpacity()); }

// Content point (x, y) of a w x h image at `origin` (its top-left in content space, y up).
AffineTransform imageToContent(float originX, float topY, float scaleX = 1, float scaleY = 1) {
    // Maps image point (x, y) to (originX + x * scaleX, topY - y * scaleY). For a layer 50 high
    // with topY = 50, image row 0 lies at content y 50 and the bottom edge at 0.
    AffineTransform t;
    t.a = scaleX;
    t.d = -scaleY;
    t.tx = originX;
    t.ty = topY;
    return t;
}

// Only transforms without rotation or skew pass. A quarter turn fails as well, although its
// outline would still be upright, and takes the slower mask path.
bool axisAligned(const AffineTransform& t) { return std::fabs(t.b) < 1e-6f && std::fabs(t.c) < 1e-6f; }

PixelRect boundsOf(const AffineTransform& toCanvas, float w, float h) {
    const Rect r = toCanvas.applyToRect(Rect(0, 0, w, h));
    return {static_cast<int>(std::lround(r.getMinX())), static_cast<int>(std::lround(r.getMinY())),
            static_cast<int>(std::lround(r.getMaxX())), static_cast<int>(std::lround(r.getMaxY()))};
}

std::string baseName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Forwards the walk to the renderer and does the clipping around subtrees.
class TreePainter : public DrawVisitor {
public:
    TreePainter(SdlRenderer& renderer, Canvas& canvas) : renderer_(renderer), canvas_(canvas) {}

    bool begin(Node* node, const AffineTransform& toCanvas) override {
        Pushed pushed;
        if (auto* clip = dynamic_cast<ClippingNode*>(node)) {
            pushed = beginClipping(clip, toCanvas);
            // Nothing has been pushed on stack_ at this point, so a node refused here must not get
            // a matching end().
            if (pushed.nothing) return false;
        } else if (auto* scroll = dynamic_cast<ScrollView*>(node)) {
            canvas_.pushClip(boundsOf(toCanvas, scroll->getViewSize().width, scroll->getViewSize().height));
            pushed.clip = true;
        }
        // Nodes that set no clip push an empty record too, so that end() can always take the top
        // one as its own.
        stack_.push_back(pushed);
        return true;
    }

    void draw(Node* node, const AffineTransform& toCanvas) override { renderer_.drawNode(node, toCanvas); }

    void end(Node*) override {
        const Pushed pushed = stack_.back();
        stack_.pop_back();
        if (pushed.clip) canvas_.popClip();
        if (pushed.mask) canvas_.popMask();
    }

private:
    struct Pushed {
        bool clip = false;
        bool mask = false;
        bool nothing = false;
    };

    // Sets up the clip for one ClippingNode and reports what end() has to undo. Cheap rectangles
    // go to the clip stack, everything else becomes a mask the size of the canvas. Without a
    // stencil the children are drawn unclipped.
    Pushed beginClipping(ClippingNode* clip, const AffineTransform& toCanvas) {
        Pushed pushed;
        Node* stencil = clip->getStencil();
        if (!stencil) return pushed;
        const AffineTransform stencilToCanvas = toCanvas.concat(stencil->getNodeToParentTransform());
        const Size size = stencil->getContentSize();
        // A colour layer fills its rectangle, and at a threshold of 1 or more a sprite's alpha is
        // not looked at, so both can be treated as rectangles. Children, inversion or rotation
        // would break that, hence the further tests below.
        const bool plainShape = dynamic_cast<LayerColor*>(stencil) ||
                                (dynamic_cast<Sprite*>(stencil) && clip->getAlphaThreshold() >= 1.0f);
        if (!clip->isInverted() && plainShape && stencil->getChildrenCount() == 0 && axisAligned(stencilToCanvas)) {
            // A rectangle: a clip rectangle does it.
            if (!stencil->isVisible()) {
                // An invisible stencil lets nothing through, so begin() skips the whole subtree.
                pushed.nothing = true;
                return pushed;
            }
            canvas_.pushClip(boundsOf(stencilToCanvas, size.width, size.height));
            pushed.clip = true;
            return pushed;
        }
        // Any other shape: the stencil drawn off-screen gives the mask.
        Canvas off(canvas_.width(), canvas_.height());
        // The stencil is a child of the clipping node in coordinates, so that node's own transform
        // is passed as the parent's. This call runs in the middle of another walk and relies on
        // drawSubtree() restoring `target_`.
        renderer_.drawSubtree(stencil, off, toCanvas);
        const float threshold = clip->getAlphaThreshold();
        // A pixel passes when its alpha is above the limit. A threshold of 0.5 gives lround(127.5)
        // = 128, so alpha 129 and up pass; at 1 or more the limit is 0 and any trace of alpha is
        // enough.
        const int limit = threshold >= 1.0f ? 0 : static_cast<int>(std::lround(std::max(0.0f, threshold) * 255));
        std::vector<uint8_t> mask(static_cast<size_t>(off.width()) * static_cast<size_t>(off.height()));
        for (size_t i = 0; i < mask.size(); ++i) mask[i] = off.pixels()[i * 4 + 3] > limit ? 1 : 0;
        canvas_.pushMask(mask, clip->isInverted());
        pushed.mask = true;
        return pushed;
    }

    SdlRenderer& renderer_;
    Canvas& canvas_;
    // One record for each node begun and not yet ended, innermost last.
    std::vector<Pushed> stack_;
};

SdlRenderer::SdlRenderer() = default;
SdlRenderer::~SdlRenderer() = default;

// Derives the colour from an FNV-1a hash of the name's bytes, so a name has the same colour in
// every run and needs no table.
Color3B SdlRenderer::placeholderColour(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // A mid-bright, mid-saturated hue, so the name stays readable on it.
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    // Different bits of the hash choose the saturation, 0.45 to 0.64. With the brightness fixed at
    // 0.80, every channel ends up between 73 and 204.
    const float s = 0.45f + static_cast<float>((h >> 9) % 20u) / 100.0f, v = 0.80f;
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    // The usual HSV conversion by sixths of the colour circle. A hue of 90 degrees is 1.5 here, so
    // case 1 applies with x at half of c; at saturation 0.45 that gives (158, 204, 112).
    switch (static_cast<int>(hue)) {
        case 0: r = c, g = x; break;
        case 1: r = x, g = c; break;
        case 2: g = c, b = x; break;
        case 3: g = x, b = c; break;
        case 4: r = x, b = c; break;
        default: r = c, b = x; break;
    }
    auto byte = [&](float f) { return static_cast<uint8_t>(std::lround((f + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

void SdlRenderer::render(Scene* scene) {
    // Without a reason to draw, the canvas keeps the last picture and the frame is not counted.
    if (!drawEveryFrame_ && !drawNext_ && !Director::getInstance()->isWaitingForDraw()) return;
    // Cleared before the drawing, so a request raised while the scene is drawn still holds for the
    // next call.
    drawNext_ = false;
    const Size win = Director::getInstance()->getWinSize();
    // The canvas is at least 1 x 1, even when the window size is still zero.
    const int w = std::max(1, static_cast<int>(std::lround(win.width)));
    const int h = std::max(1, static_cast<int>(std::lround(win.height)));
    if (canvas_.width() != w || canvas_.height() != h) canvas_.resize(w, h);
    canvas_.clear(Color4B::BLACK);
    // The world has y up; the canvas has y down.
    drawTree(scene, canvas_, AffineTransform{1, 0, 0, -1, 0, static_cast<float>(h)});
    // Counts drawn frames, not calls. readPixels() uses it to tell whether there is a picture yet,
    // and the sweep runs here because no pixel pointers are in use once the tree is drawn.
    ++frames_;
    if (frames_ % kTextureSweepFrames == 0) dropUnusedTextures();
}

// Draws a node where it stands in the world, even when it is not the top of its tree: the parent's
// world transform is put in front, and the node's own is left to the walk. Clips set by its
// ancestors do not apply.
void SdlRenderer::drawTree(Node* root, Canvas& canvas, const AffineTransform& worldToCanvas) {
    if (!root) return;
    AffineTransform parentToCanvas = worldToCanvas;
    if (Node* parent = root->getParent()) parentToCanvas = worldToCanvas.concat(parent->getNodeToWorldTransform());
    drawSubtree(root, canvas, parentToCanvas);
}

void SdlRenderer::drawSubtree(Node* root, Canvas& canvas, const AffineTransform& parentToCanvas) {
    if (!root) return;
    // Stencils are drawn while an outer walk is still going on, so the previous target is put back
    // afterwards; otherwise the rest of the scene would go to the stencil's canvas.
    Canvas* previous = target_;
    target_ = &canvas;
    TreePainter painter(*this, canvas);
    visitInDrawOrder(root, painter, parentToCanvas);
    target_ = previous;
}

std::vector<uint8_t> SdlRenderer::straightPixels() const {
    std::vector<uint8_t> out = canvas_.pixels();
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned a = out[i + 3];
        if (a == 0 || a == 255) continue;
        // Divides the alpha out again with rounding: a stored 64 at alpha 128 becomes (64 * 255 +
        // 64) / 128 = 128. The cap at 255 covers channels that rounding left slightly above their
        // alpha. Alpha 0 is skipped above, which also avoids dividing by zero.
        for (int k = 0; k < 3; ++k) out[i + k] = static_cast<uint8_t>(std::min(255u, (out[i + k] * 255u + a / 2) / a));
    }
    return out;
}

bool SdlRenderer::readPixels(Image& out) {
    if (canvas_.width() <= 0 || frames_ == 0) return false;
    const std::vector<uint8_t> pixels = straightPixels();
    return out.initWithRawData(pixels.data(), pixels.size(), canvas_.width(), canvas_.height());
}

// Draws the nodes visited for a render target into a canvas of the texture's size, then turns the
// result into the row order and alpha form the texture holds and replaces its pixels.
void SdlRenderer::renderTextureEnded(RenderTexture* target) {
    Texture2D* texture = target ? target->getTexture() : nullptr;
    if (!texture || texture->getPixelsWide() <= 0 || texture->getPixelsHigh() <= 0) return;
    const int w = texture->getPixelsWide(), h = texture->getPixelsHigh();
    Canvas off(w, h);
    const auto& visited = target->getVisitedNodes();
    for (const auto& node : visited) {
        // Only the roots of what was visited: their subtrees are drawn with them.
        const bool childOfVisited = node->getParent() && target->wasVisited(node->getParent());
        if (!childOfVisited) drawTree(node.get(), off, AffineTransform{1, 0, 0, -1, 0, static_cast<float>(h)});
    }
    // A render target's texture is stored bottom row first (its sprite is shown flipped).
    std::vector<uint8_t> rows(off.pixels().size());
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y) {
        // With h = 4, output row 0 is taken from canvas row 3 and output row 3 from canvas row 0.
        const auto* from = off.pixels().data() + static_cast<size_t>(h - 1 - y) * stride;
        std::copy(from, from + stride, rows.begin() + static_cast<long>(static_cast<size_t>(y) * stride));
    }
    // pixelsOf() premultiplies whatever it takes from a texture, so the pixels go back as straight
    // alpha; left premultiplied, they would be darkened twice.
    for (size_t i = 0; i + 3 < rows.size(); i += 4) {
        const unsigned a = rows[i + 3];
        if (a == 0 || a == 255) continue;
        for (int k = 0; k < 3; ++k) rows[i + k] = static_cast<uint8_t>(std::min(255u, (rows[i + k] * 255u + a / 2) / a));
    }
    texture->updatePixels(rows.data(), rows.size());
}

// Returns the premultiplied copy of a texture's pixels, made at first use and again when the
// texture's version changes. Null means there is nothing to draw, and callers then show a
// placeholder or skip the node.
const Pixels* SdlRenderer::pixelsOf(Texture2D* texture) {
    if (!texture) return nullptr;
    const auto known = textures_.find(texture);
    // The cache is asked before hasPixels(), because the pixels are taken out of the texture when
    // the copy is made and a cached texture need not hold its own any more.
    if (known != textures_.end() && known->second.texture && known->second.version == texture->getPixelsVersion())
        return known->second.pixels.empty() ? nullptr : &known->second.pixels;
    if (!texture->hasPixels()) return nullptr;
    TextureEntry& entry = textures_[texture];
    // The map is keyed by address. Holding a reference keeps the texture alive, so its address
    // cannot pass to another texture while the entry exists.
    entry.texture.reset(texture);
    entry.version = texture->getPixelsVersion();
    const size_t needed = static_cast<size_t>(texture->getPixelsWide()) * static_cast<size_t>(texture->getPixelsHigh()) * 4;
    // The premultiplied copy is all the drawing needs: a decoded atlas is held once, not twice.
    std::vector<uint8_t> straight = texture->takePixels();
    // A buffer of the wrong size is stored as empty Pixels, so the texture counts as having no
    // picture until its version changes.
    entry.pixels = straight.size() == needed
                       ? Pixels::fromStraight(std::move(straight), texture->getPixelsWide(), texture->getPixelsHigh())
                       : Pixels{};
    return entry.pixels.empty() ? nullptr : &entry.pixels;
}

// A count of 1 means the cache holds the last reference. erase() returns the next entry, so the
// iterator moves on only in the other branch.
void SdlRenderer::dropUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture && it->second.texture->getReferenceCount() == 1) it = textures_.erase(it);
        else ++it;
    }
}

// The first class that matches decides, so a class derived from another one in this chain has to
// be tested before it. Nodes of other classes draw nothing themselves.
void SdlRenderer::drawNode(Node* node, const AffineTransform& toCanvas) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        drawSprite(sprite, toCanvas);
    } else if (auto* label = dynamic_cast<Label*>(node)) {
        drawLabel(label, toCanvas);
    } else if (auto* layer = dynamic_cast<LayerColor*>(node)) {
        const Size size = layer->getContentSize();
        target_->fillQuad(size.width, size.height, toCanvas.concat(imageToContent(0, size.height)), nodeColour(layer));
    } else if (dynamic_cast<Scale9Sprite*>(node)) {
        drawScale9(node, toCanvas);
    } else if (dynamic_cast<ProgressTimer*>(node)) {
        drawProgress(node, toCanvas);
    } else if (dynamic_cast<ParticleSystem*>(node)) {
        drawParticles(node, toCanvas);
    } else if (auto* skeleton = dynamic_cast<SkeletonNode*>(node)) {
        // No skeleton runtime draws here: a faint marker with the animation's file name shows
        // where one plays.
        const Size size = skeleton->getContentSize().width > 0 ? skeleton->getContentSize() : Size(kMarkerSide, kMarkerSide);
        // Without a content size the 32 x 32 marker is centred on the node's origin, from -16 to
        // 16 on both axes.
        const Vec2 origin = skeleton->getContentSize().width > 0 ? Vec2::ZERO : Vec2(-kMarkerSide / 2, -kMarkerSide / 2);
        Color4B colour = nodeColour(skeleton);
        colour.a = mul(colour.a, kMarkerAlpha);
        drawPlaceholder(baseName(skeleton->getJsonFile()), size,
                        toCanvas.concat(AffineTransform{1, 0, 0, 1, origin.x, origin.y}), colour);
    }
}

// Tries the cases in order: a placeholder frame, no texture, a texture without pixels, and last
// the real picture. Content size, rectangle and offset are all in content space with y up.
void SdlRenderer::drawSprite(Sprite* sprite, const AffineTransform& toCanvas) {
    const Color4B colour = nodeColour(sprite);
    if (colour.a == 0) return;
    const Size content = sprite->getContentSize();
    const Rect rect = sprite->getTextureRect();
    SpriteFrame* frame = sprite->getSetSpriteFrame();
    Texture2D* texture = sprite->getTexture();
    if (frame && frame->isPlaceholder()) {
        drawPlaceholder(frame->getName(), content, toCanvas, colour);
        return;
    }
    if (!texture) {
        // A sprite without a picture but with a rectangle is a plain white rectangle.
        if (rect.size.width > 0 && rect.size.height > 0)
            target_->fillQuad(rect.size.width, rect.size.height, toCanvas.concat(imageToContent(0, rect.size.height)), colour);
        return;
    }
    if (!pixelsOf(texture)) {
        // A picture the files did not have (or one recorded without pixels): shown by name.
        if (!texture->getPath().empty()) drawPlaceholder(baseName(texture->getPath()), content, toCanvas, colour);
        return;
    }
    // The rectangle is centred in the content and then moved by the frame's offset. Content 100 x
    // 80 with a 60 x 40 rectangle and offset (5, -10) puts the quad at x = 20 + 5 = 25 and y = 20
    // - 10 = 10.
    const Vec2 offset = frame ? frame->getOffset() : Vec2::ZERO;
    const Rect quad((content.width - rect.size.width) / 2 + offset.x, (content.height - rect.size.height) / 2 + offset.y,
                    rect.size.width, rect.size.height);
    drawFrame(texture, rect, sprite->isTextureRectRotated(), quad, sprite->isFlippedX(), sprite->isFlippedY(), toCanvas,
              colour);
}

// Draws one texture rectangle into `quad` by chaining three steps: stored texels to the upright
// picture, picture to content, content to canvas. `textureRect` has the upright size even for a
// rotated frame.
void SdlRenderer::drawFrame(Texture2D* texture, const Rect& textureRect, bool rotated, const Rect& quad, bool flipX,
                            bool flipY, const AffineTransform& toCanvas, const Color4B& colour,
                            const std::function<bool(float, float)>* keep) {
    const Pixels* pixels = pixelsOf(texture);
    if (!pixels || textureRect.size.width <= 0 || textureRect.size.height <= 0) return;
    const float w = textureRect.size.width, h = textureRect.size.height;
    // The picture's own pixels (x right, y down from its top-left) to content space.
    const float sx = quad.size.width / w, sy = quad.size.height / h;
    AffineTransform pictureToContent;
    // A flip negates the scale and starts from the opposite edge, so the quad stays in place. For
    // a quad from x = 10 to 30 and a picture 20 wide, the flipped picture's x = 0 lands on 30 and
    // x = 20 on 10.
    pictureToContent.a = flipX ? -sx : sx;
    pictureToContent.tx = flipX ? quad.getMaxX() : quad.getMinX();
    pictureToContent.d = flipY ? sy : -sy;
    pictureToContent.ty = flipY ? quad.getMinY() : quad.getMaxY();
    AffineTransform sourceToPicture;
    PixelRect source;
    const int x0 = static_cast<int>(std::lround(textureRect.origin.x)), y0 = static_cast<int>(std::lround(textureRect.origin.y));
    // For a 30 x 10 picture stored 10 wide and 30 high, the transform below sends texel point (u,
    // v) to picture point (v, 10 - u): the stored top-right corner (10, 0) becomes the picture's
    // top-left (0, 0).
    if (rotated) {
        // Stored turned a quarter clockwise: h wide and w high in the texture.
        sourceToPicture = AffineTransform{0, -1, 1, 0, 0, h};
        source = {x0, y0, x0 + static_cast<int>(std::lround(h)), y0 + static_cast<int>(std::lround(w))};
    } else {
        source = {x0, y0, x0 + static_cast<int>(std::lround(w)), y0 + static_cast<int>(std::lround(h))};
    }
    const AffineTransform sourceToContent = pictureToContent.concat(sourceToPicture);
    if (!keep) {
        target_->drawImage(*pixels, source, toCanvas.concat(sourceToContent), colour);
        return;
    }
    // The test is asked in content space.
    const std::function<bool(float, float)> inContent = [&](float u, float v) {
        const Vec2 p = sourceToContent.apply({u, v});
        return (*keep)(p.x, p.y);
    };
    target_->drawImage(*pixels, source, toCanvas.concat(sourceToContent), colour, &inContent);
}

// Paints a darker box, a lighter one inside it and the name on top. Every colour is multiplied by
// the caller's, so placeholders fade and tint like the node they replace.
void SdlRenderer::drawPlaceholder(const std::string& name, const Size& size, const AffineTransform& toCanvas,
                                  const Color4B& colour) {
    if (size.width <= 0 || size.height <= 0) return;
    const Color3B base = placeholderColour(name);
    const Color4B fill = modulate(Color4B(base, 255), colour);
    const Color4B edge = modulate(Color4B(static_cast<uint8_t>(base.r / 2), static_cast<uint8_t>(base.g / 2),
                                          static_cast<uint8_t>(base.b / 2), 255),
                                  colour);
    const AffineTransform box = toCanvas.concat(imageToContent(0, size.height));
    target_->fillQuad(size.width, size.height, box, edge);
    // The border is at most a quarter of a side, so the inner box keeps at least half of each
    // side: a box 2 wide gets a border of 0.5 and an inner width of 1.
    const float border = std::min({1.0f, size.width / 4, size.height / 4});
    target_->fillQuad(size.width - 2 * border, size.height - 2 * border,
                      toCanvas.concat(imageToContent(border, size.height - border)), fill);
    // The name, shrunk to fit the box.
    const int pixelSize = static_cast<int>(std::clamp(size.height * 0.4f, 6.0f, 14.0f));
    // The weights add up to 1000, so the limit stands for a brightness of 128. (158, 204, 112)
    // gives 179758 and takes black ink.
    const bool dark = base.r * 299 + base.g * 587 + base.b * 114 > 128000;
    const Color4B ink = modulate(dark ? Color4B(0, 0, 0, 255) : Color4B(255, 255, 255, 255), colour);
    const std::u32string text = decodeUtf8(name);
    // This has to measure exactly as drawTextLine() does, including the 0.3 of the size for a
    // missing glyph, or the shrunk name would not fit.
    float width = 0;
    for (char32_t c : text) {
        const Glyph* g = glyphs_.systemGlyph(c, pixelSize);
        width += g ? static_cast<float>(g->pixels.width) : pixelSize * 0.3f;
    }
    const float room = std::max(1.0f, size.width - 4 * border);
    const float scale = width > room ? room / width : 1.0f;
    // Scales about the middle of the box. With a width of 100 and a scale of 0.5 the shift is 25,
    // so the centre stays put: 50 * 0.5 + 25 = 50. Names that already fit are not enlarged.
    AffineTransform shrink{scale, 0, 0, scale, size.width / 2 * (1 - scale), size.height / 2 * (1 - scale)};
    drawTextLine(text, pixelSize, Vec2(size.width / 2, size.height / 2), toCanvas.concat(shrink), ink);
}

// Measures the line first and then draws it from the left, so that it is centred on `centre`.
// Glyphs are looked up again in the second loop instead of being kept, because a lookup may empty
// the glyph cache.
void SdlRenderer::drawTextLine(const std::u32string& text, int pixelSize, const Vec2& centre,
                               const AffineTransform& toCanvas, const Color4B& colour) {
    float width = 0;
    for (char32_t c : text) {
        const Glyph* g = glyphs_.systemGlyph(c, pixelSize);
        width += g ? static_cast<float>(g->pixels.width) : pixelSize * 0.3f;
    }
    float pen = centre.x - width / 2;
    for (char32_t c : text) {
        const Glyph* g = glyphs_.systemGlyph(c, pixelSize);
        const float advance = g ? static_cast<float>(g->pixels.width) : pixelSize * 0.3f;
        if (g) drawGlyph(g->pixels, Vec2(pen + advance / 2, centre.y), toCanvas, colour);
        pen += advance;
    }
}

// Places the picture's middle at `centre`, at one content unit a pixel. Glyph pictures are white,
// so `colour` becomes their colour.
void SdlRenderer::drawGlyph(const Pixels& pixels, const Vec2& centre, const AffineTransform& toCanvas,
                            const Color4B& colour) {
    const float w = static_cast<float>(pixels.width), h = static_cast<float>(pixels.height);
    target_->drawImage(pixels, {0, 0, pixels.width, pixels.height},
                       toCanvas.concat(imageToContent(centre.x - w / 2, centre.y + h / 2)), colour);
}

// Draws each letter at the position the label gives for it, from a bitmap font page or from system
// glyphs. A bitmap font that cannot be found or read leaves `bitmap` null, and the label falls
// back to the system font.
void SdlRenderer::drawLabel(Label* label, const AffineTransform& toCanvas) {
    const Color4B colour = modulate(label->getTextColor(), nodeColour(label));
    if (colour.a == 0) return;
    const std::u32string letters = decodeUtf8(label->getString());
    const BitmapFont* bitmap = nullptr;
    if (label->isBitmapFont()) {
        const std::string path = FileUtils::getInstance()->fullPathForFilename(label->getBMFontFilePath());
        if (!path.empty()) bitmap = glyphs_.bitmapFont(path);
    }
    const int pixelSize = std::max(1, static_cast<int>(std::lround(label->getSystemFontSize())));
    const int outline = label->isOutlined() ? label->getOutlineSize() : 0;
    const float lineHeight = label->getLineHeight();
    for (size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i];
        // Blanks are skipped only here, inside the loop, because `i` also counts them when it asks
        // the label for positions and letter sprites.
        if (c == U'\n' || c == U' ' || c == U'\t') continue;
        // A letter the game took as a sprite is drawn through that sprite (moved, tinted, hidden).
        AffineTransform cellToCanvas = toCanvas;
        Vec2 centre = label->getLetterPosition(static_cast<int>(i));
        Color4B ink = colour;
        if (Sprite* letter = label->findLetter(static_cast<int>(i))) {
            if (!letter->isVisible()) continue;
            cellToCanvas = toCanvas.concat(letter->getNodeToParentTransform());
            const Size cell = letter->getContentSize();
            // Once the letter sprite's transform is applied, positions are relative to the sprite,
            // so the letter goes to the middle of its content instead of its place in the label.
            centre = Vec2(cell.width / 2, cell.height / 2);
            ink = modulate(ink, nodeColour(letter));
        }
        if (bitmap) {
            auto it = bitmap->chars.find(c);
            if (it == bitmap->chars.end()) continue;
            auto page = bitmap->pages.find(it->second.page);
            if (page == bitmap->pages.end() || page->second.empty()) continue;
            const BitmapFont::Char& ch = it->second;
            // `centre` is the middle of the advance and line box, and the font's offsets count
            // from that box's top-left. Centre (50, 30), advance 20, line height 40 and offsets
            // (2, 5) give left = 42 and top = 45.
            const float left = centre.x - ch.xAdvance / 2 + ch.xOffset;
            const float top = centre.y + lineHeight / 2 - ch.yOffset;
            target_->drawImage(page->second, ch.rect, cellToCanvas.concat(imageToContent(left, top)), ink);
            // Letters of a bitmap font end here and get no shadow or outline pass.
            continue;
        }
        // The layers go from back to front: shadow, outline, letter. Each one's alpha is
        // multiplied by the ink's, so they fade together with the label.
        if (label->isShadowed()) {
            if (const Glyph* g = glyphs_.systemGlyph(c, pixelSize)) {
                const Size o = label->getShadowOffset();
                Color4B shade = label->getShadowColor();
                shade.a = mul(shade.a, ink.a);
                drawGlyph(g->pixels, Vec2(centre.x + o.width, centre.y + o.height), cellToCanvas, shade);
            }
        }
        if (outline > 0) {
            // The outlined glyph is a larger picture of the same letter; sharing its centre lets
            // the edge show evenly around the letter drawn over it.
            if (const Glyph* g = glyphs_.systemGlyph(c, pixelSize, outline)) {
                Color4B edge = label->getOutlineColor();
                edge.a = mul(edge.a, ink.a);
                drawGlyph(g->pixels, centre, cellToCanvas, edge);
            }
        }
        if (const Glyph* g = glyphs_.systemGlyph(c, pixelSize)) drawGlyph(g->pixels, centre, cellToCanvas, ink);
    }
}

void SdlRenderer::drawScale9(Node* node, const AffineTransform& toCanvas) {
    auto* nine = static_cast<Scale9Sprite*>(node);
    SpriteFrame* frame = nine->getSpriteFrame();
    const Size content = nine->getContentSize();
    const Color4B colour = nodeColour(nine);
    if (!frame || colour.a == 0 || content.width <= 0 || content.height <= 0) return;
    Texture2D* texture = frame->getTexture();
    // A null texture also ends here, since pixelsOf() answers null for it. The name comes from the
    // frame, or from the texture's path when the frame has none.
    if (frame->isPlaceholder() || !pixelsOf(texture)) {
        drawPlaceholder(frame->getName().empty() && texture ? baseName(texture->getPath()) : frame->getName(), content,
                        toCanvas, colour);
        return;
    }
    const Rect r = frame->getRect();
    if (frame->isRotated()) {
        // A frame stored turned is stretched over the content as one piece, without slices.
        drawFrame(texture, r, true, Rect(Vec2::ZERO, content), false, false, toCanvas, colour);
        return;
    }
    // Source columns and rows (rows from the top of the picture); destination rows from the top
    // down, in content space (y up).
    const Scale9Sprite::Slices slices = nine->getSlices();
    const float* sx = slices.sourceX;
    const float* sy = slices.sourceY;
    const float* dx = slices.contentX;
    const float* dy = slices.contentY;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect piece(r.origin.x + sx[col], r.origin.y + sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]);
            // Destination edges fall from top to bottom. With contentY of 100, 80, 20, 0 the first
            // row starts at y = 80 and is 20 high.
            const Rect quad(dx[col], dy[row + 1], dx[col + 1] - dx[col], dy[row] - dy[row + 1]);
            // Slices may have no size, for instance a border of zero width, and are left out.
            if (piece.size.width <= 0 || piece.size.height <= 0 || quad.size.width <= 0 || quad.size.height <= 0) continue;
            drawFrame(texture, piece, false, quad, false, false, toCanvas, colour);
        }
    }
}

// Builds a test in content space that says which points are filled, then draws the timer's sprite
// through it. The sprite is not drawn as a node here; its colour is multiplied by the timer's.
void SdlRenderer::drawProgress(Node* node, const AffineTransform& toCanvas) {
    auto* timer = static_cast<ProgressTimer*>(node);
    Sprite* sprite = timer->getSprite();
    if (!sprite || timer->getPercentage() <= 0) return;
    const Color4B colour = modulate(nodeColour(timer), Color4B(sprite->getDisplayedColor(), sprite->getDisplayedOpacity()));
    const Size content = sprite->getContentSize();
    const float alpha = std::clamp(timer->getPercentage() / 100.0f, 0.0f, 1.0f);
    const Vec2 mid = timer->getMidpoint();
    std::function<bool(float, float)> keep;
    if (timer->getType() == ProgressTimer::Type::BAR) {
        const Vec2 rate = timer->getBarChangeRate();
        // A rate of 1 lets the side follow the percentage and a rate of 0 keeps it full. At 25
        // percent with rate (1, 0), ax = 0.25 and ay = 1; for a content width of 200 and a
        // midpoint x of 0.5, the shown part runs from 75 to 125.
        const float ax = alpha * std::clamp(rate.x, 0.0f, 1.0f) + (1 - std::clamp(rate.x, 0.0f, 1.0f));
        const float ay = alpha * std::clamp(rate.y, 0.0f, 1.0f) + (1 - std::clamp(rate.y, 0.0f, 1.0f));
        const Rect shown(content.width * mid.x * (1 - ax), content.height * mid.y * (1 - ay), content.width * ax,
                         content.height * ay);
        keep = [shown](float x, float y) {
            return x >= shown.getMinX() && x <= shown.getMaxX() && y >= shown.getMinY() && y <= shown.getMaxY();
        };
    } else {
        const Vec2 centre(content.width * mid.x, content.height * mid.y);
        const bool reverse = timer->isReverseDirection();
        keep = [centre, alpha, reverse](float x, float y) {
            // Clockwise from twelve o'clock (counter-clockwise when reversed).
            float angle = std::atan2(x - centre.x, y - centre.y);
            // atan2 gets x before y, so the angle is 0 straight up and grows to the right. Its
            // negative half is moved up to give 0 to 2 pi; at 25 percent the points up to pi / 2
            // pass, which is the upper right quarter.
            if (angle < 0) angle += 2 * kPi;
            if (reverse) angle = 2 * kPi - angle;
            return angle <= alpha * 2 * kPi;
        };
    }
    SpriteFrame* frame = sprite->getSetSpriteFrame();
    Texture2D* texture = sprite->getTexture();
    if ((frame && frame->isPlaceholder()) || !pixelsOf(texture)) {
        // A placeholder bar: the shown part as a box of the picture's colour.
        const std::string name = frame ? frame->getName() : (texture ? baseName(texture->getPath()) : std::string());
        const Color4B fill = modulate(Color4B(placeholderColour(name), 255), colour);
        // One white texel stretched over the content; the test is asked in content space.
        const std::function<bool(float, float)> inContent = [&](float u, float v) {
            return keep(u * content.width, content.height * (1 - v));
        };
        // fillQuad() takes no point test, so the box is drawn as a picture of one texel. Its
        // coordinates run from 0 to 1 with v down, hence the 1 - v above.
        Pixels solid;
        solid.width = solid.height = 1;
        solid.rgba = {255, 255, 255, 255};
        const AffineTransform stretch = imageToContent(0, content.height, content.width, content.height);
        target_->drawImage(solid, {0, 0, 1, 1}, toCanvas.concat(stretch), fill, &inContent);
        return;
    }
    const Rect rect = sprite->getTextureRect();
    const Vec2 offset = frame ? frame->getOffset() : Vec2::ZERO;
    // The quad is placed as in drawSprite(), but the test measures against the whole content, so
    // empty margins around the picture count towards the percentage.
    const Rect quad((content.width - rect.size.width) / 2 + offset.x, (content.height - rect.size.height) / 2 + offset.y,
                    rect.size.width, rect.size.height);
    drawFrame(texture, rect, sprite->isTextureRectRotated(), quad, sprite->isFlippedX(), sprite->isFlippedY(), toCanvas,
              colour, &keep);
}

// Works out the points from the elapsed time and their index alone. Nothing is stored between
// frames, and the same elapsed time gives the same picture.
void SdlRenderer::drawParticles(Node* node, const AffineTransform& toCanvas) {
    auto* system = static_cast<ParticleSystem*>(node);
    if (!system->isActive() && system->isFinished()) return;
    const int count = std::clamp(system->getTotalParticles(), 8, kMaxParticlePoints);
    // The lower bound keeps the division by `life` below from meeting zero.
    const float life = std::max(0.05f, system->getLife());
    const float elapsed = static_cast<float>(system->getElapsed());
    const Color4B base = modulate(Color4B(255, 214, 90, 255), nodeColour(system));
    for (int i = 0; i < count; ++i) {
        // Each point flies out along its own ray and starts again every lifespan.
        const float phase = std::fmod(static_cast<float>(i) * 0.618034f + elapsed / life, 1.0f);
        const float angle = static_cast<float>(i) * 2.399963f;
        // A point starts 4 units from the centre and fades as it moves out towards 52. At phase
        // 0.25 the radius is 16 and the alpha factor lround(191.25) = 191.
        const float radius = 4.0f + 48.0f * phase;
        Color4B c = base;
        c.a = mul(c.a, static_cast<uint8_t>(std::lround(255 * (1 - phase))));
        const AffineTransform at = toCanvas.concat(
            AffineTransform{1, 0, 0, 1, std::cos(angle) * radius - 1.5f, std::sin(angle) * radius - 1.5f});
        // The 1.5 taken off both coordinates above centres this 3 x 3 square on the point.
        target_->fillQuad(3, 3, at, c);
    }
}

}  // namespace s2d::sdl
