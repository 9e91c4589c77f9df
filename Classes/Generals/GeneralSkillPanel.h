#pragma once
#include "Common/GameTypes.h"
#include "s2d/Node.h"
#include "s2d/Vector.h"

class SkillSprite;

// A row of generals' skill icons lined up from the strip's right edge towards the left, in the
// order they were added. No screen shows it yet.
class GeneralSkillPanel : public s2d::Node {
public:
    static GeneralSkillPanel* create();
    bool init() override;
    void initPanel();
    void addSkillIcon(GENERAL_TYPES general);
    // Every icon of the general goes; the others close the gaps.
    void removeSkillIcon(GENERAL_TYPES general);
    void updateSkillIconPointion();

    const s2d::Vector<SkillSprite*>& getIcons() const { return icons_; }
    std::string getTypeName() const override { return "GeneralSkillPanel"; }

private:
    s2d::Vector<SkillSprite*> icons_;
};
