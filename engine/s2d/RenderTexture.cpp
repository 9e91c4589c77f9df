/*
 * Records which nodes are drawn into an off-screen target. A pass starts with begin, which makes
 * the target the active one; noteVisit then appends nodes to it until end clears the slot and
 * tells the renderer. There is one slot for the whole program, not a stack, so a second begin
 * replaces the first target.
 */
#include "s2d/RenderTexture.h"

#include "s2d/Director.h"
#include "s2d/Renderer.h"

namespace s2d {

namespace {
RenderTexture*& activeTarget() {
    static RenderTexture* target = nullptr;
    return target;
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format) {
    auto* target = new RenderTexture();
    if (!target->initWithWidthAndHeight(width, height, format)) {
        delete target;
        return nullptr;
    }
    target->autorelease();
    return target;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format) {
    if (!Node::init()) return false;
    auto* texture = new Texture2D();
    if (!texture->initWithSize(width, height, format)) {
        texture->release();
        return false;
    }
    texture_.reset(texture);
    // The member took its own reference in reset, so the creator's is dropped here: the count goes
    // 1, 2, 1.
    texture->release();
    sprite_ = Sprite::createWithTexture(texture);
    // The target's rows come out bottom first, so its own sprite shows them flipped.
    sprite_->setFlippedY(true);
    addChild(sprite_);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    // The previous pass's nodes are held by reference until this point.
    visited_.clear();
    activeTarget() = this;
}

void RenderTexture::beginWithClear(float, float, float, float) { begin(); }

void RenderTexture::end() {
    // If another target has begun since, it stays active.
    if (activeTarget() == this) activeTarget() = nullptr;
    ++passes_;
    Director::getInstance()->getRenderer()->renderTextureEnded(this);
}

bool RenderTexture::wasVisited(const Node* node) const {
    for (const auto& visited : visited_)
        if (visited.get() == node) return true;
    return false;
}

RenderTexture* RenderTexture::active() { return activeTarget(); }

void RenderTexture::noteVisit(Node* node) {
    if (RenderTexture* target = activeTarget()) target->visited_.emplace_back(node);
}

}  // namespace s2d
