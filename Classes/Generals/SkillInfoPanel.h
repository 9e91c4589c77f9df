#pragma once
#include "Common/GameTypes.h"
#include "s2d/Label.h"
#include "s2d/Node.h"
#include "s2d/ProgressTimer.h"
#include "s2d/Scale9Sprite.h"

// The skill tab of the general details: how many skills the general has, how far his battle
// experience has filled towards the next, and his whole ladder of artifact levels with a tick
// for each level reached. Built once; it shows the values of that moment.
class SkillInfoPanel : public s2d::Node {
public:
    static SkillInfoPanel* create(const s2d::Size& size, GENERAL_TYPES general);
    bool init(const s2d::Size& size, GENERAL_TYPES general);
    void initSkillInfoPanel();
    void initUpPanelContent();
    void initDownPanelContent();

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::Scale9Sprite* getUpPanel() const { return upPanel_; }
    s2d::Scale9Sprite* getDownPanel() const { return downPanel_; }
    s2d::ProgressTimer* getExperienceBar() const { return experienceBar_; }
    s2d::Label* getExperienceLabel() const { return experienceLabel_; }
    s2d::Label* getSkillCountLabel() const { return skillCountLabel_; }
    std::string getTypeName() const override { return "SkillInfoPanel"; }

    static constexpr const char* kTickPicture = "ui_juesexinxi_gou.png";
    static constexpr const char* kCrossPicture = "ui_juesexinxi_cha.png";

private:
    GENERAL_TYPES general_ = static_cast<GENERAL_TYPES>(0);
    s2d::Scale9Sprite* upPanel_ = nullptr;
    s2d::Scale9Sprite* downPanel_ = nullptr;
    s2d::ProgressTimer* experienceBar_ = nullptr;
    s2d::Label* experienceLabel_ = nullptr;
    s2d::Label* skillCountLabel_ = nullptr;
};
