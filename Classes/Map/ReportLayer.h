#pragma once
#include "s2d/Layer.h"
#include "s2d/MenuItem.h"

namespace s2d {
class Label;
class Scale9Sprite;
}  // namespace s2d

class ForcesScroll;
class ReportScroll;

// The war-report window (popup 39): the tab of the player's war reports and the tab of the
// forces. It opens on the reports when there are any, and closes on its close button or when a
// revenge attack starts from a report ("NC_DEBRIS_CLOSE").
class ReportLayer : public s2d::Layer {
public:
    static constexpr const char* kRevengeStartedNotification = "NC_DEBRIS_CLOSE";

    // The report windows' veil and panel, the panel at scale 0 for its pop-in; the detail
    // window shares them.
    static s2d::Scale9Sprite* addReportPanel(s2d::Node* layer);
    // Their close button, at the upper right corner of a panel of that size.
    static s2d::MenuItemSprite* closeItem(const s2d::Size& panel, const s2d::MenuCallback& callback);

    static ReportLayer* create();
    bool init() override;
    ~ReportLayer() override;
    void onEnter() override;

    void toggleChangeButton(s2d::Ref* sender);
    void toggleBackButton(s2d::Ref* sender);

    ReportScroll* getReportScroll() const { return reportScroll_; }
    ForcesScroll* getForcesScroll() const { return forcesScroll_; }
    s2d::MenuItemSprite* getReportsTab() const { return reportsTab_; }
    s2d::MenuItemSprite* getForcesTab() const { return forcesTab_; }
    s2d::Label* getTitle() const { return title_; }
    s2d::Label* getNote() const { return note_; }
    std::string getTypeName() const override { return "ReportLayer"; }

private:
    void initReportLayer();
    void showTab(bool reports);

    bool popInPending_ = true;
    s2d::Scale9Sprite* panel_ = nullptr;
    ReportScroll* reportScroll_ = nullptr;
    ForcesScroll* forcesScroll_ = nullptr;
    s2d::MenuItemSprite* reportsTab_ = nullptr;
    s2d::MenuItemSprite* forcesTab_ = nullptr;
    s2d::Label* title_ = nullptr;
    s2d::Label* note_ = nullptr;
};
