#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "GamePlayData/BigInteger.h"
#include "s2d/Node.h"

namespace s2d {
class Label;
class MenuItemSprite;
}  // namespace s2d

// One row of the lane picker: a general's portrait, name, level, combat power and soldier arm,
// and a button that puts him into the picker's lane (a duel level keeps him alone) or takes him
// out of the lane he stands in; either way the picker closes.
class GeneralItem : public s2d::Node {
public:
    static GeneralItem* create(SquadType lane, GENERAL_TYPES general, float width);
    using s2d::Node::init;
    bool init(SquadType lane, GENERAL_TYPES general, float width);

    void initGeneralItem();
    void toggleChooseButton(s2d::Ref* sender);

    // A general's combat power at a level: hit points x attack / 30, scaled by his power factor.
    static BigInteger combatPower(GENERAL_TYPES general, int level);

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::MenuItemSprite* getChooseButton() const { return chooseButton_; }
    s2d::Label* getPowerLabel() const { return powerLabel_; }
    std::string getTypeName() const override { return "GeneralItem"; }

    static constexpr int kInLaneTag = 1;
    static constexpr int kFreeTag = 0;

private:
    SquadType lane_ = eSquadType_0;
    GENERAL_TYPES general_ = eGeneralType_None;
    s2d::MenuItemSprite* chooseButton_ = nullptr;
    s2d::Label* powerLabel_ = nullptr;
};
