#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The card of one enemy lane on the line-up screen: the lane's enemy general with his level,
// soldier arm and soldier level, framed by the kind of the lane's general table ("1003" and
// "1004" lanes show their general stronger). A lane without a general hides its card.
class EnemyGeneralItem : public s2d::Node {
public:
    static EnemyGeneralItem* create(s2d::Size size, int generalId, int level, SquadType lane);
    using s2d::Node::init;
    bool init(s2d::Size size, int generalId, int level, SquadType lane);

    void initEnemyGeneralItem();
    static std::string getSoldierType(SOLDIER_TYPES arm);
    // The frame picture and the shown level for a lane table kind.
    static std::string framePicture(const std::string& tableKind);
    static int shownLevel(const std::string& tableKind, int level);

    s2d::Label* getNameLabel() const { return nameLabel_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getArmCaption() const { return armCaption_; }
    s2d::Label* getSoldierLevelLabel() const { return soldierLevelLabel_; }
    s2d::Scale9Sprite* getFrame() const { return frame_; }
    s2d::Sprite* getPortrait() const { return portrait_; }
    std::string getTypeName() const override { return "EnemyGeneralItem"; }

    // Ids below this stand for no general.
    static constexpr int kFirstGeneralId = 1000;

private:
    int generalId_ = 0;
    int level_ = 0;
    s2d::Label* nameLabel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* soldierLevelLabel_ = nullptr;
    float portraitScale_ = 1.0f;
    SquadType lane_ = eSquadType_0;
    s2d::Label* armCaption_ = nullptr;
    s2d::Scale9Sprite* frame_ = nullptr;
    s2d::Sprite* portrait_ = nullptr;
};
