#pragma once

#include "engine/outside/Renderer.h"

#include <memory>

namespace platform {

class FreeTypeFonts;

/// A renderer with no window, for tools and tests. It draws only captures, and starts OpenGL for the first of them.
class OffscreenRenderer : public engine::Renderer {
public:
    explicit OffscreenRenderer(FreeTypeFonts& fonts);
    ~OffscreenRenderer() override;

    bool WantsFrames() const override { return false; }
    void Present(const engine::DrawList&) override {}
    /// Logs an error, and gives a black picture, on a machine that can't draw.
    engine::Bitmap Capture(const engine::DrawList& list) override;
    int DrawCalls() const override;

private:
    struct Context;

    FreeTypeFonts& fonts_;
    std::unique_ptr<Context> context_;
};

} // namespace platform
