#pragma once
#include "Common/GameTypes.h"
#include "s2d/Node.h"
#include "s2d/ScrollView.h"

namespace s2d {
class Scale9Sprite;
}  // namespace s2d

// A picker for the general of one lane: a scrolling list of the player's 21 generals
// (`GeneralItem` rows) whose buttons put a general into the lane or take him out of the
// formation; any choice closes the panel. An ordinary node its owner adds; no screen shows it,
// the line-up screen has its own grid.
class GeneralPanel : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static constexpr int kGeneralCount = 21;

    static GeneralPanel* create(SquadType lane, s2d::Size size);
    using s2d::Node::init;
    bool init(SquadType lane, s2d::Size size);
    void onEnter() override;

    void initGeneralPanel();
    void toggleCloseButton(s2d::Ref* sender);
    void scrollViewDidScroll(s2d::ScrollView* view) override;
    void scrollViewDidZoom(s2d::ScrollView* view) override;
    void showPickGeneralHint();

    s2d::Scale9Sprite* getBackground() const { return background_; }
    s2d::ScrollView* getScrollView() const { return scrollView_; }
    SquadType getLane() const { return lane_; }
    std::string getTypeName() const override { return "GeneralPanel"; }

private:
    bool firstEntry_ = true;
    s2d::Scale9Sprite* background_ = nullptr;
    s2d::ScrollView* scrollView_ = nullptr;
    SquadType lane_ = eSquadType_0;
};
