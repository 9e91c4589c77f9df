/*
 * Builds the more-games popup and governs how long its web view lives. init lays out the backdrop,
 * the stretched panel, the web view's corners and the close button; entering and leaving the scene
 * switch the shared showing flag. The view is given up by the close button or, failing that, by
 * the destructor, both through releaseWebView.
 */
#include "Services/MoreGameLayer.h"

#include "Common/GameScale.h"
#include "Common/SceneManager.h"
#include "Common/ScreenToolkit.h"
#include "Services/WnWebView.h"
#include "s2d/Director.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Scale9Sprite.h"
#include "s2d/Sprite.h"

namespace {

constexpr uint8_t kBackdropOpacity = 150;
constexpr const char* kPanelPicture = "ui_popup_bj.png";
constexpr const char* kClosePicture = "ui_popup_gb.png";
constexpr float kInsetX = 0.308f;  // fractions of the picture's own size
constexpr float kInsetY = 0.6393f;
constexpr float kInsetSize = 10;
// Y grows upward, so the top corner has the larger fraction: on a panel 714 high the view runs
// from 14.28 up to 642.6.
const s2d::Vec2 kViewTopLeft(0.02f, 0.9f);  // panel fractions
const s2d::Vec2 kViewBottomRight(0.98f, 0.02f);
constexpr float kCloseInset = 0.15f;
constexpr int kCloseZOrder = 10;

}  // namespace

bool MoreGameLayer::showingMoreGame = false;

MoreGameLayer* MoreGameLayer::create(MoreGameLayerDelegate* delegate) { return s2d::create<MoreGameLayer>(delegate); }

MoreGameLayer::~MoreGameLayer() { releaseWebView(); }

bool MoreGameLayer::init(MoreGameLayerDelegate* delegate) {
    if (!s2d::Layer::init()) return false;
    delegate_ = delegate;
    return initMoreGameLayer();
}

bool MoreGameLayer::initMoreGameLayer() {
    const s2d::Size window = s2d::Director::getInstance()->getWinSize();
    addChild(s2d::LayerColor::create(s2d::Color4B(0, 0, 0, kBackdropOpacity)));

    auto* panel = s2d::Scale9Sprite::createWithSpriteFrameName(kPanelPicture);
    if (!panel) return false;
    panel->setScale(g_IMAGE_SCALE);
    const s2d::Size picture = panel->getOriginalSize();
    panel->setCapInsets(s2d::Rect(picture.width * kInsetX, picture.height * kInsetY, kInsetSize, kInsetSize));
    panel->setContentSize(s2d::Size(picture.width, kPanelHeight));
    panel->setPosition(window.width / 2, window.height / 2);
    addChild(panel);
    const s2d::Size size = panel->getContentSize();

    webView_ = WnWebView::create();
    // The view is not added as a child; this reference is the layer's own hold on it until
    // releaseWebView.
    webView_->retain();
    // The corners are converted only after the panel has its scale, size and position, since all
    // three enter the result.
    topLeft_ = panel->convertToWorldSpace(s2d::Vec2(size.width * kViewTopLeft.x, size.height * kViewTopLeft.y));
    bottomRight_ =
        panel->convertToWorldSpace(s2d::Vec2(size.width * kViewBottomRight.x, size.height * kViewBottomRight.y));

    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCancelButton(sender); });
    const s2d::Size button = close->getContentSize();
    auto* menu = s2d::Menu::create({close});
    // Puts the button's centre just inside the panel's top right corner: a button 100 wide sits 15
    // left of the edge.
    menu->setPosition(size.width - button.width * kCloseInset, size.height - button.height * kCloseInset);
    panel->addChild(menu, kCloseZOrder);
    return true;
}

void MoreGameLayer::onEnter() {
    s2d::Layer::onEnter();
    showingMoreGame = true;
}

void MoreGameLayer::onExit() {
    s2d::Layer::onExit();
    showingMoreGame = false;
}

void MoreGameLayer::releaseWebView() {
    // The pointer is cleared before the release, so the destructor's call after a close does
    // nothing.
    if (!webView_) return;
    WnWebView* view = webView_;
    webView_ = nullptr;
    view->release();
}

void MoreGameLayer::toggleCancelButton(s2d::Ref*) {
    releaseWebView();
    if (delegate_) delegate_->onMoreGameClosed();
    // Comes last, so that no member is used once the layer is given up for removal.
    SceneManager::getInstance()->popLayer(this);
}
