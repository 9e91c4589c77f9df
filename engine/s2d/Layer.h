#pragma once
#include "s2d/Event.h"
#include "s2d/Node.h"

namespace s2d {

class EventListener;

// A full-window node, anchored at its lower-left corner (at (0, 0) it covers the window). An
// anchor set on it is honoured like any node's.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    std::string getTypeName() const override { return "Layer"; }

    // Key input: while on, the layer's key handlers hear every key press and release.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }
    virtual void onKeyPressed(EventKeyboard::KeyCode key, Event* event) { (void)key, (void)event; }
    virtual void onKeyReleased(EventKeyboard::KeyCode key, Event* event) { (void)key, (void)event; }

private:
    EventListener* keyboardListener_ = nullptr;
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
