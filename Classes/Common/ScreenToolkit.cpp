/*
 * Builds and adjusts the small interface pieces that screens share, as stateless functions that
 * keep nothing between calls. The picture helpers rest on one lookup that answers an empty sprite
 * for an unknown frame, so layout code above it goes on and guards only its divisions by a
 * picture's width. Popup panels and containers are added at scale 0 and stay unseen until the
 * caller scales them up. List rows go in through one routine that stacks them, scrolls to the top
 * and then settles whether their actions may run. Spotlights and guide fingers are placed by
 * passing through world space, because host and target may lie in different branches of the node
 * tree.
 */
#include "Common/ScreenToolkit.h"

#include "Common/AudioManager.h"
#include "Common/FingerSprite.h"
#include "Common/GameScale.h"
#include "Common/ShieldLayer.h"
#include "s2d/ActionInterval.h"
#include "s2d/ActionManager.h"
#include "s2d/Director.h"
#include "s2d/Layer.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Label.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/Node.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/ScrollView.h"
#include "s2d/Touch.h"

namespace {

// Marks the pulse action, so a new pulse can stop the earlier one without touching the node's
// other actions.
constexpr int kPulseTag = 0x5054;
// Fractions of the button's content size, not points: on a button of 100 by 80 the dot stands at
// (88, 60).
const s2d::Vec2 kRedDotAt(0.88f, 0.75f);
// These tags travel on the posted node. The reader compares with the hide tag alone, so a node
// with a tag other than 0 counts as show.
constexpr int kShowTag = 1;
constexpr int kHideTag = 0;
constexpr const char* kSwitchOnPicture = "ui_zhanting_on.png";
constexpr const char* kSwitchOffPicture = "ui_zhanting_off.png";
constexpr float kSwitchWordSize = 30;
const s2d::Color3B kSwitchWordColour(61, 43, 29);
constexpr float kSwitchWordGap = 24;

}  // namespace

// The fallback sprite has zero size. Code that divides by a picture's width has to test it first,
// as the width fitting and the row frame do.
s2d::Sprite* ScreenToolkit::frameSprite(const std::string& frame) {
    if (s2d::Sprite* sprite = s2d::Sprite::createWithSpriteFrameName(frame)) return sprite;
    return s2d::Sprite::create();
}

s2d::Scale9Sprite* ScreenToolkit::nineSlice(const std::string& frame, const s2d::Rect& capInsets) {
    if (s2d::Scale9Sprite* sprite = s2d::Scale9Sprite::createWithSpriteFrameName(frame, capInsets)) return sprite;
    return s2d::Scale9Sprite::create();
}

s2d::MenuItemSprite* ScreenToolkit::pictureItem(const std::string& normal, const std::string& pressed,
                                                const s2d::MenuCallback& callback) {
    // Each state gets a sprite of its own even when both names are equal, because a node can have
    // only one parent.
    return s2d::MenuItemSprite::create(frameSprite(normal), frameSprite(pressed), callback);
}

s2d::MenuItemSprite* ScreenToolkit::pictureItem(const std::string& frame, const s2d::MenuCallback& callback) {
    return pictureItem(frame, frame, callback);
}

// Replaces both states, so a picture set apart for the pressed state is lost. Two sprites are made
// because the item holds each as a separate child.
void ScreenToolkit::setItemPicture(s2d::MenuItemSprite* item, const std::string& frame) {
    if (item == nullptr) return;
    item->setNormalImage(frameSprite(frame));
    item->setSelectedImage(frameSprite(frame));
}

s2d::Menu* ScreenToolkit::addMenu(s2d::Node* parent, const std::vector<s2d::MenuItem*>& items, int zOrder) {
    s2d::Menu* menu = s2d::Menu::createWithArray(items);
    // Items are positioned relative to their menu, so a menu at the origin lets callers place them
    // in the parent's coordinates.
    menu->setPosition(0, 0);
    parent->addChild(menu, zOrder);
    return menu;
}

s2d::MenuItemSprite* ScreenToolkit::cornerItem(const std::string& frame, const s2d::Size& panel, float inset,
                                               const s2d::MenuCallback& callback) {
    s2d::MenuItemSprite* item = pictureItem(frame, callback);
    const s2d::Size size = item->getContentSize();
    // The inset counts in the item's scaled size and places its anchor point. With a panel of 600
    // by 400, an unscaled item of 80 by 80 and an inset of 0.5, the item stands at (560, 360).
    item->setPosition(panel.width - inset * size.width * item->getScaleX(),
                      panel.height - inset * size.height * item->getScaleY());
    return item;
}

s2d::Button* ScreenToolkit::pictureButton(const std::string& frame, const s2d::Button::ClickCallback& callback) {
    // PLIST makes the names sprite frames rather than image files. Unlike the picture items, this
    // has no empty fallback: the answer is null when the button can't be created, and callers must
    // allow for that.
    s2d::Button* button = s2d::Button::create(frame, frame, frame, s2d::Button::TextureResType::PLIST);
    if (button != nullptr) button->addClickEventListener(callback);
    return button;
}

void ScreenToolkit::playTap() { AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false); }

void ScreenToolkit::playLevelUp() { AudioManager::getInstance()->playGameEffect(eEffect_LevelUp, false); }

void ScreenToolkit::pulse(s2d::Node* node, float peak, float up, float down) {
    if (node == nullptr) return;
    // Two pulses running together would both write the scale each frame, so the old one goes
    // first. The new one starts from whatever scale the node has then and ends at 1, so a node
    // that rests at another scale does not get it back.
    node->stopAllActionsByTag(kPulseTag);
    auto* action = s2d::Sequence::create(s2d::ScaleTo::create(up, peak), s2d::ScaleTo::create(down, 1.0f));
    action->setTag(kPulseTag);
    node->runAction(action);
}

s2d::Label* ScreenToolkit::bitmapLabel(const std::string& text, float scale, const s2d::Color3B& colour,
                                       const s2d::Vec2& anchor) {
    s2d::Label* label = s2d::Label::createWithBMFont(kBitmapFont, text);
    label->setScale(scale);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

s2d::Label* ScreenToolkit::systemLabel(const std::string& text, float size, const s2d::Color3B& colour,
                                       const s2d::Vec2& anchor) {
    s2d::Label* label = s2d::Label::createWithSystemFont(text, kSystemFont, size);
    label->setColor(colour);
    label->setAnchorPoint(anchor);
    return label;
}

// Works on anchor positions, so the two meet edge to edge when both are anchored at their left. A
// leader at x 100, 80 wide at scale 0.5, puts the follower at x 140. The leader's text and scale
// must be final, as nothing updates the follower later.
void ScreenToolkit::placeAfter(s2d::Node* follower, const s2d::Node* leader) {
    follower->setPosition(leader->getPositionX() + leader->getContentSize().width * leader->getScaleX(),
                          leader->getPositionY());
}

std::vector<s2d::Label*> ScreenToolkit::addTextLines(s2d::Node* panel, const std::vector<std::string>& lines, float top,
                                                     float scale, const s2d::Color3B& colour) {
    constexpr float kLineSpacing = 1.5f;  // of the scaled line height
    std::vector<s2d::Label*> labels;
    float y = top;
    for (const std::string& line : lines) {
        s2d::Label* label = bitmapLabel(line, scale, colour);
        label->setPosition(panel->getContentSize().width / 2, y);
        panel->addChild(label);
        labels.push_back(label);
        // The line height is unscaled, hence the factor. At a line height of 40 and scale 0.5 the
        // step is 30, so lines from a top of 300 stand at 300, 270 and 240.
        y -= label->getLineHeight() * scale * kLineSpacing;
    }
    return labels;
}

s2d::Label* ScreenToolkit::addCaptionBefore(s2d::Label* number, const std::string& words, const s2d::Color3B& colour,
                                            float scale) {
    // A fifth of a line apart: near enough to be read as one, far enough not to touch.
    const float gap = number->getLineHeight() * 0.2f;
    // Anchored at its right middle, so longer words grow to the left, away from the number. As a
    // child it also takes on the number's scale. With a line height of 40 its right edge stands at
    // x -8 and its middle at y 20.
    s2d::Label* caption = bitmapLabel(words, scale, colour, s2d::Vec2(1.0f, 0.5f));
    caption->setPosition(-gap, number->getLineHeight() / 2);
    number->addChild(caption);
    return caption;
}

namespace {
// The shift that brings [low, high] inside [0, limit], or none when it does not fit.
float shiftInside(float low, float high, float limit) {
    // A span wider than the limit would only trade one overhang for the other, so it is left
    // alone. With a limit of 200, a span from -12 to 88 shifts by 12, and one from 130 to 230
    // shifts by -30.
    if (high - low > limit) return 0.0f;
    if (low < 0.0f) return -low;
    if (high > limit) return limit - high;
    return 0.0f;
}
}  // namespace

// The bounding box is in the parent's coordinates, with scale and anchor already counted, so it
// compares directly with the parent's content size. The node must have its parent, size and scale
// before the call; without a parent nothing moves.
void ScreenToolkit::keepInsideParent(s2d::Node* node) {
    const s2d::Node* parent = node->getParent();
    if (parent == nullptr) return;
    const s2d::Rect box = node->getBoundingBox();
    const s2d::Size limit = parent->getContentSize();
    node->setPosition(node->getPositionX() + shiftInside(box.getMinX(), box.getMaxX(), limit.width),
                      node->getPositionY() + shiftInside(box.getMinY(), box.getMaxY(), limit.height));
}

s2d::Sprite* ScreenToolkit::addRedDot(s2d::Node* button) {
    s2d::Sprite* dot = frameSprite(kRedDotPicture);
    dot->setVisible(false);
    button->addChild(dot);
    return dot;
}

void ScreenToolkit::showRedDot(s2d::Node* dot, const s2d::Node* button) {
    const s2d::Size size = button->getContentSize();
    // The dot is the button's child, so this order counts among the button's children. Position
    // and order are taken afresh at each showing, which follows a button resized since the last
    // one.
    dot->setLocalZOrder(button->getLocalZOrder() + 1);
    dot->setPosition(kRedDotAt.x * size.width, kRedDotAt.y * size.height);
    dot->setVisible(true);
}

void ScreenToolkit::postRedDot(const std::string& notification, bool show) {
    s2d::Node* node = s2d::Node::create();
    node->setTag(show ? kShowTag : kHideTag);
    s2d::NotificationCenter::getInstance()->postNotification(notification, node);
}

bool ScreenToolkit::redDotShown(s2d::Ref* posted) {
    // Null, or an object that is not a node, reads as hide.
    const auto* node = dynamic_cast<s2d::Node*>(posted);
    return node != nullptr && node->getTag() != kHideTag;
}

s2d::Node* ScreenToolkit::addListTouchGuard(s2d::Node* list) {
    s2d::Node* guard = s2d::Node::create();
    // Touch priority follows the scene graph, so the high z order lets the guard be asked before
    // the rows. Being the list's child, it also goes away with the list whose pointer the listener
    // holds.
    list->addChild(guard, kListTouchGuardZOrder);
    auto* listener = s2d::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Answering true claims the touch, and swallowing then keeps it from the rows. Answering false
    // for a touch inside the list lets it pass on to them.
    listener->onTouchBegan = [list](s2d::Touch* touch, s2d::Event*) { return isTouchOutsideList(list, touch); };
    guard->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, guard);
    return guard;
}

bool ScreenToolkit::isTouchOutsideList(const s2d::Node* list, const s2d::Touch* touch) {
    const s2d::Node* parent = list->getParent();
    if (parent == nullptr) return false;
    // The list's bounding box is in its parent's space, so the touch is converted to that space
    // and not to the list's own, which moves and scales with the list.
    return !list->getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

s2d::ScrollView* ScreenToolkit::addVerticalList(s2d::Node* owner, const s2d::Size& viewSize,
                                                s2d::ScrollViewDelegate* delegate, s2d::Node* container) {
    s2d::ScrollView* list = s2d::ScrollView::create(viewSize, container);
    list->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    list->setPosition(0, 0);
    list->setDirection(s2d::ScrollView::Direction::VERTICAL);
    list->setDelegate(delegate);
    owner->addChild(list);
    return list;
}

float ScreenToolkit::fillList(s2d::ScrollView* list, const std::vector<s2d::Node*>& rows, float width, float seconds) {
    float total = 0;
    // The total has to be known before a row is placed, since y grows upwards and the first row
    // hangs from the full height. Rows of 100 and 60 give 160, with tops at 160 and 60.
    for (const s2d::Node* row : rows) total += row != nullptr ? row->getContentSize().height : 0;
    float top = total;
    s2d::Node* container = list->getContainer();
    for (s2d::Node* row : rows) {
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        row->setPosition(0, top);
        container->addChild(row);
        top -= row->getContentSize().height;
    }
    list->setContentSize(s2d::Size(width, total));
    // The offset that lines up the content's top with the view's top. A view of 100 over content
    // of 160 gives -60; content of only 40 gives 60, so short lists also hang from the top.
    const s2d::Vec2 showTop(0, list->getViewSize().height - total);
    if (seconds > 0) {
        list->setContentOffsetInDuration(showTop, seconds);
    } else {
        list->setContentOffset(showTop);
    }
    // Comes after the rows are in the container, so that the walk reaches them and rows added to a
    // hidden list don't animate.
    holdActionsWhileHidden(list);
    return total;
}

s2d::Sprite* ScreenToolkit::addWidthFittedPicture(s2d::Node* node, const std::string& frame) {
    const float width = node->getContentSize().width;
    s2d::Sprite* picture = frameSprite(frame);
    picture->setAnchorPoint(s2d::Vec2(0.5f, 0));
    picture->setPosition(0.5f * width, 0);
    const float own = picture->getContentSize().width;
    // One factor serves both axes, so the height follows: a picture 400 wide on a node 600 wide is
    // drawn 1.5 times as wide and as high.
    if (own > 0) picture->setScale(width / own);
    node->addChild(picture);
    return picture;
}

s2d::Sprite* ScreenToolkit::addRowFrame(s2d::Node* row, const std::string& frame, float widthShare, float leftShare) {
    s2d::Sprite* picture = frameSprite(frame);
    const s2d::Size size = picture->getContentSize();
    // Reads the row's width before the row is resized below, so that width must be set beforehand.
    // A row 600 wide, a share of 0.5 and a picture of 400 by 100 give scale 0.75 and a row of 300
    // by 75. An empty picture keeps scale 1 and leaves the row with zero size.
    const float scale = size.width > 0 ? widthShare * row->getContentSize().width / size.width : 1.0f;
    picture->setScale(scale);
    picture->setAnchorPoint(s2d::Vec2::ANCHOR_BOTTOM_LEFT);
    picture->setPosition(leftShare * size.width * scale, 0);
    row->addChild(picture);
    row->setContentSize(s2d::Size(size.width * scale, size.height * scale));
    return picture;
}

void ScreenToolkit::removeChildrenAtFrameEnd(s2d::Node* parent) {
    for (s2d::Node* child : parent->getChildren()) {
        // The extra reference is handed to the autorelease pool and outlasts the parent's own,
        // which the removal below drops. It has to be taken before that removal.
        child->retain();
        child->autorelease();
    }
    parent->removeAllChildren();
}

void ScreenToolkit::holdActionsWhileHidden(s2d::Node* root, bool seen) {
    if (root == nullptr) return;
    bool shown = seen;
    // Climbs to the top of the tree and stops at the first hidden node. The one answer then serves
    // the whole subtree; a descendant's own visibility is not looked at.
    for (const s2d::Node* node = root; node != nullptr && shown; node = node->getParent()) shown = node->isVisible();
    // The lambda receives itself as an argument because it can't name itself while it is being
    // defined.
    auto visit = [shown](auto&& self, s2d::Node* node) -> void {
        s2d::ActionManager* actions = node->getActionManager();
        if (!shown) {
            // Pauses the node's actions in the action manager rather than pausing the node, so the
            // node's own paused flag still tells a deliberate pause apart when showing again.
            actions->pauseTarget(node);
        } else if (node->isRunning() && !node->isPaused()) {
            actions->resumeTarget(node);
        }
        for (s2d::Node* child : node->getChildren()) self(self, child);
    };
    visit(visit, root);
}

// Measures between two opposite corners after conversion, so the scales of all ancestors count:
// 200 by 100 under a parent at scale 0.5 gives 100 by 50. The absolute values keep a mirrored
// node's size positive. For a rotated node these are the diagonal's extents, not its side lengths.
s2d::Size ScreenToolkit::worldSize(const s2d::Node* node) {
    const s2d::Vec2 origin = node->convertToWorldSpace(s2d::Vec2::ZERO);
    const s2d::Size size = node->getContentSize();
    const s2d::Vec2 corner = node->convertToWorldSpace(s2d::Vec2(size.width, size.height));
    return s2d::Size(std::abs(corner.x - origin.x), std::abs(corner.y - origin.y));
}

s2d::Vec2 ScreenToolkit::worldCentre(const s2d::Node* node) {
    const s2d::Size size = node->getContentSize();
    return node->convertToWorldSpace(s2d::Vec2(0.5f * size.width, 0.5f * size.height));
}

s2d::Scale9Sprite* ScreenToolkit::addPopupPanel(s2d::Node* layer, const std::string& frame, const s2d::Rect& insets,
                                                float height) {
    // The picture's own width is known only once the panel exists, so it is made with an empty
    // size first and sized right after.
    s2d::Scale9Sprite* panel = addPopupPanel(layer, frame, insets, s2d::Size());
    panel->setContentSize(s2d::Size(panel->getOriginalSize().width, height));
    return panel;
}

s2d::Sprite* ScreenToolkit::addPopupContainer(s2d::Node* layer, const s2d::Size& size) {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    auto* container = s2d::Sprite::create();
    container->setContentSize(size);
    container->setPosition(window.width / 2, window.height / 2);
    container->setScale(0);
    layer->addChild(container);
    return container;
}

void ScreenToolkit::addDimmer(s2d::Node* layer, int alpha) {
    // Order -1 draws it below siblings at 0 or above, whenever they are added. Alpha must lie
    // within 0 to 255, as the cast keeps only the low eight bits: 256 would become 0.
    layer->addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, static_cast<uint8_t>(alpha))), -1);
}

s2d::Scale9Sprite* ScreenToolkit::addPopupPanel(s2d::Node* layer, const std::string& frame, const s2d::Rect& insets,
                                                const s2d::Size& size) {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    auto* panel = s2d::Scale9Sprite::createWithSpriteFrameName(frame, insets);
    panel->setContentSize(size);
    panel->setPosition(window.width / 2, window.height / 2);
    panel->setScale(0);
    layer->addChild(panel);
    return panel;
}

s2d::MenuItemToggle* ScreenToolkit::soundSwitch(bool on, const s2d::MenuCallback& callback) {
    // Each state's pressed picture is the other state's normal one, so a held finger already shows
    // what the tap will switch to. The order of the two items must match the on and off indices.
    auto* toggle = s2d::MenuItemToggle::createWithCallback(
        callback, {pictureItem(kSwitchOnPicture, kSwitchOffPicture), pictureItem(kSwitchOffPicture, kSwitchOnPicture)});
    toggle->setSelectedIndex(on ? kSwitchOnItem : kSwitchOffItem);
    return toggle;
}

s2d::Label* ScreenToolkit::nameSwitch(s2d::Node* box, const s2d::Node* item, const std::string& word) {
    s2d::Label* label = systemLabel(word, kSwitchWordSize, kSwitchWordColour, s2d::Vec2(1.0f, 0.5f));
    // Takes the anchor and scale out of the item's position to find its left edge. An unscaled
    // item at x 400, 120 wide and anchored at its middle, starts at 340, so the word ends at 316.
    const float itemLeft = item->getPositionX() - item->getContentSize().width * item->getScaleX() * item->getAnchorPoint().x;
    label->setPosition(itemLeft - kSwitchWordGap, item->getPositionY());
    box->addChild(label);
    return label;
}

ShieldLayer* ScreenToolkit::addSpotlight(s2d::Node* host, const s2d::Node* target, const std::string& hint,
                                         int alignment, int zOrder) {
    if (host == nullptr || target == nullptr) return nullptr;
    // Centre and size are read once here, so the spotlight does not follow a target that moves or
    // is rescaled later. Call it when the target has reached its place.
    ShieldLayer* spotlight = ShieldLayer::create(worldCentre(target), worldSize(target), FingerSprite::eFingerDirection_Up,
                                                 hint, static_cast<FingerSprite::HintAlignment>(alignment), true);
    if (spotlight == nullptr) return nullptr;
    // The spotlight's own coordinates are world coordinates wherever its host stands.
    spotlight->setPosition(s2d::Vec2::ZERO - host->convertToWorldSpace(s2d::Vec2::ZERO));
    host->addChild(spotlight, zOrder);
    return spotlight;
}

FingerSprite* ScreenToolkit::addGuideFinger(s2d::Node* host, const s2d::Node* target, const std::string& hint,
                                            int alignment, int zOrder, int tag) {
    if (host == nullptr || target == nullptr) return nullptr;
    // The earlier finger goes before the new one is made, so at most one with this tag remains,
    // and none if creation fails.
    host->removeChildByTag(tag);
    FingerSprite* finger = FingerSprite::create(FingerSprite::eFingerDirection_Up, hint,
                                                static_cast<FingerSprite::HintAlignment>(alignment));
    if (finger == nullptr) return nullptr;
    const s2d::Size size = target->getContentSize();
    finger->setPosition(host->convertToNodeSpace(target->convertToWorldSpace(s2d::Vec2(size.width / 2, size.height))));
    // The host's own scale in world space, undone so the finger keeps its design size.
    const s2d::Vec2 origin = host->convertToWorldSpace(s2d::Vec2::ZERO);
    // The length of a converted unit step gives the scale even when the host is rotated. With a
    // host at scale 2 the finger gets half of g_IMAGE_SCALE, which the host doubles again.
    const float scaleX = (host->convertToWorldSpace(s2d::Vec2(1, 0)) - origin).length();
    const float scaleY = (host->convertToWorldSpace(s2d::Vec2(0, 1)) - origin).length();
    // A host at scale 0, such as a popup before its pop-in, would mean dividing by zero; the
    // finger then keeps the scale it was created with.
    if (scaleX > 0 && scaleY > 0) {
        finger->setScaleX(g_IMAGE_SCALE / scaleX);
        finger->setScaleY(g_IMAGE_SCALE / scaleY);
    }
    host->addChild(finger, zOrder, tag);
    return finger;
}
