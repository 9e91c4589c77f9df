/*
 * Puts a lone close button in the window's corner and pops the layer through SceneManager when it
 * is tapped.
 */
#include "Common/StandInPopupLayer.h"

#include "Common/SceneManager.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
}  // namespace

bool StandInPopupLayer::init() {
    if (!s2d::Layer::init()) return false;
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // The callback goes through the virtual toggleCloseButton, so a subclass can change what
    // closing does by overriding it.
    auto* close = s2d::MenuItemSprite::create(s2d::Sprite::createWithSpriteFrameName(kClosePicture), nullptr,
                                              [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    const s2d::Size size = close->getContentSize();
    // A 60 by 60 button in a 640 by 960 window goes to (610, 930).
    close->setPosition(window.width - size.width / 2, window.height - size.height / 2);
    auto* menu = s2d::Menu::create({close});
    menu->setPosition(0, 0);
    addChild(menu);
    return true;
}

void StandInPopupLayer::toggleCloseButton(s2d::Ref*) { SceneManager::getInstance()->popLayer(this); }
