#pragma once
#include <string>

#include "s2d/Event.h"
#include "s2d/Layer.h"

// The main screen, the only child of the main scene. Least form until the main screen is built:
// it is created, remembers whether its content was built on its first entry, holds the battle
// host's least form, shows the bottom menu bar with its more tab (the settings popup), and sends
// the back key to the activity's exit dialog.
class MainGameLayer : public s2d::Layer {
public:
    static MainGameLayer* create();
    bool init() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }

    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;
    void toggleMoreMenuItem(s2d::Ref* sender);

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }

private:
    void initLayout();

    bool layoutBuilt_ = false;
    int entries_ = 0;
};
