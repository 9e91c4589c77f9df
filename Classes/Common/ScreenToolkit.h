#pragma once
#include <string>
#include <vector>

#include "s2d/Button.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"
#include "s2d/Types.h"

namespace s2d {
class Label;
class Menu;
class MenuItem;
class Node;
class Scale9Sprite;
class ScrollView;
class ScrollViewDelegate;
class Touch;
}  // namespace s2d

class FingerSprite;
class ShieldLayer;

// The small things every screen wants: picture buttons, the tap sound, the button pulse, a red
// dot on a button, the red-dot notifications of the main screen, labels in the game's two fonts,
// and the guard that keeps touches beginning outside a scrolling list away from its rows.
class ScreenToolkit {
public:
    static constexpr const char* kBitmapFont = "minijianhuali.fnt";
    static constexpr const char* kSystemFont = "Arial";
    static constexpr const char* kRedDotPicture = "ui_achieve_point.png";
    // The colour of the words a screen writes on a light panel or frame, and on a dark one.
    static constexpr s2d::Color3B kTextOnLight{40, 32, 24};
    static constexpr s2d::Color3B kTextOnDark{236, 232, 224};
    static constexpr int kListTouchGuardZOrder = 100;

    // A missing frame is logged and gives an empty sprite, so a layout never holds null.
    static s2d::Sprite* frameSprite(const std::string& frame);
    // A nine-slice picture; a missing frame gives an empty one, as frameSprite does.
    static s2d::Scale9Sprite* nineSlice(const std::string& frame, const s2d::Rect& capInsets);
    static s2d::MenuItemSprite* pictureItem(const std::string& normal, const std::string& pressed,
                                            const s2d::MenuCallback& callback = nullptr);
    // Both states show the frame.
    static s2d::MenuItemSprite* pictureItem(const std::string& frame, const s2d::MenuCallback& callback);
    static void setItemPicture(s2d::MenuItemSprite* item, const std::string& frame);
    // A menu of the items at the parent's origin, so each item stands where it was placed.
    static s2d::Menu* addMenu(s2d::Node* parent, const std::vector<s2d::MenuItem*>& items, int zOrder = 0);
    // A picture item at the upper right corner of a panel of that size, `inset` of its own
    // scaled size in from both edges (the popups' close buttons).
    static s2d::MenuItemSprite* cornerItem(const std::string& frame, const s2d::Size& panel, float inset,
                                           const s2d::MenuCallback& callback);
    // An image button showing one frame as its normal, pressed and disabled picture.
    static s2d::Button* pictureButton(const std::string& frame, const s2d::Button::ClickCallback& callback);

    static void playTap();
    static void playLevelUp();
    // Scale to `peak` in `up` seconds, then back to 1 in `down` seconds; earlier pulses stop.
    static void pulse(s2d::Node* node, float peak, float up, float down);

    static s2d::Label* bitmapLabel(const std::string& text, float scale, const s2d::Color3B& colour,
                                   const s2d::Vec2& anchor = s2d::Vec2::ANCHOR_MIDDLE);
    static s2d::Label* systemLabel(const std::string& text, float size, const s2d::Color3B& colour,
                                   const s2d::Vec2& anchor = s2d::Vec2::ANCHOR_MIDDLE);
    // Lines of bitmap-font text centred across a panel, the first centred at `top` (panel units),
    // each next one a line and a half below; in the order given, so a screen can update one.
    static std::vector<s2d::Label*> addTextLines(s2d::Node* panel, const std::vector<std::string>& lines, float top,
                                                 float scale, const s2d::Color3B& colour);
    // Puts a label's left edge right after another's scaled width, on its line.
    static void placeAfter(s2d::Node* follower, const s2d::Node* leader);
    // The word that says what a number is, in the bitmap font (at `scale` of the number's size)
    // just left of it on its line. It is the number's child, so it follows the number wherever a layout
    // moves it.
    static s2d::Label* addCaptionBefore(s2d::Label* number, const std::string& words, const s2d::Color3B& colour,
                                        float scale = 1.0f);
    // Moves a node that a layout put partly outside its parent's box by the least distance that
    // brings it inside, on each axis where it fits; a node already inside stays where it is.
    static void keepInsideParent(s2d::Node* node);

    // A hidden red dot, child of the button.
    static s2d::Sprite* addRedDot(s2d::Node* button);
    // Shows the dot at the button's upper right, one z order above the button.
    static void showRedDot(s2d::Node* dot, const s2d::Node* button);
    // Posts a fresh autoreleased node tagged 1 (show) or 0 (hide); observers read only the tag.
    static void postRedDot(const std::string& notification, bool show);
    static bool redDotShown(s2d::Ref* posted);

    // The outside-touch guard of a scrolling list: an empty child at a high z order whose
    // swallowing listener claims every touch beginning outside the list's rectangle.
    static s2d::Node* addListTouchGuard(s2d::Node* list);
    static bool isTouchOutsideList(const s2d::Node* list, const s2d::Touch* touch);

    // A vertical scrolling list over the owner from its lower left, the delegate told of its
    // scrolling; its rows go into a fresh container, or into the one given.
    static s2d::ScrollView* addVerticalList(s2d::Node* owner, const s2d::Size& viewSize,
                                            s2d::ScrollViewDelegate* delegate, s2d::Node* container = nullptr);
    // Stacks the rows in the list's container from the top down, each by its own height (null
    // rows are passed over), sizes the content to them at `width` and shows the top, sliding
    // there over `seconds` (at once for 0). Answers the rows' total height.
    static float fillList(s2d::ScrollView* list, const std::vector<s2d::Node*>& rows, float width, float seconds = 0);
    template <class Row>
    static float fillList(s2d::ScrollView* list, const std::vector<Row*>& rows, float width, float seconds = 0) {
        return fillList(list, std::vector<s2d::Node*>(rows.begin(), rows.end()), width, seconds);
    }
    // A picture standing on the node's bottom edge at its middle, scaled to the node's width
    // (a missing frame gives an empty, unscaled one).
    static s2d::Sprite* addWidthFittedPicture(s2d::Node* node, const std::string& frame);
    // A list row's frame: the picture scaled to `widthShare` of the row's width, on the row's
    // bottom edge `leftShare` of its own scaled width in from the left; the row takes the
    // picture's scaled size.
    static s2d::Sprite* addRowFrame(s2d::Node* row, const std::string& frame, float widthShare = 1.0f,
                                    float leftShare = 0.0f);

    // Takes every child off the node but keeps each alive to the end of the frame, so a child
    // whose own handler asked for the removal finishes that handler safely.
    static void removeChildrenAtFrameEnd(s2d::Node* parent);

    // While the node or an ancestor is hidden, the actions in its subtree wait where they are
    // (a tab's looping row animations would otherwise run every frame for nobody); once it shows,
    // they go on. Call it after the visibility changes, after an entry (which resumes the subtree)
    // and after rows are added. Nodes paused on purpose or not running stay as they are.
    // `seen` false holds them as if hidden: a node outside a scroll view's window.
    static void holdActionsWhileHidden(s2d::Node* root, bool seen = true);

    // A popup's nine-slice panel of the picture's own width and the given height, centred in the
    // window at scale 0 for its pop-in.
    static s2d::Scale9Sprite* addPopupPanel(s2d::Node* layer, const std::string& frame, const s2d::Rect& insets,
                                            float height);
    // A popup's empty container of the given size, centred in the window at scale 0 for its
    // pop-in; the panel's pictures go inside it.
    static s2d::Sprite* addPopupContainer(s2d::Node* layer, const s2d::Size& size);
    // A popup's black veil over the whole window, behind its panel.
    static void addDimmer(s2d::Node* layer, int alpha);
    // A popup's nine-slice panel of the given size, centred in the window at scale 0 for its pop-in.
    static s2d::Scale9Sprite* addPopupPanel(s2d::Node* layer, const std::string& frame, const s2d::Rect& insets,
                                            const s2d::Size& size);

    // The two-state sound switch of the settings and pause dialogs: item 0 shows "on" (pressed:
    // "off"), item 1 the reverse; it starts on item 1 when the switch is off.
    static constexpr unsigned int kSwitchOnItem = 0;
    static constexpr unsigned int kSwitchOffItem = 1;
    static s2d::MenuItemToggle* soundSwitch(bool on, const s2d::MenuCallback& callback);
    // The word that says what a sound switch switches, on the switch's box left of the switch
    // (the switch's menu stands at the box's origin).
    static constexpr const char* kMusicSwitchWord = "音乐";
    static constexpr const char* kEffectSwitchWord = "音效";
    static s2d::Label* nameSwitch(s2d::Node* box, const s2d::Node* item, const std::string& word);

    // A tutorial spotlight over the target (pointing up), added to the host at the z order and
    // placed so that its world-space layout lies over the target wherever the host stands.
    static ShieldLayer* addSpotlight(s2d::Node* host, const s2d::Node* target, const std::string& hint,
                                     int alignment, int zOrder);

    // A lone pointing finger, without a spotlight (every touch goes on as before): its tip on the
    // target's top edge, centre, drawn at the size of every other finger whatever the host's
    // scale. It is the host's child with the tag, replacing an earlier one; the host is the target
    // or a node that moves with it.
    static FingerSprite* addGuideFinger(s2d::Node* host, const s2d::Node* target, const std::string& hint,
                                        int alignment, int zOrder, int tag);

    // A node's size and centre in world space.
    static s2d::Size worldSize(const s2d::Node* node);
    static s2d::Vec2 worldCentre(const s2d::Node* node);
};
