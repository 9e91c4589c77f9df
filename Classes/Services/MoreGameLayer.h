#pragma once
#include "Services/MoreGameLayerDelegate.h"
#include "s2d/Layer.h"
#include "s2d/Types.h"

class WnWebView;

// The more-games popup: a panel with room for a web view and a close button. It holds its web
// view from its layout until it closes; releasing the view removes the Java one.
class MoreGameLayer : public s2d::Layer {
public:
    static constexpr float kPanelHeight = 714;

    // True while a more-games popup is in the scene.
    static bool showingMoreGame;

    static MoreGameLayer* create(MoreGameLayerDelegate* delegate);
    ~MoreGameLayer() override;
    bool init(MoreGameLayerDelegate* delegate);
    using s2d::Layer::init;
    bool initMoreGameLayer();
    void onEnter() override;
    void onExit() override;
    std::string getTypeName() const override { return "MoreGameLayer"; }

    void toggleCancelButton(s2d::Ref* sender);

    MoreGameLayerDelegate* getDelegate() const { return delegate_; }
    WnWebView* getWebView() const { return webView_; }
    // The web view's corners in world coordinates.
    const s2d::Vec2& getWebViewTopLeft() const { return topLeft_; }
    const s2d::Vec2& getWebViewBottomRight() const { return bottomRight_; }

private:
    void releaseWebView();

    WnWebView* webView_ = nullptr;
    MoreGameLayerDelegate* delegate_ = nullptr;
    s2d::Vec2 topLeft_;
    s2d::Vec2 bottomRight_;
};
