#pragma once
#include <initializer_list>
#include <vector>

#include "s2d/EventListener.h"
#include "s2d/Layer.h"
#include "s2d/MenuItem.h"

namespace s2d {

// Holds menu items and routes taps to them. It claims (and swallows) a touch only when the
// touch starts on an enabled, visible item and the menu and all its ancestors are visible;
// the topmost item wins. The item is selected while the finger stays on it, and its callback
// runs on release over it; a cancelled touch only deselects. By default it fills the window,
// placed at its centre.
class Menu : public Layer {
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    bool init() override;
    virtual bool initWithArray(const std::vector<MenuItem*>& items);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void alignItemsVertically(float padding = 5.0f);
    void alignItemsHorizontally(float padding = 5.0f);
    // The item that a touch at this world point would reach, if any.
    MenuItem* getItemForTouch(const Vec2& world) const;
    MenuItem* getSelectedItem() const { return selected_; }

    // A touch still held when the menu leaves the scene is dropped with it.
    void onExit() override;

    std::string getTypeName() const override { return "Menu"; }

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled();

    bool enabled_ = true;
    MenuItem* selected_ = nullptr;
    bool tracking_ = false;
};

}  // namespace s2d
