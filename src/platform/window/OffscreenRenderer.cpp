/*
 * Draws captures through a hidden window that is made for the first one and then kept.
 */
#include "platform/window/OffscreenRenderer.h"

#include "engine/core/Log.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GlSurface.h"

namespace platform {

// The order of the members matters: the renderer needs the surface's OpenGL context, and the
// surface needs SDL's video. They are destroyed in reverse.
struct OffscreenRenderer::Context {
    explicit Context(FreeTypeFonts& fonts) : renderer(fonts) {}

    Video video{Video::Output::Offscreen};
    GlSurface surface{video, "", {16, 16}, SDL_WINDOW_HIDDEN};
    GlRenderer renderer;
};

OffscreenRenderer::OffscreenRenderer(FreeTypeFonts& fonts) : fonts_(fonts) {}

OffscreenRenderer::~OffscreenRenderer() = default;

engine::Bitmap OffscreenRenderer::Capture(const engine::DrawList& list) {
    try {
        // If this throws, context_ stays empty and the next capture tries again.
        if (!context_) context_ = std::make_unique<Context>(fonts_);
        return context_->renderer.Capture(list);
    } catch (const std::runtime_error& error) {
        engine::Log::Error(error.what());
        return engine::Bitmap::Black(int(list.screenSize.x), int(list.screenSize.y));
    }
}

int OffscreenRenderer::DrawCalls() const {
    return context_ ? context_->renderer.DrawCalls() : 0;
}

} // namespace platform
