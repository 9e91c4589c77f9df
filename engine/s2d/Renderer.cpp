#include "s2d/Renderer.h"

#include "s2d/Node.h"

namespace s2d {

namespace {
void walk(Node* node, DrawVisitor& visitor, const AffineTransform& parentToWorld) {
    if (!node->isVisible()) return;
    const AffineTransform toWorld = parentToWorld.concat(node->getNodeToParentTransform());
    if (!visitor.begin(node, toWorld)) return;
    // The children are kept sorted by z, then arrival; a hold on the node keeps them alive if a
    // renderer's callback changes the tree.
    RefPtr<Node> hold(node);
    const Vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i) walk(children.at(i), visitor, toWorld);
    visitor.draw(node, toWorld);
    for (; i < children.size(); ++i) walk(children.at(i), visitor, toWorld);
    visitor.end(node);
}
}  // namespace

void visitInDrawOrder(Node* root, DrawVisitor& visitor, const AffineTransform& rootParentToWorld) {
    if (root) walk(root, visitor, rootParentToWorld);
}

}  // namespace s2d
