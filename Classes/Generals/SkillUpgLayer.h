#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "GeneralData/GeneralSkillHelper.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
}  // namespace s2d

// The new-skill notice (25): "%s获得了新技能！", the skill count before and after, the newest
// skill's name and its description (at most two lines). It changes nothing.
class SkillUpgLayer : public s2d::Layer {
public:
    static SkillUpgLayer* create(GENERAL_TYPES general);
    bool init(GENERAL_TYPES general);
    void initUnlockLayer();
    void onEnter() override;
    void toggleCloseButton(s2d::Ref* sender);

    // A description split at "-" (empty pieces dropped): the first two pieces, else the whole.
    static std::vector<std::string> descriptionLines(const std::string& line);
    // The notice's line "name: description" of a skill level. Unlike the skill tab it gives the
    // battle skills' amounts in full digits, always with their rate, and a rate only for the
    // even kinds and kind 19 (other odd kinds show their value as written).
    static std::string newSkillLine(const ArtifactLevelEntry& entry);

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::Label* getTitleLabel() const { return title_; }
    s2d::Label* getCountBeforeLabel() const { return countBefore_; }
    s2d::Label* getCountAfterLabel() const { return countAfter_; }
    s2d::Label* getSkillNameLabel() const { return skillName_; }
    const std::vector<s2d::Label*>& getDescriptionLabels() const { return description_; }
    std::string getTypeName() const override { return "SkillUpgLayer"; }

private:
    bool popInPending_ = true;
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* title_ = nullptr;
    s2d::Label* countBefore_ = nullptr;
    s2d::Label* countAfter_ = nullptr;
    s2d::Label* skillName_ = nullptr;
    std::vector<s2d::Label*> description_;
};
