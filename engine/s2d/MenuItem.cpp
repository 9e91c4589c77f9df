/*
 * Implements menu items: a plain callback holder, one that switches between state images, one
 * sized to a label, and one that cycles through sub-items. Factories go through make, which runs
 * the matching init and returns null when it fails. The selected, unselected and setEnabled
 * overrides update the base state first and then pass it on to what is displayed. The content size
 * follows the normal image, the label or the shown sub-item, and containsWorldPoint tests touches
 * against it, so replacing one of those has to update the size too.
 */
#include "s2d/MenuItem.h"

#include "s2d/SpriteFrameCache.h"

namespace s2d {

namespace {
// The init step is passed in as a callable because the item types take different arguments. A
// failed item is deleted directly, as it has not yet been given to the autorelease pool.
template <class T, class Init>
T* make(Init init) {
    auto* item = new T();
    if (!init(item)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
}  // namespace

MenuItem* MenuItem::create() { return create(nullptr); }

MenuItem* MenuItem::create(const MenuCallback& callback) {
    return make<MenuItem>([&](MenuItem* i) { return i->initWithCallback(callback); });
}

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(const MenuCallback& callback) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback_ = callback;
    return true;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // Held for the call: a callback may remove the item (and its menu) from the scene.
    RefPtr<MenuItem> keep(this);
    // Calls a copy, so the function being run stays whole even if the callback replaces callback_.
    const MenuCallback callback = callback_;
    callback(this);
}

// The box in the parent's space, with scale but without rotation. A 100 by 40 item with a central
// anchor, scale 2 and position (200, 100) has its origin at (200 - 50 * 2, 100 - 20 * 2) = (100,
// 60) and size 200 by 80.
Rect MenuItem::rect() const {
    const Size size = getContentSize();
    const Vec2 anchor = getAnchorPointInPoints();
    return Rect(getPosition().x - anchor.x * getScaleX(), getPosition().y - anchor.y * getScaleY(),
                size.width * getScaleX(), size.height * getScaleY());
}

bool MenuItem::containsWorldPoint(const Vec2& world) const {
    // The point is brought into the item's own space, so the unscaled content size is the right
    // box to test against.
    const Vec2 local = convertToNodeSpace(world);
    return Rect(Vec2::ZERO, getContentSize()).containsPoint(local);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const MenuCallback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback) {
    return make<MenuItemSprite>(
        [&](MenuItemSprite* i) { return i->initWithNormalSprite(normal, selected, disabled, callback); });
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled,
                                          const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// Changes one image slot, passed by reference so that the member itself is updated. An image
// already in the slot is left alone, since removing it with cleanup and adding it again would
// disturb it. A null image just empties the slot.
void MenuItemSprite::replaceImage(Node*& slot, Node* image, int z) {
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image, z);
    }
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, 0);
    // The size comes from the normal image alone, so the touch area stays the same when another
    // state's image is shown. It is set even when the image is unchanged, which picks up a new
    // size of that image.
    setContentSize(image ? image->getContentSize() : Size::ZERO);
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(selectedImage_, image, 0);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(disabled_, image, 0);
    updateImagesVisibility();
}

// Disabled takes precedence over selected. A state without its own image falls back to the normal
// one, so the result is null only when the chosen fallback is null as well.
Node* MenuItemSprite::getShownImage() const {
    if (!isEnabled()) return disabled_ ? disabled_ : normal_;
    if (isSelected() && selectedImage_) return selectedImage_;
    return normal_;
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = getShownImage();
    for (Node* image : {normal_, selectedImage_, disabled_})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected() {
    // The base call has to come first, because getShownImage reads the state it changes.
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

std::string MenuItemSprite::describeContent() const {
    // The cast also yields null when no image is shown or the image is not a Sprite, and the
    // description is then empty.
    auto* sprite = dynamic_cast<Sprite*>(getShownImage());
    return sprite ? sprite->describeContent() : std::string();
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const MenuCallback& callback) {
    return create(normalFile, selectedFile, "", callback);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, const MenuCallback& callback) {
    auto load = [](const std::string& file) -> Node* { return file.empty() ? nullptr : Sprite::create(file); };
    Node* normal = load(normalFile);
    // The normal image is required; a selected or disabled image that is unnamed or fails to load
    // leaves its slot null, and getShownImage falls back to the normal one.
    if (!normal) return nullptr;
    return make<MenuItemImage>([&](MenuItemImage* i) {
        return i->initWithNormalSprite(normal, load(selectedFile), load(disabledFile), callback);
    });
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(Sprite::createWithSpriteFrame(frame)); }
void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    setSelectedImage(Sprite::createWithSpriteFrame(frame));
}
void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

MenuItemLabel* MenuItemLabel::create(Node* label, const MenuCallback& callback) {
    return make<MenuItemLabel>([&](MenuItemLabel* i) { return i->initWithLabel(label, callback); });
}

bool MenuItemLabel::initWithLabel(Node* label, const MenuCallback& callback) {
    if (!initWithCallback(callback)) return false;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setLabel(label);
    return true;
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) removeChild(label_, true);
    label_ = label;
    if (label) {
        label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        label->setPosition(Vec2::ZERO);
        addChild(label);
        // The size is copied from the label, so setString has to copy it again after the text
        // changes.
        setContentSize(label->getContentSize());
    } else {
        setContentSize(Size::ZERO);
    }
}

void MenuItemLabel::setString(const std::string& text) {
    // Works only when the node is a Label; with another kind of node, or none, the call does
    // nothing.
    if (auto* label = dynamic_cast<Label*>(label_)) {
        label->setString(text);
        setContentSize(label->getContentSize());
    }
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   std::initializer_list<MenuItem*> items) {
    return createWithCallback(callback, std::vector<MenuItem*>(items));
}

MenuItemToggle* MenuItemToggle::createWithCallback(const MenuCallback& callback,
                                                   const std::vector<MenuItem*>& items) {
    return make<MenuItemToggle>([&](MenuItemToggle* t) {
        if (!t->initWithCallback(callback)) return false;
        for (MenuItem* item : items) t->addSubItem(item);
        t->setSelectedIndex(0);
        return true;
    });
}

void MenuItemToggle::addSubItem(MenuItem* item) {
    if (!item) return;
    subItems_.pushBack(item);
    // The first sub-item is shown as soon as it is added, which also gives the toggle its size.
    if (subItems_.size() == 1) setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(unsigned int index) {
    if (index >= subItems_.size()) return;
    selectedIndex_ = index;
    // Removed without cleanup, because the item stays in subItems_ and may be shown again.
    if (shown_) removeChild(shown_, false);
    shown_ = subItems_.at(index);
    shown_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    shown_->setPosition(Vec2::ZERO);
    addChild(shown_);
    setContentSize(shown_->getContentSize());
}

MenuItem* MenuItemToggle::getSelectedItem() const {
    // The range check makes an empty toggle return null, which selected and unselected rely on.
    return selectedIndex_ < subItems_.size() ? subItems_.at(selectedIndex_) : nullptr;
}

void MenuItemToggle::activate() {
    if (!isEnabled()) return;
    // Moves on before the callback runs, so the callback sees the new choice, and does so even
    // when no callback is set. With three items, index 2 becomes (2 + 1) % 3 = 0. The empty check
    // also prevents a division by zero.
    if (!subItems_.empty()) setSelectedIndex((selectedIndex_ + 1) % static_cast<unsigned int>(subItems_.size()));
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden sub-items are updated too, so one shown later already has the right state.
    for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

}  // namespace s2d
