#pragma once
#include <string>

#include "Common/GameTypes.h"
#include "s2d/MenuItem.h"
#include "s2d/ProgressTimer.h"

// The button of one lane's general in the fighting screen's bottom panel: portrait and name, a
// hit-point bar and an anger bar. A full anger bar glows and blinks the ready mark; a fallen
// general shows the fallen mark for good. A press calls the screen's skill callback.
class GeneralSkillButton : public s2d::MenuItemSprite {
public:
    static GeneralSkillButton* create(s2d::Size size, GENERAL_TYPES general, const s2d::MenuCallback& callback);
    using s2d::MenuItemSprite::init;
    bool init(s2d::Size size, GENERAL_TYPES general, const s2d::MenuCallback& callback);
    void initButton();

    void setBlood(float percent);
    float getBlood() const { return m_bloodBar->getPercentage(); }
    void setAnger(float percent);
    float getAnger() const { return m_angerBar->getPercentage(); }

    GENERAL_TYPES getGeneral() const { return m_general; }
    s2d::Sprite* getPortrait() const { return m_portrait; }
    s2d::Sprite* getFallenMark() const { return m_fallenMark; }
    s2d::Sprite* getReadyMark() const { return m_readyMark; }
    s2d::Sprite* getAngerFull() const { return m_angerFull; }
    s2d::Label* getNameLabel() const { return m_nameLabel; }
    std::string getTypeName() const override { return "GeneralSkillButton"; }
    std::string describeContent() const override { return "general=" + std::to_string(m_general); }

    // Below this the general has fallen.
    static constexpr float kFallenBlood = 0.1f;
    static constexpr float kFullAnger = 100.0f;

private:
    GENERAL_TYPES m_general = eGeneralType_None;
    s2d::ProgressTimer* m_bloodBar = nullptr;
    s2d::ProgressTimer* m_angerBar = nullptr;
    s2d::Label* m_nameLabel = nullptr;
    s2d::Sprite* m_portrait = nullptr;
    s2d::Sprite* m_fallenMark = nullptr;
    s2d::Sprite* m_angerFull = nullptr;
    s2d::Sprite* m_readyMark = nullptr;
};
