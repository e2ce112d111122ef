#pragma once

#include "engine/input/InputEvent.h"
#include "engine/outside/Renderer.h"
#include "platform/render/GlRenderer.h"
#include "platform/window/GlSurface.h"

#include <SDL_events.h>

namespace platform {

/// The game's window. It shows the game's screen letterboxed, at the window's true resolution, and turns what the
/// player does in it into the engine's input. It opens with the first frame, whose pictures are decoded meanwhile.
class Window : public engine::Renderer {
public:
    /// With no size, it opens as large as fits the display. Throws one clear line when there is no display.
    Window(std::string title, engine::Vec2 screenSize, std::optional<glm::ivec2> size, FreeTypeFonts& fonts);

    /// Tells the running engine all that has happened since the last call.
    void PumpEvents();
    bool Minimised() const { return minimised_; }
    /// For the last moments of the program, which are spent sending.
    void Hide() const;

    bool WantsFrames() const override { return !minimised_; }
    void Present(const engine::DrawList& list) override;
    engine::Bitmap Capture(const engine::DrawList& list) override;
    int DrawCalls() const override { return renderer_ ? renderer_->DrawCalls() : 0; }

private:
    void OpenFor(const engine::DrawList& list);

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool minimised);

    engine::Vec2 PixelSize() const;
    /// The window's pixels that show the screen.
    engine::Rect Viewport() const;
    /// From shares of the window, counted from its top left.
    engine::Vec2 ToScreen(engine::Vec2 share) const;
    engine::Vec2 MouseToScreen(int x, int y) const;

    Video video_{Video::Output::Display};
    std::string title_;
    engine::Vec2 screenSize_;
    glm::ivec2 firstSize_;
    FreeTypeFonts& fonts_;
    std::optional<GlSurface> surface_;
    std::optional<GlRenderer> renderer_;
    bool minimised_ = false;
};

} // namespace platform
