/*
 * Opens the SDL2 and SDL_ttf shared libraries at run time and fills one table of function pointers
 * that callers use in place of linked symbols. The work happens once, in the function's static
 * variables, and later calls only return its outcome: the complete table, or null with the stored
 * reason.
 */
#include "s2d_sdl/SdlLibrary.h"

#include "s2d/SharedLibrary.h"

namespace s2d::sdl {

namespace {
// Debian's libsdl2-2.0-0 and libsdl2-ttf-2.0-0 under their sonames.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";
}  // namespace

// The order of the statics matters: the initialiser of `api` binds through both libraries and
// writes to `missing`, so those three must exist before it runs.
const SdlApi* sdlApi(std::string& problem) {
    static SharedLibrary sdl(kSdlLibrary);
    static SharedLibrary ttf(kTtfLibrary);
    static std::string missing;
    static const SdlApi api = [] {
        SdlApi a;
        const bool all =
            sdl.bind(a.GetError, "SDL_GetError") && sdl.bind(a.SetHint, "SDL_SetHint") &&
            sdl.bind(a.InitSubSystem, "SDL_InitSubSystem") && sdl.bind(a.QuitSubSystem, "SDL_QuitSubSystem") &&
            sdl.bind(a.WasInit, "SDL_WasInit") && sdl.bind(a.Quit, "SDL_Quit") &&
            sdl.bind(a.CreateWindow, "SDL_CreateWindow") && sdl.bind(a.DestroyWindow, "SDL_DestroyWindow") &&
            sdl.bind(a.GetWindowSize, "SDL_GetWindowSize") && sdl.bind(a.GetWindowID, "SDL_GetWindowID") &&
            sdl.bind(a.GetCurrentVideoDriver, "SDL_GetCurrentVideoDriver") &&
            sdl.bind(a.CreateRenderer, "SDL_CreateRenderer") && sdl.bind(a.DestroyRenderer, "SDL_DestroyRenderer") &&
            sdl.bind(a.GetRendererOutputSize, "SDL_GetRendererOutputSize") &&
            sdl.bind(a.SetRenderDrawColor, "SDL_SetRenderDrawColor") && sdl.bind(a.RenderClear, "SDL_RenderClear") &&
            sdl.bind(a.RenderCopy, "SDL_RenderCopy") && sdl.bind(a.RenderPresent, "SDL_RenderPresent") &&
            sdl.bind(a.CreateTexture, "SDL_CreateTexture") && sdl.bind(a.UpdateTexture, "SDL_UpdateTexture") &&
            sdl.bind(a.DestroyTexture, "SDL_DestroyTexture") && sdl.bind(a.StartTextInput, "SDL_StartTextInput") &&
            sdl.bind(a.PollEvent, "SDL_PollEvent") && sdl.bind(a.PushEvent, "SDL_PushEvent") &&
            sdl.bind(a.ConvertSurfaceFormat, "SDL_ConvertSurfaceFormat") && sdl.bind(a.FreeSurface, "SDL_FreeSurface") &&
            ttf.bind(a.TtfInit, "TTF_Init") && ttf.bind(a.TtfQuit, "TTF_Quit") &&
            ttf.bind(a.TtfOpenFont, "TTF_OpenFont") && ttf.bind(a.TtfCloseFont, "TTF_CloseFont") &&
            ttf.bind(a.TtfSetFontHinting, "TTF_SetFontHinting") && ttf.bind(a.TtfSetFontOutline, "TTF_SetFontOutline") &&
            ttf.bind(a.TtfGlyphIsProvided32, "TTF_GlyphIsProvided32") &&
            ttf.bind(a.TtfRenderGlyph32Blended, "TTF_RenderGlyph32_Blended");
        // The chain of binds stops at the first failure, so the reason comes from SDL2 if it has
        // one and from SDL_ttf otherwise.
        if (!all) missing = !sdl.problem().empty() ? sdl.problem() : ttf.problem();
        // A partly filled table is dropped for an empty one, so callers never meet a table with
        // only some functions set.
        return all ? a : SdlApi();
    }();
    // One pointer can speak for the whole table, because the pointers are either all bound or all
    // null.
    if (api.TtfRenderGlyph32Blended != nullptr) return &api;
    problem = missing;
    return nullptr;
}

}  // namespace s2d::sdl
