#pragma once
#include <string>
#include <vector>

#include "s2d/MenuItem.h"

namespace s2d {
class Layer;
class Node;
class Scale9Sprite;
}  // namespace s2d

// The layout the three shortfall popups (coins, diamonds, awaken pills) share: a veil, a panel
// with the title, two store rows hanging one below the other, and a close button. The rows do
// all the buying; the popups only show them and close.
namespace ShortfallPanel {
// The width each row is made with.
float rowWidth();
// Builds the layout on the popup and returns the panel, at scale 0 for its pop-in. Null rows
// (a row that could not be built) are left out; the others keep their places.
s2d::Scale9Sprite* build(s2d::Layer* popup, const std::string& title, const std::vector<s2d::Node*>& rows,
                         const s2d::MenuCallback& onClose);
// The close button's action: the tap, then the popup leaves through the dispatcher.
void close(s2d::Layer* popup);
}  // namespace ShortfallPanel
