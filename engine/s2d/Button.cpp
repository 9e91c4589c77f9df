/*
 * Turns touches into highlight changes, touch events and clicks, and keeps the one matching
 * picture visible. init registers a listener whose callbacks set highlighted_ and then call
 * updateRenderers, which asks getShownRenderer what to show. The picture loaders, setEnabled and
 * setBright end in the same call, because a change to a picture or flag does not reach the screen
 * without it.
 */
#include "s2d/Button.h"

#include <limits>

#include "s2d/EventDispatcher.h"
#include "s2d/SpriteFrameCache.h"
#include "s2d/Touch.h"

namespace s2d {

namespace {
// A button's own pictures lie beneath whatever is added to it, in any order.
constexpr int kPictureZOrder = std::numeric_limits<int>::min();
}  // namespace

Button* Button::create() {
    return create("", "", "", TextureResType::LOCAL);
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       TextureResType type) {
    auto* button = new Button();
    if (!button->init(normal, pressed, disabled, type)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool Button::init() { return init("", "", "", TextureResType::LOCAL); }

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled,
                  TextureResType type) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        if (!enabled_ || !touchEnabled_ || !isEffectivelyVisible() || !hits(touch->getLocation())) return false;
        highlighted_ = true;
        updateRenderers();
        if (touch_) touch_(this, TouchEventType::BEGAN);
        return true;
    };
    listener_->onTouchMoved = [this](Touch* touch, Event*) {
        // Sliding off drops the highlight and sliding back restores it, so the last position seen
        // before the release decides whether it is a click.
        highlighted_ = hits(touch->getLocation());
        updateRenderers();
        if (touch_) touch_(this, TouchEventType::MOVED);
    };
    listener_->onTouchEnded = [this](Touch*, Event*) {
        // Keeps the button alive through both callbacks, as the first may remove it from the scene
        // and click_ is read after that.
        RefPtr<Button> keep(this);
        const bool clicked = highlighted_;
        highlighted_ = false;
        updateRenderers();
        if (touch_) touch_(this, clicked ? TouchEventType::ENDED : TouchEventType::CANCELED);
        if (clicked && click_) click_(this);
    };
    listener_->onTouchCancelled = [this](Touch*, Event*) {
        highlighted_ = false;
        updateRenderers();
        if (touch_) touch_(this, TouchEventType::CANCELED);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_, this);
    loadTextures(normal, pressed, disabled, type);
    return true;
}

void Button::loadInto(Sprite*& slot, const std::string& name, TextureResType type) {
    // The old picture leaves first. If the name is empty or no sprite can be made, the slot stays
    // null and the button goes without that picture.
    if (slot) removeChild(slot, true);
    slot = nullptr;
    if (name.empty()) return;
    slot = type == TextureResType::PLIST ? Sprite::createWithSpriteFrameName(name) : Sprite::create(name);
    if (!slot) return;
    slot->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    addChild(slot, kPictureZOrder);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadInto(normal_, name, type);
    // Only the normal picture sets the button's size, and with it the touch area; without one the
    // size becomes zero.
    setContentSize(normal_ ? normal_->getContentSize() : Size::ZERO);
    updateRenderers();
}

void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    loadInto(pressed_, name, type);
    updateRenderers();
}

void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    loadInto(disabled_, name, type);
    updateRenderers();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) highlighted_ = false;
    updateRenderers();
}

void Button::setBright(bool bright) {
    bright_ = bright;
    updateRenderers();
}

void Button::setSwallowTouches(bool swallow) { listener_->setSwallowTouches(swallow); }

Sprite* Button::getShownRenderer() const {
    // The disabled look wins over the highlight. A missing disabled or pressed picture falls back
    // to the normal one, which may itself be null.
    if (!bright_ || !enabled_) return disabled_ ? disabled_ : normal_;
    if (highlighted_ && pressed_) return pressed_;
    return normal_;
}

void Button::updateRenderers() {
    const Size size = getContentSize();
    Sprite* shown = getShownRenderer();
    for (Sprite* renderer : {normal_, pressed_, disabled_}) {
        if (!renderer) continue;
        // Centres each picture on the button whatever the picture's own size: on a 100 by 40
        // button they sit at 50, 20.
        renderer->setPosition(size.width / 2, size.height / 2);
        renderer->setVisible(renderer == shown);
    }
}

void Button::onExit() {
    // A touch cut short by leaving the scene must not leave the pressed picture showing on the
    // next entry.
    highlighted_ = false;
    updateRenderers();
    Node::onExit();
}

bool Button::hits(const Vec2& world) const {
    // The point is brought into the button's own space, so the test needs only a rectangle from
    // zero to the content size.
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(convertToNodeSpace(world));
}

std::string Button::describeContent() const {
    Sprite* shown = getShownRenderer();
    return shown ? shown->describeContent() : std::string();
}

}  // namespace s2d
