#pragma once
#include <vector>

#include "s2d/Layer.h"
#include "s2d/ScrollView.h"

namespace s2d {
class Scale9Sprite;
}
class FreeGoldItem;

// The list of the ways to earn free diamonds: the video row, then the share and rate rows while
// their online switches are on. A ready-made popup: no screen opens it yet.
class FreeGoldLayer : public s2d::Layer, public s2d::ScrollViewDelegate {
public:
    static FreeGoldLayer* create();
    bool init() override;
    void onEnter() override;

    void initFreeLayer();
    void toggleCloseButton(s2d::Ref* sender);
    void scrollViewDidScroll(s2d::ScrollView* view) override;
    void scrollViewDidZoom(s2d::ScrollView* view) override;

    s2d::Scale9Sprite* getPanel() const { return panel_; }
    s2d::ScrollView* getScrollView() const { return scrollView_; }
    const std::vector<FreeGoldItem*>& getRows() const { return rows_; }
    std::string getTypeName() const override { return "FreeGoldLayer"; }

private:
    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    s2d::ScrollView* scrollView_ = nullptr;
    std::vector<FreeGoldItem*> rows_;
};
