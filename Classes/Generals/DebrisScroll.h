#pragma once
#include "Common/SceneManager.h"
#include "s2d/Node.h"
#include "s2d/ScrollView.h"

namespace s2d {
class Layer;
class Touch;
class Event;
}  // namespace s2d
class DebrisItem;

// The fragment popup's list of the cities granting the general's fragments, first row at the
// top; touches beginning outside it go no further.
class DebrisScroll : public s2d::Node, public s2d::ScrollViewDelegate {
public:
    static constexpr float kScrollBackDuration = 0.3f;

    static DebrisScroll* createWithContentSize(const s2d::Size& size, const GENERALDEBRISDATA& data);
    bool init(const s2d::Size& size, const GENERALDEBRISDATA& data);
    void initLayout();
    void reloadUpgradeItems();
    void scrollViewDidScroll(s2d::ScrollView*) override {}
    void scrollViewDidZoom(s2d::ScrollView*) override {}
    bool isTouchOutsideDebrisList(s2d::Touch* touch, s2d::Event* event) const;

    s2d::ScrollView* getScrollView() const { return scrollView_; }
    std::vector<DebrisItem*> getRows() const;
    std::string getTypeName() const override { return "DebrisScroll"; }

private:
    s2d::ScrollView* scrollView_ = nullptr;
    GENERALDEBRISDATA data_;
    s2d::Layer* content_ = nullptr;
};
