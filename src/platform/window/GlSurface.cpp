#include "platform/window/GlSurface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#ifdef KESTROVA_SANITIZE
// Once the graphics driver is unloaded, LeakSanitizer takes all that it still held for leaks.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

namespace platform {

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL would settle for a window that nobody can see.
const char* DisplayDrivers() {
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
}

} // namespace

Video::Video(Output output) {
    const bool offscreen = output == Output::Offscreen;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
    // In a window, a signal asks the game to quit in order; a tool has no event loop that would hear of it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Kestrova");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("no display to open a window on ({})", SDL_GetError()));
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

GlSurface::GlSurface(const Video&, const std::string& title, glm::ivec2 size, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr part : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(part, 8);

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   flags | SDL_WINDOW_OPENGL));
    if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) throw std::runtime_error(fmt::format("cannot draw with OpenGL ES 3 ({})", SDL_GetError()));
}

} // namespace platform
