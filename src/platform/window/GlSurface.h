#pragma once

#include "platform/Owner.h"

#include <SDL_video.h>
#include <glm/vec2.hpp>

#include <string>

namespace platform {

/// SDL's video system, on the display or off-screen, for as long as this lives.
class Video {
public:
    enum class Output { Display, Offscreen };

    /// Throws one clear line when there is no display.
    explicit Video(Output output);
    Video(const Video&) = delete;
    ~Video();
};

/// An SDL window with a current OpenGL ES 3 context.
class GlSurface {
public:
    /// Throws one clear line when the machine has no such context.
    GlSurface(const Video& video, const std::string& title, glm::ivec2 size, Uint32 flags);

    SDL_Window* Window() const { return window_.get(); }

private:
    Owner<SDL_Window, SDL_DestroyWindow> window_;
    Owner<void, SDL_GL_DeleteContext> context_;
};

} // namespace platform
