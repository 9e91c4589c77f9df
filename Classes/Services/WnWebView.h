#pragma once
#include <string>

#include "phone/JavaBridge.h"
#include "s2d/Ref.h"
#include "s2d/Types.h"

// The native handle of the web view the Java side draws over the game: it places the view over
// a rectangle in design coordinates, loads an address and removes the view again. The Java view
// goes when the last reference to the handle does. Only https addresses are loaded.
class WnWebView : public s2d::Ref {
public:
    static constexpr const char* kJavaClass = "org/pelm/utilities/WnWebView";

    static WnWebView* create();
    ~WnWebView() override;
    bool init() { return true; }

    void showWebView(const char* url, float x, float y, float width, float height);
    void _privateShowWebView(const char* url, float x, float y, float width, float height);
    void updateURL(const char* url);
    void removeWebView();

    // The design rectangle in the frame's pixels; nothing when the view has no frame yet.
    static bool toFramePixels(const s2d::Rect& design, s2d::Rect& pixels);
};

// The Java side's web-view object; null when there is none.
phone::JavaObject getWnWebView();
