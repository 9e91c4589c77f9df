#pragma once
#include "s2d/Node.h"
#include "s2d/Types.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Sprite;
}  // namespace s2d

// The battle host filling the main screen's map tab. Least form until the battle host is built:
// it holds only the war-report button at its bottom-right corner, shown while the player holds
// a city, with the dot counting the unread war reports ("NC_NEW_DEBRIS" refreshes it).
class BattleStage : public s2d::Node {
public:
    static BattleStage* create(s2d::Size size);
    using s2d::Node::init;
    bool init(s2d::Size size);
    ~BattleStage() override;

    void onDebrisButton(s2d::Ref* sender);
    void onNewDebris(s2d::Ref* sender);

    s2d::MenuItemSprite* getDebrisButton() const { return debrisButton_; }
    s2d::Sprite* getUnreadDot() const { return unreadDot_; }
    std::string getTypeName() const override { return "BattleStage"; }

private:
    void initLayout();

    s2d::Sprite* unreadDot_ = nullptr;
    s2d::Label* unreadCount_ = nullptr;
    s2d::MenuItemSprite* debrisButton_ = nullptr;
};
