#pragma once
#include "s2d/Node.h"

namespace s2d {

// Shows its children only where its stencil has alpha above the threshold (or, inverted, only
// where it has not). Headless the clip is a recorded property: it changes neither drawing nor
// touches. The stencil belongs to no parent or is one of the clip's own children; either way it
// enters and leaves the scene once, with the clipping node, so that its own actions run.
class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    virtual bool init(Node* stencil);

    // Refuses (with an assertion report) a stencil that already has another parent.
    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { inverted_ = inverted; }
    bool isInverted() const { return inverted_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    float getAlphaThreshold() const { return alphaThreshold_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    std::string getTypeName() const override { return "ClippingNode"; }

private:
    RefPtr<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 1.0f;
};

}  // namespace s2d
