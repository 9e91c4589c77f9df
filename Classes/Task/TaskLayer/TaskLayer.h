#pragma once
#include <string>

#include "s2d/EventListener.h"
#include "s2d/Layer.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

class AchievementScroll;
class ActiveEventScroll;
namespace s2d {
class Scale9Sprite;
class Touch;
class Event;
}  // namespace s2d

// The task screen (popup 10): the daily tasks with their boxes, shown first, and the
// achievements, as two tabs over one panel, each tab with a badge while a reward waits in it.
// Touches outside the panel are swallowed; only the close button closes it.
class TaskLayer : public s2d::Layer {
public:
    static constexpr const char* kRefreshNotification = "NC_REFRESH_ACHIEVEMENTANDACTIVEEVENT";
    static constexpr const char* kExitNotification = "NC_EXIT_ACHIEVEMENT";

    static TaskLayer* create();
    ~TaskLayer() override;
    bool init() override;
    void onEnter() override;

    void initAchieveLayer();
    void toggleAchieveButton(s2d::Ref* sender);
    void toggleActiveButton(s2d::Ref* sender);
    // Shows each tab's badge exactly when its red-dot flag is set; the object is ignored.
    void updatePrompt(s2d::Ref* object);
    bool touchBegain(s2d::Touch* touch, s2d::Event* event);
    void toggleBackButton(s2d::Ref* sender);

    s2d::Scale9Sprite* getPanel() const { return panel_; }
    AchievementScroll* getAchievementScroll() const { return achieveList_; }
    ActiveEventScroll* getActiveEventScroll() const { return activeList_; }
    s2d::MenuItemSprite* getAchieveTab() const { return achieveTab_; }
    s2d::MenuItemSprite* getActiveTab() const { return activeTab_; }
    s2d::Sprite* getAchieveBadge() const { return achieveBadge_; }
    s2d::Sprite* getActiveBadge() const { return activeBadge_; }
    s2d::MenuItemSprite* getBackButton() const { return backButton_; }
    std::string getTypeName() const override { return "TaskLayer"; }

private:
    bool popInPending_ = true;
    s2d::EventListenerTouchOneByOne* touchListener_ = nullptr;
    s2d::Scale9Sprite* panel_ = nullptr;
    AchievementScroll* achieveList_ = nullptr;
    ActiveEventScroll* activeList_ = nullptr;
    s2d::MenuItemSprite* achieveTab_ = nullptr;
    s2d::MenuItemSprite* activeTab_ = nullptr;
    s2d::Sprite* achieveBadge_ = nullptr;
    s2d::Sprite* activeBadge_ = nullptr;
    s2d::MenuItemSprite* backButton_ = nullptr;
};
