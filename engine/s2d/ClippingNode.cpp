#include "s2d/ClippingNode.h"

#include "s2d/Assert.h"

namespace s2d {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init(stencil)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ClippingNode::init() { return init(nullptr); }

bool ClippingNode::init(Node* stencil) {
    if (!Node::init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_.get()) return;
    // The stencil may be drawn as one of the clip's own children, never as another node's.
    if (stencil && !S2D_ASSERT(stencil->getParent() == nullptr || stencil->getParent() == this)) return;
    // A stencil that is also a child enters and leaves with the other children.
    if (stencil_ && stencil_->isRunning() && stencil_->getParent() != this) stencil_->onExit();
    stencil_.reset(stencil);
    if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
    if (stencil_ && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_ && stencil_->getParent() != this) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace s2d
