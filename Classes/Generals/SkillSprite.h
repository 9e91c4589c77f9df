#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/Sprite.h"

// One general's skill icon of the skill icon strip; its one child is the skill picture.
class SkillSprite : public s2d::Sprite {
public:
    static SkillSprite* create(GENERAL_TYPES general);
    using s2d::Sprite::init;
    bool init(GENERAL_TYPES general);
    void initSkillSprite();
    // The skill picture of a general; empty for generals without one. A type outside 0 to 20
    // fails the hard check.
    static std::string getSkillIcon(GENERAL_TYPES general);

    GENERAL_TYPES getGeneral() const { return general_; }
    std::string getTypeName() const override { return "SkillSprite"; }

private:
    GENERAL_TYPES general_ = static_cast<GENERAL_TYPES>(0);
};
