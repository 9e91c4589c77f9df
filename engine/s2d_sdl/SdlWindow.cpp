/*
 * Shows a finished canvas in an SDL window and turns SDL input into the engine's touches, key
 * events and text. A window comes from open(), which either returns one with a working renderer or
 * reports why not; the destructor undoes as much as was set up. Each present() uploads the canvas
 * to a streaming texture and draws it scaled into the fitted design area, while pumpEvents()
 * drains SDL's queue through handle(). Input uses the same fit in reverse, so positions reach the
 * scene in design coordinates. The queue functions push synthetic SDL events, which take the same
 * path as real ones.
 */
#include "s2d_sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <cstdlib>

#include "s2d/Director.h"
#include "s2d/Event.h"
#include "s2d/EventDispatcher.h"
#include "s2d/Scene.h"
#include "s2d/ScrollView.h"
#include "s2d/TextFieldTTF.h"
#include "s2d_sdl/Canvas.h"
#include "s2d_sdl/SdlLibrary.h"

namespace s2d::sdl {

namespace {
// Sanitizer builds present through SDL's software renderer: the GL drivers keep memory past
// their unloading, which the leak checker reports.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSoftwarePresent = true;
#else
constexpr bool kSoftwarePresent = false;
#endif
}  // namespace

namespace {
// One wheel notch zooms as a pinch that spreads the fingers by a tenth.
constexpr float kZoomPerNotch = 1.1f;

// The shown, zoomable list under a world point that is drawn last: the one two fingers there
// would pinch, whatever buttons lie on it.
ScrollView* zoomableListAt(Node* node, const Vec2& point) {
    // A hidden node rules out its whole subtree, since nothing below it is drawn.
    if (!node->isVisible()) return nullptr;
    std::vector<Node*> children(node->getChildren().begin(), node->getChildren().end());
    // Stable, so siblings of equal z-order keep their child order; walked backwards, the one drawn
    // last is asked first. Sorting a copy leaves the node's own list untouched.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (ScrollView* found = zoomableListAt(*child, point)) return found;
    }
    // The node itself is tested only after its children, so a zoomable list nested in another wins
    // over the outer one.
    auto* list = dynamic_cast<ScrollView*>(node);
    if (!list || !list->isZoomable() || !list->isTouchEnabled()) return nullptr;
    const Rect view = list->getNodeToWorldTransform().applyToRect(Rect(Vec2::ZERO, list->getViewSize()));
    return view.containsPoint(point) ? list : nullptr;
}
}  // namespace

// A variable that is set but empty counts as no display.
bool SdlWindow::hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

std::unique_ptr<SdlWindow> SdlWindow::open(const std::string& title, const Size& design, bool vsync,
                                           std::string* error) {
    std::string problem;
    const SdlApi* sdl = sdlApi(problem);
    if (sdl == nullptr) {
        if (error) *error = "SDL cannot be loaded: " + problem;
        return nullptr;
    }
    // The message is built before the return destroys the half-made window, so SDL's error text is
    // read before the clean-up calls can replace it.
    auto fail = [&](const std::string& why) {
        if (error) *error = why + ": " + sdl->GetError();
        return nullptr;
    };
    const bool display = hasDisplay();
    // The driver is chosen when the video subsystem starts, so this hint has to come before
    // InitSubSystem.
    if (!display) sdl->SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Without a display, or in a sanitizer build, no GL: the frames are drawn in software anyway.
    const bool software = kSoftwarePresent || !display;
    if (software) sdl->SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // Set before the first return that can fail: the destructor calls through this pointer without
    // testing it.
    w->sdl_ = sdl;
    if (sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return fail("SDL video did not start");
    // Marked only after success, so the destructor's QuitSubSystem pairs with a start that really
    // happened.
    w->videoStarted_ = true;
    w->design_ = design;
    // Rounded and kept to at least one pixel: a design width of 0.4 rounds to 0 and becomes 1.
    const int width = std::max(1, static_cast<int>(std::lround(design.width)));
    const int height = std::max(1, static_cast<int>(std::lround(design.height)));
    w->window_ = sdl->CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) return fail("no window");
    const Uint32 flags = vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!software) w->renderer_ = sdl->CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | flags);
    // Reached both when software was chosen above and when the accelerated renderer could not be
    // made. The vsync flag is not passed on here.
    if (!w->renderer_) w->renderer_ = sdl->CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) return fail("no renderer for the window");
    // SDL reads this hint when a texture is created, so it must be set before the first present()
    // makes one.
    sdl->SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl->StartTextInput();
    return w;
}

// Goes from dependant to owner: the texture belongs to the renderer, and the renderer draws into
// the window. Each handle is tested because open() may have stopped halfway.
SdlWindow::~SdlWindow() {
    if (texture_) sdl_->DestroyTexture(texture_);
    if (renderer_) sdl_->DestroyRenderer(renderer_);
    if (window_) sdl_->DestroyWindow(window_);
    if (videoStarted_) sdl_->QuitSubSystem(SDL_INIT_VIDEO);
    // The last user of SDL lets it end whole (its desktop-bus connection goes only then).
    if (sdl_->WasInit(SDL_INIT_EVERYTHING) == 0) sdl_->Quit();
}

// Measured in window units, the ones mouse events use. On a high-DPI display these can differ from
// the output pixels that present() fits to.
DesignViewport SdlWindow::viewport() const {
    int w = 0, h = 0;
    sdl_->GetWindowSize(window_, &w, &h);
    return DesignViewport::fit(design_, static_cast<float>(w), static_cast<float>(h));
}

void SdlWindow::present(const Canvas& canvas) {
    if (canvas.width() <= 0 || canvas.height() <= 0) return;
    // The texture is kept between frames and remade only when the canvas size changes. After a
    // failed creation it stays null, so the next call tries again.
    if (!texture_ || textureWidth_ != canvas.width() || textureHeight_ != canvas.height()) {
        if (texture_) sdl_->DestroyTexture(texture_);
        // Bytes R, G, B, A in memory, as the canvas keeps them.
        texture_ = sdl_->CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, canvas.width(),
                                     canvas.height());
        textureWidth_ = canvas.width();
        textureHeight_ = canvas.height();
        if (!texture_) return;
    }
    // The pitch is in bytes, four per pixel with no padding between rows: a canvas 960 wide gives
    // 3840.
    sdl_->UpdateTexture(texture_, nullptr, canvas.pixels().data(), canvas.width() * 4);
    int outW = 0, outH = 0;
    sdl_->GetRendererOutputSize(renderer_, &outW, &outH);
    const DesignViewport v = DesignViewport::fit(design_, static_cast<float>(outW), static_cast<float>(outH));
    const SDL_Rect target{static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)),
                          static_cast<int>(std::lround(v.width)), static_cast<int>(std::lround(v.height))};
    // The whole output is cleared to opaque black first, so any part the fitted picture does not
    // cover shows as black bars.
    sdl_->SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    sdl_->RenderClear(renderer_);
    sdl_->RenderCopy(renderer_, texture_, nullptr, &target);
    sdl_->RenderPresent(renderer_);
}

bool SdlWindow::pumpEvents() {
    SDL_Event event;
    while (sdl_->PollEvent(&event)) handle(event);
    // Tested after the queue is empty, so events queued behind a close request are still
    // delivered.
    return !closeRequested_;
}

void SdlWindow::handle(const SDL_Event& event) {
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    // Fitted anew for each event, so a resize between two events is taken into account.
    const DesignViewport v = viewport();
    switch (event.type) {
        case SDL_QUIT:
            closeRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT || mouseDown_) break;
            // A press outside the fitted area leaves mouseDown_ false, which also drops the moves
            // and the release that follow it.
            if (!v.containsWindowPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y))) break;
            mouseDown_ = true;
            dispatcher->handleTouchBegan(0, v.windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            // Once a touch has begun, moves and the release are not tested against the area, so a
            // drag that leaves it still gets its end.
            if (mouseDown_)
                dispatcher->handleTouchMoved(0, v.windowToDesign(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            dispatcher->handleTouchEnded(0, v.windowToDesign(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports the opposite sign; negating it makes a positive count zoom
            // in on either setting.
            const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            const float x = static_cast<float>(event.wheel.mouseX), y = static_cast<float>(event.wheel.mouseY);
            // A held button is a finger on the list already: the wheel waits for it.
            if (notches == 0 || mouseDown_ || !v.containsWindowPoint(x, y)) break;
            const Vec2 at = v.windowToDesign(x, y);
            Scene* scene = Director::getInstance()->getRunningScene();
            if (ScrollView* list = scene ? zoomableListAt(scene, at) : nullptr) {
                // Notches multiply: 2 give 1.1 * 1.1 = 1.21, and -1 gives about 0.91, the inverse
                // of one notch in.
                list->zoomAboutWorldPoint(std::pow(kZoomPerNotch, static_cast<float>(notches)), at);
            }
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so holding Backspace deletes once per press.
            if (!event.key.repeat) deliverKey(event.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            deliverKey(event.key.keysym.sym, false);
            break;
        case SDL_TEXTINPUT:
            if (IMEDispatcher::getInstance()->getAttachedField()) IMEDispatcher::getInstance()->insertText(event.text.text);
            break;
        default:
            break;
    }
}

// An attached text field takes Backspace and Return, press and release alike, so Backspace does
// not also act as the back key while typing. Escape still goes through as back.
void SdlWindow::deliverKey(int keycode, bool pressed) {
    IMEDispatcher* ime = IMEDispatcher::getInstance();
    if (ime->getAttachedField() && (keycode == SDLK_BACKSPACE || keycode == SDLK_RETURN)) {
        // Editing keys of an open keyboard.
        if (pressed) keycode == SDLK_BACKSPACE ? ime->deleteBackward() : ime->insertText("\n");
        return;
    }
    if (keycode == SDLK_ESCAPE || keycode == SDLK_BACKSPACE || keycode == SDLK_AC_BACK) {
        Director::getInstance()->getEventDispatcher()->dispatchKeyboard(EventKeyboard::KeyCode::KEY_BACK, pressed);
    }
}

// Only queues the press and release; they take effect at the next pumpEvents(). The point is
// rounded to whole window units, and handle() ignores it if it falls outside the fitted area.
void SdlWindow::queueClick(const Vec2& designPoint) {
    const Vec2 at = viewport().designToWindow(designPoint);
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.windowID = sdl_->GetWindowID(window_);
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = SDL_PRESSED;
    event.button.clicks = 1;
    event.button.x = static_cast<Sint32>(std::lround(at.x));
    event.button.y = static_cast<Sint32>(std::lround(at.y));
    sdl_->PushEvent(&event);
    // PushEvent copies the event, so the same structure can be reused for the release, at the same
    // position.
    event.type = SDL_MOUSEBUTTONUP;
    event.button.state = SDL_RELEASED;
    sdl_->PushEvent(&event);
}

void SdlWindow::queueWheel(const Vec2& designPoint, int notches) {
    const Vec2 at = viewport().designToWindow(designPoint);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = sdl_->GetWindowID(window_);
    event.wheel.y = notches;
    event.wheel.preciseY = static_cast<float>(notches);
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    // handle() looks for the list under this position, so the event has to carry it.
    event.wheel.mouseX = static_cast<Sint32>(std::lround(at.x));
    event.wheel.mouseY = static_cast<Sint32>(std::lround(at.y));
    sdl_->PushEvent(&event);
}

// The zeroed event leaves the repeat field at 0, without which handle() would drop the press.
void SdlWindow::queueKey(int sdlKeycode) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = sdl_->GetWindowID(window_);
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = sdlKeycode;
    sdl_->PushEvent(&event);
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    sdl_->PushEvent(&event);
}

}  // namespace s2d::sdl

namespace s2d::sdl {

// The close takes effect when pumpEvents() reaches the event and then returns false.
void SdlWindow::queueClose() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = sdl_->GetWindowID(window_);
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    sdl_->PushEvent(&event);
}

std::string SdlWindow::videoDriver() const {
    const char* name = sdl_->GetCurrentVideoDriver();
    // SDL gives null when no video driver is running, and a std::string must not be built from
    // null.
    return name ? name : "";
}

}  // namespace s2d::sdl
