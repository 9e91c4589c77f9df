#pragma once
#include <memory>

#include "s2d/Types.h"

namespace s2d {

class Image;
class Node;
class RenderTexture;
class Scene;

// What a renderer is handed for each node of the walk: the node and its node-to-world transform.
// A renderer that needs to do something around a node's subtree (clip it, draw it off-screen)
// does it in begin/end; `draw` paints the node's own content.
class DrawVisitor {
public:
    virtual ~DrawVisitor() = default;
    // Before anything of the node's subtree is drawn; false skips the whole subtree.
    virtual bool begin(Node* node, const AffineTransform& toWorld) { (void)node, (void)toWorld; return true; }
    virtual void draw(Node* node, const AffineTransform& toWorld) = 0;
    // After the subtree, for every node whose begin answered true.
    virtual void end(Node* node) { (void)node; }
};

// Walks the visible subtree of `root` in draw order: a node's children of z < 0 (ascending z,
// then order of adding), then the node itself, then its other children. Hidden nodes are skipped
// with their subtree. `rootToWorld` is the transform of root's parent space to the world.
void visitInDrawOrder(Node* root, DrawVisitor& visitor,
                      const AffineTransform& rootParentToWorld = AffineTransform::IDENTITY);

// Draws the running scene in step 4 of every frame. The default renderer is headless and draws
// nothing; a window library installs its own (`Director::setRenderer`).
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(Scene* scene) = 0;
    // The last drawn frame as 8-bit RGBA of the window's size, rows top first; false when the
    // renderer keeps no pixels (the screen capture then answers with a blank picture).
    virtual bool readPixels(Image& out) { (void)out; return false; }
    // A render texture's pass ended: a renderer that draws may paint the pass into its texture.
    virtual void renderTextureEnded(RenderTexture* target) { (void)target; }
};

class HeadlessRenderer : public Renderer {
public:
    void render(Scene* scene) override { (void)scene; }
};

}  // namespace s2d
