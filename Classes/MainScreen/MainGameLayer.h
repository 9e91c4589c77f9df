#pragma once
#include <string>

#include "Common/AchieveProgressProtocol.h"
#include "Common/ActiveProgressProtocol.h"
#include "s2d/Event.h"
#include "s2d/Layer.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

// The main screen, the only child of the main scene. Least form until the main screen is built:
// it is created, remembers whether its content was built on its first entry, shows the bottom
// menu bar with its more tab (the settings popup) and the top frame's task button with its red
// dot, runs the daily refresh of the task screen's day, and sends the back key to the activity's
// exit dialog.
class MainGameLayer : public s2d::Layer, public AchieveProgressProtocol, public ActiveProgressProtocol {
public:
    static MainGameLayer* create();
    ~MainGameLayer() override;
    bool init() override;
    void onEnter() override;
    std::string getTypeName() const override { return "MainGameLayer"; }

    void onKeyReleased(s2d::EventKeyboard::KeyCode key, s2d::Event* event) override;
    void toggleMoreMenuItem(s2d::Ref* sender);

    bool isLayoutBuilt() const { return layoutBuilt_; }
    int getEntryCount() const { return entries_; }

    // The task button and its red dot.
    void toggleAchieveMenuItem(s2d::Ref* sender);
    void onAchieveSuccess(AchievementType kind) override;
    void onActiveSuccess(ActiveEventType kind) override;
    void onExitAchievement(s2d::Ref* object);
    void onBackgroundBack(s2d::Ref* object);
    // On another calendar day: store today and start the day afresh (daily tasks, sharing, the
    // limited-time offer), all in one archive scope; then the red dot follows the two flags.
    void refreshDayActivity();
    s2d::MenuItemSprite* getAchieveButton() const { return achieveButton_; }
    s2d::Sprite* getAchieveRedDot() const { return achieveRedDot_; }

private:
    void initLayout();
    void initTaskButton();
    void showAchieveRedDotIfWaiting();

    bool layoutBuilt_ = false;
    int entries_ = 0;
    s2d::MenuItemSprite* achieveButton_ = nullptr;
    s2d::Sprite* achieveRedDot_ = nullptr;
};
