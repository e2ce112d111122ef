/*
 * Opens the game's window at the first Present or Capture, draws into it and passes SDL's events
 * on as engine input. Drawing and pointer positions both rely on Viewport, so a touch lands on
 * what is shown beneath it. Events go from PumpEvents through Handle, which converts positions to
 * screen units before pushing them to Input.
 */
#include "platform/window/Window.h"

#include "engine/Application.h"
#include "engine/input/Input.h"

#include <SDL.h>
#include <glm/common.hpp>

namespace platform {

using engine::Key;
using engine::Rect;
using engine::Vec2;
using Phase = engine::TouchEvent::Phase;

namespace {

constexpr long kMouseFinger = -1;
constexpr int kSmallestSide = 160;

constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_a, Key::A},           {SDLK_c, Key::C},          {SDLK_v, Key::V},
    {SDLK_x, Key::X},           {SDLK_LEFT, Key::Left},    {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},      {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter}, {SDLK_KP_ENTER, Key::Enter},
    {SDLK_TAB, Key::Tab},       {SDLK_ESCAPE, Key::Escape}};

/// The largest whole size of the given shape that fits the room.
Vec2 Fit(Vec2 shape, Vec2 room) {
    // The smaller ratio decides. A shape of 1080 by 1920 in a room of 1280 by 912 is scaled by
    // 0.475 to 513 by 912. The lower limit of 1 keeps ToScreen from dividing by zero when the
    // window has no area.
    return glm::max(glm::round(shape * std::min(room.x / shape.x, room.y / shape.y)), 1.0f);
}

glm::ivec2 LargestOnDisplay(Vec2 screenSize) {
    constexpr int kTitleBar = 48;
    // These bounds stand when SDL can't tell the display's own.
    SDL_Rect room{0, 0, 1280, 960};
    SDL_GetDisplayUsableBounds(0, &room);
    return Fit(screenSize, Vec2(room.w, room.h - kTitleBar));
}

void Push(engine::InputEvent event) {
    engine::Input::Get().Push(std::move(event));
}

// Keys outside the table are dropped here; typed characters arrive separately as SDL_TEXTINPUT.
// Repeats of a held key aren't filtered, so holding Backspace goes on deleting.
void PushKey(const SDL_Keysym& pressed) {
    for (const auto& [code, key] : kKeys)
        if (code == pressed.sym)
            Push(engine::KeyEvent{key, (pressed.mod & KMOD_SHIFT) != 0, (pressed.mod & KMOD_CTRL) != 0});
}

} // namespace

// video_ is declared first, so SDL is running when LargestOnDisplay asks about the display, which
// it does even when a size is given.
Window::Window(std::string title, Vec2 screenSize, std::optional<glm::ivec2> size, FreeTypeFonts& fonts)
    : title_(std::move(title)), screenSize_(screenSize), firstSize_(size.value_or(LargestOnDisplay(screenSize))),
      fonts_(fonts) {}

void Window::OpenFor(const engine::DrawList& list) {
    TextureDecoder ahead = GlRenderer::DecodeAhead(list, Fit(screenSize_, firstSize_));
    surface_.emplace(video_, title_, firstSize_, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The renderer needs the context that surface_ has just made current. It is also declared
    // after surface_, so it is destroyed while that context still exists.
    renderer_.emplace(fonts_, std::move(ahead));
    SDL_SetWindowMinimumSize(surface_->Window(), kSmallestSide, kSmallestSide);
    // Where the driver offers it, a late frame is shown at once rather than a whole refresh later.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

void Window::Present(const engine::DrawList& list) {
    if (!renderer_) OpenFor(list);
    renderer_->Draw(list, Viewport());
    SDL_GL_SwapWindow(surface_->Window());
}

engine::Bitmap Window::Capture(const engine::DrawList& list) {
    // An empty list opens the window with no pictures to decode ahead.
    if (!renderer_) OpenFor({});
    return renderer_->Capture(list);
}

void Window::Hide() const {
    if (surface_) SDL_HideWindow(surface_->Window());
}

void Window::PumpEvents() {
    // Until the window opens, events wait in SDL's queue, as pointer positions can't be converted
    // without it.
    if (!surface_) return;
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::Handle(const SDL_Event& event) {
    const auto mouse = [&](Phase phase, int x, int y) {
        Push(engine::TouchEvent{phase, kMouseFinger, MouseToScreen(x, y)});
    };
    const auto finger = [&](Phase phase) {
        Push(engine::TouchEvent{phase, event.tfinger.fingerId, ToScreen({event.tfinger.x, event.tfinger.y})});
    };
    switch (event.type) {
    case SDL_QUIT: return engine::Application::Get().Quit();
    case SDL_WINDOWEVENT: return Handle(event.window);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return mouse(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        // Movement counts only while the left button is held, as a finger's does only while it
        // touches.
        if (event.motion.state & SDL_BUTTON_LMASK) mouse(Phase::Move, event.motion.x, event.motion.y);
        return;
    case SDL_MOUSEWHEEL:
        return Push(engine::WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
    case SDL_FINGERDOWN: return finger(Phase::Down);
    case SDL_FINGERMOTION: return finger(Phase::Move);
    case SDL_FINGERUP: return finger(Phase::Up);
    case SDL_KEYDOWN: return PushKey(event.key.keysym);
    case SDL_TEXTINPUT: return Push(engine::TextEvent{event.text.text});
    default: return;
    }
}

void Window::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button's release may go to another window.
        Push(engine::TouchEvent{Phase::Cancel, kMouseFinger, engine::Input::Get().PointerPosition()});
        return Push(engine::FocusLostEvent{});
    default: return;
    }
}

void Window::SetMinimised(bool minimised) {
    // SDL can report a restored window that was never minimised, for instance after it was
    // maximised, so pauseChanged is called only on a real change.
    if (std::exchange(minimised_, minimised) != minimised) engine::Application::Get().pauseChanged(minimised);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(surface_->Window(), &size.x, &size.y);
    return size;
}

Rect Window::Viewport() const {
    const Vec2 size = Fit(screenSize_, PixelSize());
    // Whole pixels keep the picture sharp: 1280 less 513 leaves 767, so the left bar gets 383 and
    // the right one 384.
    return Rect::FromSize(glm::floor((PixelSize() - size) / 2.0f), size);
}

// Shares count down from the top, the viewport up from the bottom, hence the flip. On a screen of
// 1080 by 1920 in 1280 by 912 pixels, the share (0.5, 0.25) is pixel (640, 684) and lands at about
// (541, 1440). Points on the bars give positions outside the screen.
Vec2 Window::ToScreen(Vec2 share) const {
    const Rect viewport = Viewport();
    return (Vec2(share.x, 1 - share.y) * PixelSize() - viewport.min) / viewport.Size() * screenSize_;
}

// Mouse positions are in window units, which may be larger than pixels on a dense display, so they
// are divided by the window's size and not by PixelSize. The half aims at the middle of the unit.
Vec2 Window::MouseToScreen(int x, int y) const {
    glm::ivec2 size;
    SDL_GetWindowSize(surface_->Window(), &size.x, &size.y);
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
}

} // namespace platform
