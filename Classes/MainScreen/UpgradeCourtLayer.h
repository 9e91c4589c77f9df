#pragma once
#include <string>

#include "s2d/Layer.h"

namespace s2d {
class Label;
class MenuItemSprite;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// What a court step shows: its picture and the general's and ruler's skills it unlocks.
struct CourtInfo {
    std::string stepPicture;
    std::string generalSkillName;
    std::string generalSkillIcon;
    std::string rulerSkillName;
    std::string rulerSkillIcon;
};

// The court advancement dialog (21): the current and the next court step, what the next one
// unlocks and its coin price. Advancing raises the step and the court level by one. During
// tutorial step 20 a spotlight points at the advance button and a short purse advances unpaid.
class UpgradeCourtLayer : public s2d::Layer {
public:
    static constexpr int kTutorialStep = 20;
    static constexpr int kSpotlightZOrder = 10;

    static UpgradeCourtLayer* create();
    bool init() override;
    void onEnter() override;
    void updateInfo();
    static CourtInfo getCourtInfo(int step);
    void toggleUpButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void showCourtUpgradeFinger();

    s2d::Label* getCostLabel() const { return cost_; }
    s2d::Sprite* getCurrentStepPicture() const { return currentStep_; }
    s2d::Sprite* getNextStepPicture() const { return nextStep_; }
    s2d::Label* getGeneralSkillLabel() const { return generalSkillName_; }
    s2d::Label* getRulerSkillLabel() const { return rulerSkillName_; }
    s2d::Sprite* getRulerSkillIcon() const { return rulerSkillIcon_; }
    s2d::MenuItemSprite* getUpButton() const { return upButton_; }
    std::string getTypeName() const override { return "UpgradeCourtLayer"; }

private:
    void initUpgradeCourt();

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* cost_ = nullptr;
    s2d::Sprite* currentStep_ = nullptr;
    s2d::Sprite* nextStep_ = nullptr;
    s2d::Sprite* unlockPanel_ = nullptr;
    s2d::Label* generalSkillName_ = nullptr;
    s2d::Sprite* generalSkillIcon_ = nullptr;
    s2d::Label* rulerSkillName_ = nullptr;
    s2d::Sprite* rulerSkillIcon_ = nullptr;
    s2d::MenuItemSprite* upButton_ = nullptr;
};
