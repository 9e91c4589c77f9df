/*
 * Records the window's geometry and passes design size changes on to the Director when this view
 * is the one it uses.
 */
#include "s2d/GLView.h"

#include "s2d/Director.h"

namespace s2d {

namespace {
GLContextAttrs g_contextAttrs;
}

GLView* GLView::createWithRect(const std::string& title, const Rect& rect, float frameZoomFactor) {
    auto* view = new GLView();
    view->title_ = title;
    view->frameSize_ = rect.size;
    view->designSize_ = rect.size;
    view->zoomFactor_ = frameZoomFactor;
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    // Compared before frameSize_ changes. A view of 800x600 in both sizes resized to 1024x768
    // takes the new design size too, while a separately set 960x640 design stays.
    const bool designFollows = designSize_ == frameSize_;
    frameSize_ = Size(width, height);
    if (designFollows) setDesignResolutionSize(width, height);
}

void GLView::setDesignResolutionSize(float width, float height) {
    designSize_ = Size(width, height);
    Director* director = Director::getInstance();
    if (director->getOpenGLView() == this) director->setWinSize(designSize_);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { g_contextAttrs = attrs; }

GLContextAttrs GLView::getGLContextAttrs() { return g_contextAttrs; }

}  // namespace s2d
