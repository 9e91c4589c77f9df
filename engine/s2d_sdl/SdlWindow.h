#pragma once
#include <memory>
#include <string>

#include "s2d/Types.h"
#include "s2d_sdl/DesignViewport.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace s2d::sdl {

class Canvas;
struct SdlApi;

// A desktop window showing the drawn frames, the design area fitted in keeping its aspect, and
// the player's input handed to the engine: the left mouse button as touch 0 in design
// coordinates, Escape and Backspace as the back key (Backspace and typing go to an attached
// text field instead), the mouse wheel as a pinch about the pointer of the zoomable list under it
// (the map), the window's close button as a request to leave. With no display (no
// DISPLAY or WAYLAND_DISPLAY) SDL's off-screen video driver is used. SDL is loaded by the first
// open (SdlLibrary).
class SdlWindow {
public:
    // Whether a display is set (DISPLAY or WAYLAND_DISPLAY); without one the window is off-screen.
    static bool hasDisplay();
    // Null, with the reason, when no window can be had.
    static std::unique_ptr<SdlWindow> open(const std::string& title, const Size& design, bool vsync,
                                           std::string* error = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void present(const Canvas& canvas);
    // Hands every waiting event to the engine; false once the window was asked to close.
    bool pumpEvents();
    bool closeRequested() const { return closeRequested_; }
    // Where the design area lies in the window now (window coordinates, as the mouse has them).
    DesignViewport viewport() const;
    // Puts a left click at a design point on the window's own event queue (for scripts and
    // tests); it is handled by the next pumpEvents.
    void queueClick(const Vec2& designPoint);
    // Puts wheel notches at a design point on the queue (positive: away from the user, zoom in).
    void queueWheel(const Vec2& designPoint, int notches);
    // Puts a press of that SDL key code on the queue.
    void queueKey(int sdlKeycode);
    // Puts the request to close the window on the queue, as its close button does.
    void queueClose();
    // The SDL video driver in use ("x11", "wayland", "offscreen", ...).
    std::string videoDriver() const;

    // What one event does (public for the tests of the mapping).
    void handle(const SDL_Event& event);

private:
    SdlWindow() = default;
    void deliverKey(int keycode, bool pressed);

    const SdlApi* sdl_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
    Size design_;
    bool mouseDown_ = false;
    bool closeRequested_ = false;
    bool videoStarted_ = false;
};

}  // namespace s2d::sdl
