/*
 * Drives a Java web view through JNI calls. showWebView turns a design rectangle into frame
 * pixels, and _privateShowWebView then places the view and loads the address. No Java reference is
 * kept: each operation fetches the view object anew through getWnWebView and does nothing without
 * one. Both ways of loading an address check for https before they touch the Java side. A Java
 * call that fails is logged and not reported to the caller.
 */
#include "Services/WnWebView.h"

#include <cmath>

#include "s2d/Director.h"
#include "s2d/GLView.h"
#include "s2d/HttpUrl.h"
#include "s2d/Log.h"

namespace {

bool isHttps(const char* url) {
    // A null address is parsed as an empty string, because the parser's result decides and the
    // pointer itself must not be read.
    const auto parsed = s2d::parseHttpUrl(url ? url : "");
    return parsed && parsed->scheme == "https";
}

bool callUpdateUrl(const phone::JavaObject& view, const char* url) {
    return phone::javaBridge().callVoidMethod(view, WnWebView::kJavaClass, "updateURL", "(Ljava/lang/String;)V",
                                              {std::string(url)});
}

}  // namespace

phone::JavaObject getWnWebView() {
    phone::JavaObject view =
        phone::javaBridge().callStaticObjectMethod(WnWebView::kJavaClass, "getWnWebView", "()Ljava/lang/Object;");
    if (view) s2d::log("jni:getWnWebView have.");
    return view;
}

WnWebView* WnWebView::create() { return s2d::create<WnWebView>(); }

// Ties the Java view's removal to the last release of this handle, so an owner needs no separate
// removeWebView call.
WnWebView::~WnWebView() { removeWebView(); }

bool WnWebView::toFramePixels(const s2d::Rect& design, s2d::Rect& pixels) {
    const s2d::GLView* view = s2d::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const s2d::Size frame = view->getFrameSize();
    const s2d::Size designSize = view->getDesignResolutionSize();
    const float sx = view->getScaleX();
    const float sy = view->getScaleY();
    // These values are divisors below, the design height by way of r, so a zero would spoil the
    // result.
    if (frame.width <= 0 || frame.height <= 0 || designSize.height <= 0 || sx <= 0 || sy <= 0) return false;
    const s2d::Size inDesignUnits(frame.width / sx, frame.height / sy);
    const float r = designSize.height / frame.height;
    const s2d::Vec2 margin((inDesignUnits.width - designSize.width) / 2, (inDesignUnits.height - designSize.height) / 2);
    // Design units become pixels by dividing by r, and the margin is half of what the frame shows
    // beyond the design size. With a 2400 by 1280 frame, a 960 by 640 design and scale 2, the
    // frame is 1200 by 640 units, the margin is (120, 0) and r is 0.5. A rectangle at (100, 50) of
    // 300 by 200 then lands at (440, 100) with 600 by 400. Neither axis is flipped.
    pixels = s2d::Rect(design.origin.x / r + margin.x / r, design.origin.y / r + margin.y / r, design.size.width / r,
                       design.size.height / r);
    return true;
}

void WnWebView::showWebView(const char* url, float x, float y, float width, float height) {
    s2d::Rect pixels;
    if (!toFramePixels(s2d::Rect(x, y, width, height), pixels)) {
        s2d::logWarning("WnWebView: the view has no frame; nothing is shown");
        return;
    }
    _privateShowWebView(url, pixels.origin.x, pixels.origin.y, pixels.size.width, pixels.size.height);
}

void WnWebView::_privateShowWebView(const char* url, float x, float y, float width, float height) {
    if (!isHttps(url)) {
        s2d::logWarning("WnWebView: only https pages are shown");
        return;
    }
    s2d::log("jni:showWebView 1.");
    const phone::JavaObject view = getWnWebView();
    s2d::log("jni:showWebView 2.");
    if (!view) return;
    // The "(IIII)V" signature takes four 32-bit integers, so fractions are cut towards zero: 440.9
    // becomes 440.
    const std::vector<phone::JavaValue> frame{static_cast<int32_t>(std::trunc(x)), static_cast<int32_t>(std::trunc(y)),
                                              static_cast<int32_t>(std::trunc(width)),
                                              static_cast<int32_t>(std::trunc(height))};
    // A failed placement does not stop the address from being loaded below.
    if (!phone::javaBridge().callVoidMethod(view, kJavaClass, "displayWebView", "(IIII)V", frame)) {
        s2d::logWarning("jni:displayWebView is undefined.");
    }
    if (!callUpdateUrl(view, url)) s2d::logWarning("jni:updateURL is undefined.");
}

void WnWebView::updateURL(const char* url) {
    if (!isHttps(url)) {
        s2d::logWarning("WnWebView: only https pages are shown");
        return;
    }
    const phone::JavaObject view = getWnWebView();
    if (view && !callUpdateUrl(view, url)) s2d::logWarning("jni:updateURL is undefined.");
}

void WnWebView::removeWebView() {
    const phone::JavaObject view = getWnWebView();
    if (!view) return;
    if (!phone::javaBridge().callVoidMethod(view, kJavaClass, "removeWebView", "()V")) {
        s2d::logWarning("jni:removeWebView is undefined.");
    }
}
