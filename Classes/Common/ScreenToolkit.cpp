#include "Common/ScreenToolkit.h"

#include "Common/AudioManager.h"
#include "s2d/EventDispatcher.h"
#include "s2d/EventListener.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"
#include "s2d/Touch.h"

namespace ScreenToolkit {

s2d::MenuItemSprite* pictureItem(const std::string& normal, const std::string& pressed,
                                 const s2d::MenuCallback& callback) {
    return s2d::MenuItemSprite::create(s2d::Sprite::createWithSpriteFrameName(normal),
                                       s2d::Sprite::createWithSpriteFrameName(pressed), callback);
}

s2d::Button* pictureButton(const std::string& frame, const s2d::Button::ClickCallback& callback) {
    s2d::Button* button = s2d::Button::create(frame, frame, frame, s2d::Button::TextureResType::PLIST);
    if (button != nullptr) button->addClickEventListener(callback);
    return button;
}

void playTapEffect() { AudioManager::getInstance()->playGameEffect(eEffect_ButtonTap, false); }

bool isTouchOutsideList(const s2d::Node* list, const s2d::Touch* touch) {
    const s2d::Node* parent = list->getParent();
    const s2d::Vec2 point = parent != nullptr ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return !list->getBoundingBox().containsPoint(point);
}

s2d::Node* addOutsideTouchFilter(s2d::Node* list, int zOrder) {
    s2d::Node* filter = s2d::Node::create();
    auto* listener = s2d::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [list](s2d::Touch* touch, s2d::Event*) { return isTouchOutsideList(list, touch); };
    filter->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, filter);
    list->addChild(filter, zOrder);
    return filter;
}

}  // namespace ScreenToolkit
