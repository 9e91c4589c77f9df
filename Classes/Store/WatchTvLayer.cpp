/*
 * Builds a popup with a title, a content picture, a close button and a video button on one notice
 * frame. init() lays everything out, and the first onEnter() then runs the frame's pop-in. Both
 * buttons end by popping the layer; the video button asks for an ad first.
 */
#include "Store/WatchTvLayer.h"

#include "Common/NoticePanel.h"
#include "Common/PopInPanel.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Services/AdsManager.h"
#include "s2d/Director.h"
#include "s2d/Scale9Sprite.h"

namespace {
constexpr float kFrameHeightShare = 0.6f;  // of the window's height, the frame's centre
constexpr float kBoxHeight = 0.4f;  // of the frame's
constexpr const char* kClosePicture = "ui_czc_guanbi.png";
constexpr float kCloseInset = 0.4f;  // of its scaled size, from the frame's corner
}  // namespace

WatchTvLayer* WatchTvLayer::create() { return s2d::create<WatchTvLayer>(); }

bool WatchTvLayer::init() {
    if (!s2d::Layer::init()) return false;
    initWatchTvLayer();
    return true;
}

void WatchTvLayer::initWatchTvLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    frame_ = NoticePanel::add(this);
    frame_->setPositionY(kFrameHeightShare * window.height);
    const s2d::Size fs = frame_->getContentSize();

    auto* title = ScreenToolkit::frameSprite("ui_qiyu_title.png");
    // The centre sits just under the frame's top edge: in a frame 600 high it is at 594 - 25 =
    // 569.
    title->setPosition(fs.width / 2, fs.height * 0.99f - 25);
    frame_->addChild(title);

    s2d::Scale9Sprite* box = NoticePanel::addBox(frame_, kBoxHeight, 0.5f);
    auto* content = ScreenToolkit::frameSprite("ui_qiyu_content.png");
    content->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(content);

    auto* close = ScreenToolkit::cornerItem(kClosePicture, fs, kCloseInset, [this](s2d::Ref* sender) { toggleBackButton(sender); });
    auto* watch = ScreenToolkit::pictureItem("ui_libao_videoBt.png", [this](s2d::Ref* sender) { toggleSureButton(sender); });
    watch->setPosition(fs.width / 2, fs.height * 0.15f);
    ScreenToolkit::addMenu(frame_, {close, watch});
}

void WatchTvLayer::onEnter() {
    s2d::Layer::onEnter();
    // onEnter() can run again for the same layer, so the flag is cleared on the first pass and the
    // pop-in plays once.
    if (!popInPending_) return;
    popInPending_ = false;
    PopInPanel::run(frame_);
}

void WatchTvLayer::toggleSureButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    // The video is asked for first; popLayer() stays last because the layer may be gone once it
    // returns.
    AdsManager::getInstance()->showAdVideo(eAdVideoType_LuckyEncounter);
    SceneManager::getInstance()->popLayer(this);
}

void WatchTvLayer::toggleBackButton(s2d::Ref*) {
    ScreenToolkit::playTap();
    SceneManager::getInstance()->popLayer(this);
}
