#pragma once
#include "Data/GameDataRecords.h"
#include "s2d/Sprite.h"

namespace s2d {
class Label;
}

// A minister's special-skill card in the minister details: a header, a frame, the caption and
// the skill's text filled from the game data's format for its kind.
class MinisterAddtionItem : public s2d::Sprite {
public:
    static MinisterAddtionItem* create(const s2d::Size& size, const MinisterData& minister);
    bool init(const s2d::Size& size, const MinisterData& minister);

    // The skill text of a record: its kind's format filled with the values as doubles (kind 6 as
    // a percentage, kind 7 with two values, a missing one 0); empty for any other kind.
    static std::string skillText(const MinisterData& minister);

    s2d::Label* getSkillLabel() const { return skill_; }

private:
    void initAddtion();

    MinisterData minister_;
    s2d::Label* caption_ = nullptr;
    s2d::Label* skill_ = nullptr;
};
