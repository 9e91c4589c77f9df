#pragma once
#include <string>

#include "s2d/Button.h"
#include "s2d/MenuItem.h"

namespace s2d {
class Node;
class Touch;
}  // namespace s2d

// The small things every screen wants, written once.
namespace ScreenToolkit {

// A menu item of two sprite frames: normal, and shown while pressed.
s2d::MenuItemSprite* pictureItem(const std::string& normal, const std::string& pressed,
                                 const s2d::MenuCallback& callback = nullptr);

// An image button showing one sprite frame as its normal, pressed and disabled picture.
s2d::Button* pictureButton(const std::string& frame, const s2d::Button::ClickCallback& callback);

// The button tap sound, played before a button's action.
void playTapEffect();

// Whether a touch lies outside the list's bounding box, in the list's parent's space.
bool isTouchOutsideList(const s2d::Node* list, const s2d::Touch* touch);

// An empty node above a scrolling list's rows whose swallowing listener claims every touch that
// begins outside the list, so rows scrolled out of view never take it. Controls that must take
// such touches sit above the list.
s2d::Node* addOutsideTouchFilter(s2d::Node* list, int zOrder);

}  // namespace ScreenToolkit
