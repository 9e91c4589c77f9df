/*
 * Builds a window-sized menu, follows one touch at a time over its items, and lays the items out
 * in a column or row. The touch listener set up in initWithArray drives the private handlers,
 * which share two fields: tracking_ says a touch is held, selected_ which item it is over. They
 * are separate because a held touch may be over no item. getItemForTouch does the hit test for
 * both the start and the moves of a touch.
 */
#include "s2d/Menu.h"

#include "s2d/Director.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Touch.h"

namespace s2d {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItem(MenuItem* item) { return createWithArray({item}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithArray(items)) {
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    const Size window = Director::getInstance()->getWinSize();
    setContentSize(window);
    setPosition(window.width / 2, window.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    // A null entry is skipped without using up a z value: {a, null, b} puts a at 0 and b at 1.
    for (MenuItem* item : items)
        if (item) addChild(item, z++);

    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch*, Event*) { onTouchCancelled(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    return true;
}

MenuItem* Menu::getItemForTouch(const Vec2& world) const {
    // Most items lie far from the touch: a look at their place in the menu passes them by before
    // the exact test through the whole tree.
    const Vec2 inMenu = convertToNodeSpace(world);
    const auto& children = getChildren();
    // Runs from the last child to the first, so the later one wins where items overlap; the index
    // is tested before it is lowered, so an empty menu ends at once. A disabled item is passed
    // over, which lets an enabled one beneath it take the touch.
    for (size_t i = children.size(); i-- > 0;) {
        Node* child = children.at(i);
        if (!child->isVisible() || !child->contentMayCover(inMenu)) continue;
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled() && item->containsWorldPoint(world)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // While one touch is held a second finger is refused, so selected_ belongs to a single touch.
    if (tracking_ || !enabled_ || !isEffectivelyVisible()) return false;
    MenuItem* item = getItemForTouch(touch->getLocation());
    if (!item) return false;
    selected_ = item;
    tracking_ = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking_) return;
    // The touch need not stay on its first item: sliding from A over a gap to B selects A, none,
    // then B, and a release there activates B.
    MenuItem* item = getItemForTouch(touch->getLocation());
    if (item == selected_) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (selected_) selected_->selected();
}

void Menu::onTouchEnded(Touch* touch) {
    (void)touch;
    // The state is cleared before the callback runs, so a callback that takes the menu off the
    // scene finds no held touch in onExit. The two RefPtrs keep item and menu alive until the
    // handler returns.
    tracking_ = false;
    RefPtr<MenuItem> item(selected_);
    selected_ = nullptr;
    if (!item) return;
    RefPtr<Menu> keep(this);
    item->unselected();
    item->activate();
}

void Menu::onTouchCancelled() {
    tracking_ = false;
    if (selected_) selected_->unselected();
    selected_ = nullptr;
}

void Menu::onExit() {
    onTouchCancelled();
    Layer::onExit();
}

// Stacks the items from the top down around y = 0, taking each position as the item's centre.
// Heights 20 and 30 with padding 5 total 55, so y starts at 27.5 and the items land at 17.5 and
// -12.5. Starting the sum at -padding cancels the gap after the last item.
void Menu::alignItemsVertically(float padding) {
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2.0f;
    for (Node* child : getChildren()) {
        const float h = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - h / 2.0f);
        y -= h + padding;
    }
}

// The same scheme from left to right: widths 40 and 60 with padding 10 total 110, so x starts at
// -55 and the centres are -35 and 25.
void Menu::alignItemsHorizontally(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2.0f;
    for (Node* child : getChildren()) {
        const float w = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + w / 2.0f, 0);
        x += w + padding;
    }
}

}  // namespace s2d
