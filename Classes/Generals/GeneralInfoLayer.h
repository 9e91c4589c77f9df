#pragma once
#include "Common/GameTypes.h"
#include "s2d/Layer.h"

namespace s2d {
class MenuItemSprite;
class Scale9Sprite;
}  // namespace s2d
class ArmyInfoPanel;
class SkillInfoPanel;

// The general details (22): the army tab and the skill tab of one bought general, both built
// once; switching tabs only changes which shows. Closing, by its button or by
// "CLOSE_GENERALINFOLAYER", posts "NC_REFRESH_GENERAL" for the general rows.
class GeneralInfoLayer : public s2d::Layer {
public:
    static GeneralInfoLayer* create(GENERAL_TYPES general);
    ~GeneralInfoLayer() override;
    bool init(GENERAL_TYPES general);
    void initGeneralInfoLayer();
    void onEnter() override;
    void toggleArmyButton(s2d::Ref* sender);
    void toggleSkillButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);
    void onReceiveCloseMessage(s2d::Ref* sender);

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    ArmyInfoPanel* getArmyPanel() const { return armyPanel_; }
    SkillInfoPanel* getSkillPanel() const { return skillPanel_; }
    s2d::MenuItemSprite* getArmyTab() const { return armyTab_; }
    s2d::MenuItemSprite* getSkillTab() const { return skillTab_; }
    std::string getTypeName() const override { return "GeneralInfoLayer"; }

private:
    bool popInPending_ = true;
    bool closing_ = false;
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* panel_ = nullptr;
    ArmyInfoPanel* armyPanel_ = nullptr;
    SkillInfoPanel* skillPanel_ = nullptr;
    s2d::MenuItemSprite* armyTab_ = nullptr;
    s2d::MenuItemSprite* skillTab_ = nullptr;
};
