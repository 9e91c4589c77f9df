#pragma once
#include "Services/Tutorial1006Protocol.h"
#include "s2d/Layer.h"
#include "s2d/Types.h"

class WnWebView;

// The web-view tutorial popup: a dim rectangle between two points with room for a web view and
// a close button. It holds its web view until it closes.
class Tutorial1006Layer : public s2d::Layer {
public:
    // True while a tutorial popup is in the scene.
    static bool showingTutorial;

    static Tutorial1006Layer* create(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight,
                                     Tutorial1006Protocol* listener);
    ~Tutorial1006Layer() override;
    bool init(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight, Tutorial1006Protocol* listener);
    using s2d::Layer::init;
    bool initTutorial1006Layer(const s2d::Vec2& topLeft, const s2d::Vec2& bottomRight);
    void onEnter() override;
    void onExit() override;
    std::string getTypeName() const override { return "Tutorial1006Layer"; }

    void toggleCancelButton(s2d::Ref* sender);

    WnWebView* getWebView() const { return webView_; }
    const s2d::Vec2& getWebViewTopLeft() const { return topLeft_; }
    const s2d::Vec2& getWebViewBottomRight() const { return bottomRight_; }

private:
    void releaseWebView();

    WnWebView* webView_ = nullptr;
    Tutorial1006Protocol* listener_ = nullptr;
    s2d::Vec2 topLeft_;
    s2d::Vec2 bottomRight_;
};
