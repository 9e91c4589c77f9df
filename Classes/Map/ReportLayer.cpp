/*
 * Builds the war-report window once, during init, and afterwards switches what it shows. Both
 * lists are created up front at the same spot on the panel; showTab shows one and hides the other,
 * and sets the tab pictures, title and note to match. A tap on either tab reaches showTab through
 * toggleChangeButton. The close button and the notice of a started revenge both end in
 * toggleBackButton, which hands the layer to SceneManager for removal. The observer registered
 * while building is removed in the destructor.
 */
#include "Map/ReportLayer.h"

#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Map/ForcesScroll.h"
#include "Map/ForcesWarManager.h"
#include "Map/ReportScroll.h"
#include "s2d/Label.h"
#include "s2d/MenuItem.h"
#include "s2d/NotificationCenter.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kPanelPicture = "ui_zhanbao_bj.png";
const s2d::Rect kPanelInsets(60, 120, 360, 430);
constexpr float kPanelHeight = 670;
// Out of 255, so the veil is about half opaque.
constexpr uint8_t kDim = 125;
constexpr const char* kReportsTabNormal = "ui_zhanbao_zahnbaoP.png";
constexpr const char* kReportsTabSelected = "ui_zhanbao_zahnbaoN.png";
constexpr const char* kForcesTabNormal = "ui_zhanbao_shiliP.png";
constexpr const char* kForcesTabSelected = "ui_zhanbao_shiliN.png";
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr const char* kSeparatorPicture = "ui_zhanbao_xian.png";
constexpr const char* kBottomStripPicture = "ui_zhanbao_xia.png";
constexpr float kTabLeftShare = 0.05f;
constexpr float kTabTopInset = 87;
constexpr float kTabStep = 1.05f;  // button widths between the tab centres
constexpr float kCloseInset = 0.4f;  // of the button's scaled size, in from the panel's corner
constexpr int kMenuZOrder = 10;
constexpr float kListWidthShare = 0.95f;
// Half of what kListWidthShare leaves over: 0.025 + 0.95 + 0.025 = 1, which centres the list on
// the panel. Change the two together.
constexpr float kListLeftShare = 0.025f;
constexpr float kListBottomGap = 47;
constexpr float kBottomStripY = 10;
const s2d::Color3B kTextColour(60, 44, 28);
constexpr float kTitleScale = 2.0f;
constexpr float kTitleTopInset = 41;
constexpr float kNoteScale = 0.8f;

constexpr const char* kReportsTitle = "我方战报";
constexpr const char* kForcesTitle = "势力详情";
// Tells the player that at most 20 reports are kept and that extra ones get overwritten. The 20 is
// plain text, not tied to a constant here.
constexpr const char* kReportsNote = "战报上限20封，多余的会被覆盖，请主公尽快批阅！";

// Sets the picture by hand, so a tab keeps its selected look for as long as its list is shown and
// not just during the tap.
void showSelected(s2d::MenuItemSprite* tab, bool selected) {
    if (selected) {
        tab->selected();
    } else {
        tab->unselected();
    }
}

}  // namespace

ReportLayer* ReportLayer::create() { return s2d::create<ReportLayer>(); }

s2d::Scale9Sprite* ReportLayer::addReportPanel(s2d::Node* layer) {
    // The veil goes in before the panel, so the panel is drawn over it.
    ScreenToolkit::addDimmer(layer, kDim);
    return ScreenToolkit::addPopupPanel(layer, kPanelPicture, kPanelInsets, kPanelHeight);
}

s2d::MenuItemSprite* ReportLayer::closeItem(const s2d::Size& panel, const s2d::MenuCallback& callback) {
    return ScreenToolkit::cornerItem(kClosePicture, panel, kCloseInset, callback);
}

bool ReportLayer::init() {
    if (!s2d::Layer::init()) return false;
    initReportLayer();
    return true;
}

ReportLayer::~ReportLayer() {
    // The observer's callback captures this, so it must not outlive the layer.
    s2d::NotificationCenter::getInstance()->removeObserver(this, kRevengeStartedNotification);
}

void ReportLayer::initReportLayer() {
    panel_ = addReportPanel(this);
    const s2d::Size panel = panel_->getContentSize();

    reportsTab_ = ScreenToolkit::pictureItem(kReportsTabNormal, kReportsTabSelected,
                                             [this](s2d::Ref* sender) { toggleChangeButton(sender); });
    const s2d::Size tab = reportsTab_->getContentSize();
    // Puts the tab's left edge at 5% of the panel's width and its top edge 87 below the panel's
    // top.
    reportsTab_->setPosition(kTabLeftShare * panel.width + tab.width / 2, panel.height - tab.height / 2 - kTabTopInset);
    forcesTab_ = ScreenToolkit::pictureItem(kForcesTabNormal, kForcesTabSelected,
                                            [this](s2d::Ref* sender) { toggleChangeButton(sender); });
    // For a tab 100 wide the centres are 105 apart, which leaves a gap of 5.
    forcesTab_->setPosition(reportsTab_->getPositionX() + kTabStep * tab.width, reportsTab_->getPositionY());
    auto* close = closeItem(panel, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    // The lists join the panel later with the default z-order; the higher one keeps the buttons
    // above them.
    ScreenToolkit::addMenu(panel_, {reportsTab_, forcesTab_, close}, kMenuZOrder);

    s2d::Sprite* separator = ScreenToolkit::frameSprite(kSeparatorPicture);
    // Anchored at its top, so the line hangs from the lower edge of the tabs.
    separator->setAnchorPoint(s2d::Vec2(0.5f, 1));
    separator->setPosition(panel.width / 2, reportsTab_->getPositionY() - tab.height / 2);
    panel_->addChild(separator);

    // The list hangs from the separator's lower edge. With the separator at 500 and 4 high, the
    // list is 453 high with its top at 496, so its bottom is at 43.
    const s2d::Size list(kListWidthShare * panel.width, separator->getPositionY() - kListBottomGap);
    const s2d::Vec2 listAt(kListLeftShare * panel.width, separator->getPositionY() - separator->getContentSize().height);
    reportScroll_ = ReportScroll::createWithContentSize(list);
    reportScroll_->setAnchorPoint(s2d::Vec2(0, 1));
    reportScroll_->setPosition(listAt);
    panel_->addChild(reportScroll_);
    forcesScroll_ = ForcesScroll::createWithContentSize(list);
    forcesScroll_->setAnchorPoint(s2d::Vec2(0, 1));
    forcesScroll_->setPosition(listAt);
    panel_->addChild(forcesScroll_);

    s2d::Sprite* strip = ScreenToolkit::frameSprite(kBottomStripPicture);
    strip->setAnchorPoint(s2d::Vec2(0.5f, 0));
    strip->setPosition(panel.width / 2, kBottomStripY);
    panel_->addChild(strip);

    title_ = ScreenToolkit::bitmapLabel("", kTitleScale, kTextColour);
    title_->setPosition(panel.width / 2, panel.height - kTitleTopInset);
    panel_->addChild(title_);
    note_ = ScreenToolkit::bitmapLabel("", kNoteScale, kTextColour);
    note_->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(note_);

    // Needs both tabs, both lists and both labels, so it comes after all of them; it also fills in
    // the texts left empty above.
    showTab(!ForcesWarManager::getInstance()->getDebrisJsonData().empty());

    // The null sender marks a close that did not come from the button.
    s2d::NotificationCenter::getInstance()->addObserver(this, [this](s2d::Ref*) { toggleBackButton(nullptr); },
                                                        kRevengeStartedNotification);
}

void ReportLayer::showTab(bool reports) {
    showSelected(reportsTab_, reports);
    showSelected(forcesTab_, !reports);
    reportScroll_->setVisible(reports);
    forcesScroll_->setVisible(!reports);
    title_->setString(reports ? kReportsTitle : kForcesTitle);
    note_->setString(reports ? kReportsNote : "");
}

void ReportLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter runs again whenever the layer returns to the stage, but the panel pops in the first
    // time only.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(panel_);
}

void ReportLayer::toggleChangeButton(s2d::Ref* sender) {
    ScreenToolkit::playTap();
    // Any sender but the reports tab selects the forces. A tap on the tab already shown also
    // passes through here and sets its picture again.
    showTab(sender == reportsTab_);
}

// Also the handler of a started revenge, which has played its own tap.
void ReportLayer::toggleBackButton(s2d::Ref* sender) {
    if (sender != nullptr) ScreenToolkit::playTap();
    // Keep this last: the layer may be gone once it is popped.
    SceneManager::getInstance()->popLayer(this);
}
