#pragma once
#include <vector>

#include "Common/GameTypes.h"
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace s2d

// The general-unlocked notice (19): "恭喜解锁了武将：%s" with the general's portrait, stored
// level, combat power, attack, hit points and aptitude icons. It changes nothing.
class UnlockGenerallayer : public s2d::Layer {
public:
    static UnlockGenerallayer* create(GENERAL_TYPES general);
    bool init(GENERAL_TYPES general);
    void initUnlockLayer();
    void onEnter() override;
    void toggleCloseButton(s2d::Ref* sender);

    // The aptitude icon of a general number; empty for a number outside 0 to 20.
    static std::string getZiZhiImageName(GENERAL_TYPES general);

    GENERAL_TYPES getGeneral() const { return general_; }
    s2d::Label* getLevelLabel() const { return levelLabel_; }
    s2d::Label* getPowerLabel() const { return powerLabel_; }
    s2d::Label* getAttackLabel() const { return attackLabel_; }
    s2d::Label* getHpLabel() const { return hpLabel_; }
    const std::vector<s2d::Sprite*>& getAptitudeIcons() const { return aptitudeIcons_; }
    std::string getTypeName() const override { return "UnlockGenerallayer"; }

private:
    bool popInPending_ = true;
    GENERAL_TYPES general_{};
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* levelLabel_ = nullptr;
    s2d::Label* powerLabel_ = nullptr;
    s2d::Label* attackLabel_ = nullptr;
    s2d::Label* hpLabel_ = nullptr;
    std::vector<s2d::Sprite*> aptitudeIcons_;
};
