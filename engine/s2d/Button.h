#pragma once
#include <functional>
#include <string>

#include "s2d/EventListener.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

namespace s2d {

// A push button with normal, pressed and disabled pictures. It shows the pressed picture while a
// finger that started on it stays on it, and reports a click on release over it. A button that is
// not bright, or not enabled, shows its disabled picture; only enabled, touch-enabled buttons that
// are visible through all their ancestors take touches, and they swallow what they take. The
// pictures are children at the lowest z-order, so they are drawn beneath every child added to it.
class Button : public Node {
public:
    enum class TextureResType { LOCAL, PLIST };
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using ClickCallback = std::function<void(Ref* sender)>;
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "",
                          const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    bool init() override;
    virtual bool init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type);

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void addClickEventListener(const ClickCallback& callback) { click_ = callback; }
    void addTouchEventListener(const TouchCallback& callback) { touch_ = callback; }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    void setTitleText(const std::string& text) { title_ = text; }
    const std::string& getTitleText() const { return title_; }

    Sprite* getNormalRenderer() const { return normal_; }
    Sprite* getPressedRenderer() const { return pressed_; }
    Sprite* getDisabledRenderer() const { return disabled_; }
    // The picture shown now.
    Sprite* getShownRenderer() const;

    void onExit() override;

    std::string getTypeName() const override { return "Button"; }
    std::string describeContent() const override;

private:
    void loadInto(Sprite*& slot, const std::string& name, TextureResType type);
    void updateRenderers();
    bool hits(const Vec2& world) const;

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
    Sprite* disabled_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;
    ClickCallback click_;
    TouchCallback touch_;
    std::string title_;
    bool enabled_ = true;
    bool bright_ = true;
    bool touchEnabled_ = true;
    bool highlighted_ = false;
};

}  // namespace s2d
