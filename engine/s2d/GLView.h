#pragma once
#include <string>

#include "s2d/Ref.h"
#include "s2d/Types.h"

namespace s2d {

// What the platform's GL context is asked for before the view is made.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// The window the engine draws into. Headless it only records its geometry; the design size
// (the size the game lays out in) equals the frame size unless set.
class GLView : public Ref {
public:
    static GLView* createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor = 1.0f);

    const std::string& getViewName() const { return title_; }
    const Size& getFrameSize() const { return frameSize_; }
    void setFrameSize(float width, float height);
    float getFrameZoomFactor() const { return zoomFactor_; }
    void setDesignResolutionSize(float width, float height);
    const Size& getDesignResolutionSize() const { return designSize_; }
    float getScaleX() const { return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1.0f; }
    float getScaleY() const { return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1.0f; }
    Size getVisibleSize() const { return designSize_; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }

    static void setGLContextAttrs(const GLContextAttrs& attrs);
    static GLContextAttrs getGLContextAttrs();

private:
    std::string title_;
    Size frameSize_;
    Size designSize_;
    float zoomFactor_ = 1.0f;
};

}  // namespace s2d
