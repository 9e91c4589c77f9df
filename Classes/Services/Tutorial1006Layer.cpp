/*
 * Builds a popup from two corner points: a dim rectangle, a close button and a retained web view
 * handle that is not part of the node tree. The layer loads no page itself; it exposes the handle
 * and the world-space corners so that other code can place one. Closing tells the listener, gives
 * up the handle and removes the layer, in that order. The destructor gives up the handle too, for
 * a layer that goes without its button being pressed.
 */
#include "Services/Tutorial1006Layer.h"

#include "Common/GameScale.h"
#include "Common/ScreenToolkit.h"
#include "Services/WnWebView.h"
#include "s2d/Log.h"
#include "s2d/Menu.h"
#include "s2d/MenuItem.h"
#include "s2d/Sprite.h"

namespace {

constexpr uint8_t kDimOpacity = 78;
constexpr const char* kClosePicture = "ui_game_close.png";
constexpr float kCloseInset = 0.6f;
constexpr int kCloseZOrder = 10000;

}  // namespace

// Follows onEnter and onExit, not construction: a popup that was created but not yet added leaves
// it false.
bool Tutorial1006Layer::showingTutorial = false;

Tutorial1006Layer* Tutorial1006Layer::create(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight,
                                             Tutorial1006Protocol* listener) {
    return s2d::create<Tutorial1006Layer>(topLeft, bottomRight, listener);
}

Tutorial1006Layer::~Tutorial1006Layer() { releaseWebView(); }

bool Tutorial1006Layer::init(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight,
                             Tutorial1006Protocol* listener) {
    if (!s2d::Layer::init()) return false;
    listener_ = listener;
    return initTutorial1006Layer(topLeft, bottomRight);
}

bool Tutorial1006Layer::initTutorial1006Layer(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight) {
    // With y growing upwards, the top left point has the larger y. Corners (100, 500) and (700,
    // 100) give a 600 by 400 rectangle whose lower left corner is placed at (100, 100).
    auto* dim = s2d::LayerColor::create(s2d::Color4B(0, 0, 0, kDimOpacity), bottomRight.x - topLeft.x,
                                        topLeft.y - bottomRight.y);
    dim->setAnchorPoint(s2d::Vec2::ZERO);
    dim->setPosition(topLeft.x, bottomRight.y);
    addChild(dim);

    webView_ = WnWebView::create();
    // The view is not a child of any node, so this reference is what keeps it alive until
    // releaseWebView.
    webView_->retain();
    topLeft_ = convertToWorldSpace(topLeft);
    bottomRight_ = convertToWorldSpace(bottomRight);

    auto* close = ScreenToolkit::pictureItem(kClosePicture, [this](s2d::Ref* sender) { toggleCancelButton(sender); });
    close->setScale(g_IMAGE_SCALE);
    const s2d::Size button = close->getContentSize();
    const s2d::Size layer = getContentSize();
    auto* menu = s2d::Menu::create({close});
    // The button's centre lies 0.6 of its scaled size in from the top right corner, so a button
    // 100 wide leaves a gap of 10 to the edge.
    menu->setPosition(layer.width - button.width * close->getScale() * kCloseInset,
                      layer.height - button.height * close->getScale() * kCloseInset);
    addChild(menu, kCloseZOrder);
    return true;
}

void Tutorial1006Layer::onEnter() {
    s2d::Layer::onEnter();
    showingTutorial = true;
}

void Tutorial1006Layer::onExit() {
    s2d::Layer::onExit();
    showingTutorial = false;
}

void Tutorial1006Layer::releaseWebView() {
    if (!webView_) return;
    WnWebView* view = webView_;
    // Cleared before the release, so the destructor's call after a press of the close button finds
    // null and the reference is given up only once.
    webView_ = nullptr;
    view->release();
}

void Tutorial1006Layer::toggleCancelButton(s2d::Ref*) {
    // Told first, while getWebView still returns the view.
    if (listener_) listener_->onTutorial1006Closed();
    if (webView_) {
        s2d::log("Tutorial1006Layer::toggleCancelButton m_webview->release();");
        releaseWebView();
    }
    // Comes last because leaving the parent may destroy this layer.
    removeFromParent();
}
