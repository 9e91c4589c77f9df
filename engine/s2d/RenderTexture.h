#pragma once
#include <vector>

#include "s2d/Node.h"
#include "s2d/Sprite.h"
#include "s2d/Texture2D.h"

namespace s2d {

// An off-screen target. Headless it keeps a pixel-less texture of its size and format and a
// record of what was drawn into it between `begin` and `end`.
class RenderTexture : public Node {
public:
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void end();
    bool isDrawing() const { return active() == this; }
    // How many begin/end passes were made.
    int getPassCount() const { return passes_; }

    // A sprite showing the texture (part of the render texture's own tree).
    Sprite* getSprite() const { return sprite_; }
    Texture2D* getTexture() const { return texture_.get(); }
    // Nodes drawn during the last pass, in order.
    const std::vector<RefPtr<Node>>& getVisitedNodes() const { return visited_; }
    bool wasVisited(const Node* node) const;

    // The target being drawn into, if any.
    static RenderTexture* active();
    // Called by drawing nodes; ignored when no target is active.
    static void noteVisit(Node* node);

    std::string getTypeName() const override { return "RenderTexture"; }

private:
    RefPtr<Texture2D> texture_;
    Sprite* sprite_ = nullptr;
    std::vector<RefPtr<Node>> visited_;
    int passes_ = 0;
};

}  // namespace s2d
