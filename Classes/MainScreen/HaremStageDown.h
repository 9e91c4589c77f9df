#pragma once
#include "Common/GameTypes.h"
#include "Common/HaremDataProtocol.h"
#include "s2d/EventListener.h"
#include "s2d/Node.h"
#include "s2d/Sprite.h"

class JomboHarem;

// The lower harem stage, over the battle host's area: the selected lady shown large, tapped to
// raise her intimacy, at most one counted tap every 0.05 s.
class HaremStageDown : public s2d::Node, public HaremDataProtocol {
public:
    static HaremStageDown* create(const s2d::Size& size);
    ~HaremStageDown() override;
    bool init(const s2d::Size& size);
    void onEnter() override;

    void onToggleHaremBtn(HaremType lady);
    void touchEnableReset(float dt);
    void onHaremDataUpdate() override {}
    void onHaremHave(HaremType lady, bool owned) override;

    JomboHarem* getShownHarem() const { return shown_; }
    bool isTouchEnabled() const { return touchEnable_; }
    std::string getTypeName() const override { return "HaremStageDown"; }

    static constexpr float kTapGap = 0.05f;

private:
    bool onTouchHaremStage(s2d::Touch* touch);

    s2d::Sprite* background_ = nullptr;
    JomboHarem* shown_ = nullptr;  // a child
    bool touchEnable_ = true;
};
