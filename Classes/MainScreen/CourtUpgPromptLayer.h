#pragma once
#include "s2d/Layer.h"

namespace s2d {
class Label;
class Scale9Sprite;
}  // namespace s2d

// The court level-up notice (33): the drums' restored durability and one kowtow's coins before
// and after the rise. Built once; both buttons only close it.
class CourtUpgPromptLayer : public s2d::Layer {
public:
    static CourtUpgPromptLayer* create();
    bool init() override;
    void onEnter() override;
    void toggleOkButton(s2d::Ref* sender);
    void toggleCloseButton(s2d::Ref* sender);

    s2d::Label* getBeforeLabel() const { return before_; }
    s2d::Label* getAfterLabel() const { return after_; }
    s2d::Label* getRepairLabel() const { return repair_; }
    std::string getTypeName() const override { return "CourtUpgPromptLayer"; }

private:
    void initNoteLayer();

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::Label* repair_ = nullptr;
    s2d::Label* before_ = nullptr;
    s2d::Label* after_ = nullptr;
};
