#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "s2d/Ref.h"
#include "s2d/Renderer.h"
#include "s2d/Texture2D.h"
#include "s2d/Types.h"
#include "s2d_sdl/Canvas.h"
#include "s2d_sdl/GlyphCache.h"

namespace s2d {
class Label;
class Node;
class Sprite;
}  // namespace s2d

namespace s2d::sdl {

// Draws the scene tree into a canvas of the design size (the director's window size): sprites
// from their textures' pixels through the node-to-world transform, tinted and faded; a
// placeholder picture as a box coloured from its name with the name inside; labels with real
// glyphs; colour layers, nine-slice sprites, progress timers, clipping nodes, scroll views
// (clipped to their view), render textures and particles (as points). Needs no display: a
// window (SdlWindow) shows the canvas, a screenshot writes it.
class SdlRenderer : public Renderer {
public:
    SdlRenderer();
    ~SdlRenderer() override;

    void render(Scene* scene) override;
    bool readPixels(Image& out) override;
    void renderTextureEnded(RenderTexture* target) override;

    // While off, frames are drawn only when something waits for a drawn frame (a screen
    // capture); a host that wants only some pictures turns it on for those frames. On by default.
    void setDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    void drawNextFrame() { drawNext_ = true; }

    const Canvas& canvas() const { return canvas_; }
    GlyphCache& glyphs() { return glyphs_; }
    uint64_t framesDrawn() const { return frames_; }
    // The canvas as straight-alpha RGBA, rows top first.
    std::vector<uint8_t> straightPixels() const;

    // The colour a placeholder picture of that name is drawn in (opaque).
    static Color3B placeholderColour(const std::string& name);

    // Draws one subtree into `canvas`, the world mapped by `worldToCanvas` (used for frames, render
    // textures and stencils).
    void drawTree(Node* root, Canvas& canvas, const AffineTransform& worldToCanvas);
    // The same with root's parent space mapped by `parentToCanvas` (a clip's stencil, drawn in
    // the clip's own space whoever its parent is).
    void drawSubtree(Node* root, Canvas& canvas, const AffineTransform& parentToCanvas);

    // The parts of a node's own drawing, public for the tests of each.
    void drawNode(Node* node, const AffineTransform& toCanvas);

private:
    friend class TreePainter;
    struct TextureEntry {
        RefPtr<Texture2D> texture;
        uint64_t version = 0;
        Pixels pixels;
    };
    const Pixels* pixelsOf(Texture2D* texture);
    void dropUnusedTextures();

    void drawSprite(Sprite* sprite, const AffineTransform& toCanvas);
    // A frame's rectangle of its texture shown over `quad` (content space) through toCanvas.
    void drawFrame(Texture2D* texture, const Rect& textureRect, bool rotated, const Rect& quad, bool flipX,
                   bool flipY, const AffineTransform& toCanvas, const Color4B& colour,
                   const std::function<bool(float, float)>* keep = nullptr);
    void drawPlaceholder(const std::string& name, const Size& size, const AffineTransform& toCanvas, const Color4B& colour);
    void drawLabel(Label* label, const AffineTransform& toCanvas);
    // One line of system-font text centred at `centre` (content space).
    void drawTextLine(const std::u32string& text, int pixelSize, const Vec2& centre, const AffineTransform& toCanvas,
                      const Color4B& colour);
    void drawGlyph(const Pixels& pixels, const Vec2& centre, const AffineTransform& toCanvas, const Color4B& colour);
    void drawScale9(Node* node, const AffineTransform& toCanvas);
    void drawProgress(Node* node, const AffineTransform& toCanvas);
    void drawParticles(Node* node, const AffineTransform& toCanvas);

    Canvas canvas_;
    Canvas* target_ = &canvas_;
    GlyphCache glyphs_;
    std::map<const Texture2D*, TextureEntry> textures_;
    uint64_t frames_ = 0;
    bool drawEveryFrame_ = true;
    bool drawNext_ = false;
};

}  // namespace s2d::sdl
