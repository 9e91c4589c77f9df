#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <string>

namespace s2d::sdl {

// The SDL2 and SDL_ttf functions the window and the glyphs use, from the libraries opened when a
// run first opens a window or draws a text: a headless run never maps SDL and its X11, Wayland,
// sound and font libraries.
struct SdlApi {
    decltype(&::SDL_GetError) GetError = nullptr;
    decltype(&::SDL_SetHint) SetHint = nullptr;
    decltype(&::SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&::SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&::SDL_WasInit) WasInit = nullptr;
    decltype(&::SDL_Quit) Quit = nullptr;
    decltype(&::SDL_CreateWindow) CreateWindow = nullptr;
    decltype(&::SDL_DestroyWindow) DestroyWindow = nullptr;
    decltype(&::SDL_GetWindowSize) GetWindowSize = nullptr;
    decltype(&::SDL_GetWindowID) GetWindowID = nullptr;
    decltype(&::SDL_GetCurrentVideoDriver) GetCurrentVideoDriver = nullptr;
    decltype(&::SDL_CreateRenderer) CreateRenderer = nullptr;
    decltype(&::SDL_DestroyRenderer) DestroyRenderer = nullptr;
    decltype(&::SDL_GetRendererOutputSize) GetRendererOutputSize = nullptr;
    decltype(&::SDL_SetRenderDrawColor) SetRenderDrawColor = nullptr;
    decltype(&::SDL_RenderClear) RenderClear = nullptr;
    decltype(&::SDL_RenderCopy) RenderCopy = nullptr;
    decltype(&::SDL_RenderPresent) RenderPresent = nullptr;
    decltype(&::SDL_CreateTexture) CreateTexture = nullptr;
    decltype(&::SDL_UpdateTexture) UpdateTexture = nullptr;
    decltype(&::SDL_DestroyTexture) DestroyTexture = nullptr;
    decltype(&::SDL_StartTextInput) StartTextInput = nullptr;
    decltype(&::SDL_PollEvent) PollEvent = nullptr;
    decltype(&::SDL_PushEvent) PushEvent = nullptr;
    decltype(&::SDL_ConvertSurfaceFormat) ConvertSurfaceFormat = nullptr;
    decltype(&::SDL_FreeSurface) FreeSurface = nullptr;
    decltype(&::TTF_Init) TtfInit = nullptr;
    decltype(&::TTF_Quit) TtfQuit = nullptr;
    decltype(&::TTF_OpenFont) TtfOpenFont = nullptr;
    decltype(&::TTF_CloseFont) TtfCloseFont = nullptr;
    decltype(&::TTF_SetFontHinting) TtfSetFontHinting = nullptr;
    decltype(&::TTF_SetFontOutline) TtfSetFontOutline = nullptr;
    decltype(&::TTF_GlyphIsProvided32) TtfGlyphIsProvided32 = nullptr;
    decltype(&::TTF_RenderGlyph32_Blended) TtfRenderGlyph32Blended = nullptr;
};

// Loads both libraries at the first call; null, with why in `problem`, when they cannot be loaded.
const SdlApi* sdlApi(std::string& problem);

}  // namespace s2d::sdl
