#pragma once
#include <string>

#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace s2d
class MinisterAddtionItem;

// One of the ruler's timed skills as the details show it.
struct SodrunSkill {
    std::string name;
    std::string describe;
};

// The minister details (16): portrait, name, level, coins per hour and a short biography; a
// minister's special-skill card, or for the ruler (row 0) his three timed skills. Built from the
// data of the moment it opens; its one button closes it.
class MinisterAdditionLayer : public s2d::Layer {
public:
    static constexpr int kRulerSkillCount = 3;

    static MinisterAdditionLayer* create(int index);
    bool init(int index);
    void toggleCloseButton(s2d::Ref* sender);

    static SodrunSkill getSodrunSkillDescibe(int skill);
    static std::string getMinisterBiography(int id);

    int getMinister() const { return index_; }
    s2d::Scale9Sprite* getPanel() const { return panel_; }
    s2d::Label* getLevelLabel() const { return level_; }
    s2d::Label* getOutputLabel() const { return output_; }
    s2d::Label* getBiographyLabel() const { return biography_; }
    int getSkillCardCount() const { return skillCards_; }
    MinisterAddtionItem* getSpecialCard() const { return specialCard_; }
    std::string getTypeName() const override { return "MinisterAdditionLayer"; }

private:
    void initAdditionLayer();
    void initSodrunSkillInfo();
    s2d::Sprite* createItem(const s2d::Size& size, int skill);

    int index_ = 0;
    int skillCards_ = 0;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Scale9Sprite* biographyPanel_ = nullptr;
    s2d::Label* level_ = nullptr;
    s2d::Label* output_ = nullptr;
    s2d::Label* biography_ = nullptr;
    MinisterAddtionItem* specialCard_ = nullptr;
};
