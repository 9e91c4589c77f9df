/*
 * Lays out a pop-up list of general rows over a tap-catching area and opens it with a scaling
 * animation. All nodes are created in init with the background at scale 0; the first onEnter
 * brings it up to size and then, during the tutorial's picking steps, points at the row to tap.
 * Each row gets the panel's lane and does the placing itself, finding this panel among its
 * ancestors to close it. The close button removes the panel without touching the formation.
 */
#include "Battle/GeneralPanel.h"

#include "Battle/GeneralItem.h"
#include "Common/GameScale.h"
#include "Common/ScreenToolkit.h"
#include "Common/ShieldLayer.h"
#include "GameArchiveManager/GameArchiveManager.h"
#include "s2d/ActionEase.h"
#include "s2d/ActionInstant.h"
#include "s2d/ActionInterval.h"
#include "s2d/Director.h"
#include "s2d/Layer.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr const char* kBackgroundPicture = "ui_buz_bj.png";
const s2d::Rect kBackgroundInsets(160, 100, 250, 50);
constexpr float kBackgroundHeight = 759;
constexpr const char* kTitlePicture = "ui_buz_wujiang.png";
constexpr float kTitleY = 731;
constexpr float kListWidthShare = 0.95f;
constexpr float kListHeight = 639;
const s2d::Vec2 kListAt(14, 32);
constexpr int kListZOrder = 10;
constexpr float kScrollToTopSeconds = 0.3f;
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
const s2d::Vec2 kCloseAt(554, 740);
constexpr float kPopInSeconds = 0.3f;
constexpr int kSpotlightZOrder = 10;
// Same bounds as in GeneralItem.cpp, where a tap on the expected general moves the step on.
constexpr int kFirstPickStep = 3;
constexpr int kLastPickStep = 5;

}  // namespace

GeneralPanel* GeneralPanel::create(SquadType lane, s2d::Size size) { return s2d::create<GeneralPanel>(lane, size); }

bool GeneralPanel::init(SquadType lane, s2d::Size size) {
    if (!s2d::Node::init()) return false;
    // Lane and size must be set before the build, which hands the lane to each row and centres the
    // board in the size.
    lane_ = lane;
    setContentSize(size);
    initGeneralPanel();
    return true;
}

void GeneralPanel::initGeneralPanel() {
    const s2d::Size size = getContentSize();
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    // Takes every tap that reaches it, so nothing below the panel reacts.
    auto* blocker = s2d::MenuItem::create([](s2d::Ref*) {});
    // Covers the whole window, not just the panel's own size, so taps beside the board are caught
    // too.
    blocker->setContentSize(window);
    auto* blockerMenu = s2d::Menu::create({blocker});
    blockerMenu->setPosition(size.width / 2, size.height / 2);
    // Added before the background, so it lies behind the rows and the close button and does not
    // take their taps.
    addChild(blockerMenu);

    background_ = ScreenToolkit::nineSlice(kBackgroundPicture, kBackgroundInsets);
    background_->setContentSize(s2d::Size(background_->getOriginalSize().width, kBackgroundHeight));
    background_->setPosition(size.width / 2, size.height / 2);
    // Stays invisible until onEnter runs the pop-in; without that action the board would never
    // show.
    background_->setScale(0);
    addChild(background_);
    // Content size does not depend on scale, so the layout below works in full-size units although
    // the board is at scale 0.
    const s2d::Size board = background_->getContentSize();

    s2d::Sprite* title = ScreenToolkit::frameSprite(kTitlePicture);
    title->setPosition(board.width / 2, kTitleY);
    background_->addChild(title);

    const float rowWidth = kListWidthShare * board.width;
    auto* container = s2d::Layer::create();
    container->setAnchorPoint(s2d::Vec2::ZERO);
    container->setPosition(0, 0);
    scrollView_ = s2d::ScrollView::create(s2d::Size(rowWidth, kListHeight), container);
    scrollView_->setAnchorPoint(s2d::Vec2::ZERO);
    scrollView_->setPosition(kListAt);
    scrollView_->setDirection(s2d::ScrollView::Direction::VERTICAL);
    scrollView_->setDelegate(this);
    background_->addChild(scrollView_, kListZOrder);
    s2d::log("GeneralPanel: the general list bounces at its ends: %s", scrollView_->isBounceable() ? "yes" : "no");

    // Built only to measure the height of a row and never added to the list. One sample is enough
    // because the height follows from the strip picture and the width, which are the same for each
    // row.
    GeneralItem* sample = GeneralItem::create(lane_, static_cast<GENERAL_TYPES>(0), rowWidth);
    const float rowHeight = sample != nullptr ? sample->getContentSize().height : 0;
    const float listHeight = kGeneralCount * rowHeight;
    // Rows are added in general order and nothing else goes into the container, because
    // showPickGeneralHint finds a row by its child index.
    for (int i = 0; i < kGeneralCount; ++i) {
        GeneralItem* row = GeneralItem::create(lane_, static_cast<GENERAL_TYPES>(i), rowWidth);
        if (row == nullptr) continue;
        row->setAnchorPoint(s2d::Vec2(0, 1));
        // The y axis points up, so row 0 has its top edge at the full list height and later rows
        // go down from there. With rows 100 high the list is 2100 high, row 0 hangs from 2100 and
        // row 20 from 100.
        row->setPosition(0, listHeight - i * rowHeight);
        container->addChild(row);
    }
    container->setContentSize(s2d::Size(rowWidth, listHeight));
    scrollView_->setContentSize(container->getContentSize());
    // Offset 0 would show the bottom of the list. The negative difference lifts the top into view:
    // for a list of 2100 in a window of 639 it is -1461. It comes after the sizes are set, since
    // it depends on them.
    scrollView_->setContentOffsetInDuration(s2d::Vec2(0, kListHeight - listHeight), kScrollToTopSeconds);

    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCloseButton(sender); });
    close->setPosition(kCloseAt);
    auto* closeMenu = s2d::Menu::create({close});
    closeMenu->setPosition(0, 0);
    background_->addChild(closeMenu);
}

void GeneralPanel::onEnter() {
    s2d::Node::onEnter();
    // A node can enter the stage more than once, for example when a covering scene is popped; the
    // pop-in and the hint belong to the first time only.
    if (!firstEntry_) return;
    firstEntry_ = false;
    // The hint waits for the end of the scaling because it points at a button whose place on the
    // screen moves while the board grows.
    background_->runAction(s2d::Sequence::create(s2d::EaseBackInOut::create(s2d::ScaleTo::create(kPopInSeconds, g_IMAGE_SCALE)),
                                                 s2d::CallFunc::create([this] { showPickGeneralHint(); })));
}

// Does nothing outside steps 3 to 5. Within them the step gives the row: step 3 points at row 0,
// step 5 at row 2.
void GeneralPanel::showPickGeneralHint() {
    const int step = GameArchiveManager::getInstance()->getTutorialCount();
    if (step < kFirstPickStep || step > kLastPickStep) return;
    const s2d::Vector<s2d::Node*>& rows = scrollView_->getContainer()->getChildren();
    const auto index = static_cast<size_t>(step - kFirstPickStep);
    // The index check and the cast both end in null, so a short list or a foreign child skips the
    // hint.
    auto* row = index < rows.size() ? dynamic_cast<GeneralItem*>(rows.at(index)) : nullptr;
    if (row == nullptr) return;
    // Taken away only once a row to point at is certain; the early returns above leave the shield
    // as it is.
    ShieldLayer::removeShield();
    ScreenToolkit::addSpotlight(this, row->getChooseButton(), "点击上阵", FingerSprite::eHintAlignment_Right, kSpotlightZOrder);
}

void GeneralPanel::toggleCloseButton(s2d::Ref*) {
    // The handler's own button goes with the panel: keep it alive to the end of the frame.
    retain();
    autorelease();
    removeFromParent();
}

// The panel is the scroll view's delegate but needs no reaction to scrolling or zooming.
void GeneralPanel::scrollViewDidScroll(s2d::ScrollView*) {}

void GeneralPanel::scrollViewDidZoom(s2d::ScrollView*) {}
