#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"
#include "s2d/Vector.h"

namespace s2d {

using MenuCallback = std::function<void(Ref* sender)>;

// A tappable entry of a Menu. Without pictures its content size is its hit area. Its anchor is
// its centre; the hit test uses its content rectangle.
class MenuItem : public Node {
public:
    static MenuItem* create();
    static MenuItem* create(const MenuCallback& callback);
    bool init() override;
    virtual bool initWithCallback(const MenuCallback& callback);

    // Runs the callback with the item as sender, when enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(const MenuCallback& callback) { callback_ = callback; }
    // The content rectangle in the parent's space (ignoring rotation).
    Rect rect() const;
    // Whether a world point lies on the item's content.
    bool containsWorldPoint(const Vec2& world) const;

    std::string getTypeName() const override { return "MenuItem"; }

private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

// An item showing one of three pictures: normal, selected (while the finger is on it) and
// disabled; a missing selected or disabled picture falls back to the normal one.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, const MenuCallback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  const MenuCallback& callback = nullptr);
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const MenuCallback& callback);

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }
    // The picture shown now.
    Node* getShownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    std::string getTypeName() const override { return "MenuItemSprite"; }
    std::string describeContent() const override;

protected:
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image, int z);

    Node* normal_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

// A MenuItemSprite whose pictures come from image files or sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const MenuCallback& callback);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile = "",
                                 const std::string& disabledFile = "", const MenuCallback& callback = nullptr);
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
    std::string getTypeName() const override { return "MenuItemImage"; }
};

// An item showing a label (or any node); its content size follows the label's.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Node* label, const MenuCallback& callback = nullptr);
    virtual bool initWithLabel(Node* label, const MenuCallback& callback);
    void setLabel(Node* label);
    Node* getLabel() const { return label_; }
    // Sets the text when the shown node is a Label, and refits the item.
    void setString(const std::string& text);
    std::string getTypeName() const override { return "MenuItemLabel"; }

private:
    Node* label_ = nullptr;
};

// Several items of which one is shown; each activation moves to the next, then the callback runs.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, std::initializer_list<MenuItem*> items);
    static MenuItemToggle* createWithCallback(const MenuCallback& callback, const std::vector<MenuItem*>& items);
    void addSubItem(MenuItem* item);
    const Vector<MenuItem*>& getSubItems() const { return subItems_; }
    void setSelectedIndex(unsigned int index);
    unsigned int getSelectedIndex() const { return selectedIndex_; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    std::string getTypeName() const override { return "MenuItemToggle"; }

private:
    Vector<MenuItem*> subItems_;
    unsigned int selectedIndex_ = 0;
    MenuItem* shown_ = nullptr;
};

}  // namespace s2d
