#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "Common/MyGeneralItemProtocol.h"
#include "Common/SquadFormationProtocol.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class MenuItem;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The card of one of the player's lanes on the line-up screen: the lane's general (portrait,
// name, level, soldier arm and its level) or an empty slot. It follows the formation and tells
// its delegate when tapped; it also carries the tutorial's lane hints.
class MyGeneralItem : public s2d::Node, public SquadFormationProtocol {
public:
    static MyGeneralItem* create(s2d::Size size, SquadType lane, MyGeneralItemProtocol* delegate);
    using s2d::Node::init;
    bool init(s2d::Size size, SquadType lane, MyGeneralItemProtocol* delegate);
    ~MyGeneralItem() override;
    void onEnter() override;

    void initMyGeneralItem();
    void toggleIconButton(s2d::Ref* sender);
    void onSquadFormationChanged(SquadType lane, GENERAL_TYPES general) override;
    void updateGeneralInfo(GENERAL_TYPES general);
    static std::string getSoldierType(SOLDIER_TYPES arm);
    void showDispatchGeneralHint();

    SquadType getLane() const { return lane_; }
    s2d::Sprite* getPortrait() const { return portrait_; }
    s2d::Sprite* getBadge() const { return badge_; }
    s2d::Label* getNameLabel() const { return nameLabel_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getArmCaption() const { return armCaption_; }
    s2d::Label* getArmLevelLabel() const { return armLevelLabel_; }
    s2d::MenuItem* getTapArea() const { return tapArea_; }
    std::string getTypeName() const override { return "MyGeneralItem"; }
    std::string describeContent() const override;

    static constexpr const char* kEmptyPortrait = "ui_kaizhan_kong.png";

private:
    void addLaneHint(const std::string& hint, int zOrder);

    SquadType lane_ = eSquadType_0;
    s2d::Sprite* portrait_ = nullptr;
    s2d::Sprite* badge_ = nullptr;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* armCaption_ = nullptr;
    s2d::Label* armLevelLabel_ = nullptr;
    s2d::Scale9Sprite* frame_ = nullptr;
    float portraitScale_ = 1.0f;
    MyGeneralItemProtocol* delegate_ = nullptr;
    s2d::MenuItem* tapArea_ = nullptr;
    GENERAL_TYPES shown_ = eGeneralType_None;
};
