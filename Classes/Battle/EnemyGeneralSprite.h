#pragma once
#include <string>

#include "Battle/BattleStage/FightingStage/SoldierPlacement.h"
#include "s2d/Sprite.h"

namespace s2d {
class Label;
}  // namespace s2d

// The animated figure of one slain enemy general with his name under it, as the settlement shows
// every enemy general killed in the battle. Only the placement's general id is read.
class EnemyGeneralSprite : public s2d::Sprite {
public:
    static EnemyGeneralSprite* create(const SOLDIER_PLACEMENT& placement);
    using s2d::Sprite::init;
    bool init(const SOLDIER_PLACEMENT& placement);
    bool initGeneralSprite();

    const SOLDIER_PLACEMENT& getPlacement() const { return placement_; }
    // The figure runs one of the general's two attack animations; with no known animation it is
    // an empty sprite and the name stands alone.
    s2d::Sprite* getFigure() const { return figure_; }
    s2d::Label* getNameLabel() const { return name_; }
    std::string getTypeName() const override { return "EnemyGeneralSprite"; }

private:
    SOLDIER_PLACEMENT placement_;
    s2d::Sprite* figure_ = nullptr;
    s2d::Label* name_ = nullptr;
};
