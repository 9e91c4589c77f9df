#pragma once
#include "s2d/Node.h"

namespace s2d {

// A full-window node, anchored at its lower-left corner (at (0, 0) it covers the window). An
// anchor set on it is honoured like any node's.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getTypeName() const override { return "Layer"; }
};

// A layer filled with one colour; its alpha is the node's opacity.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    Color4B getColor4B() const { return Color4B(getColor(), getOpacity()); }
    std::string getTypeName() const override { return "LayerColor"; }
};

}  // namespace s2d
