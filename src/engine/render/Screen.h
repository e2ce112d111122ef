#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/core/Service.h"
#include "engine/render/DrawList.h"

#include <functional>

namespace engine {

class Canvas;
class Renderer;

/// The screen as the game sees it: a fixed number of pixels, whatever the window does. Owned by the engine.
class Screen : public Service<Screen> {
public:
    using CanvasFilter = std::function<bool(const Canvas&)>;

    Screen(int width, int height, Renderer* renderer);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Vec2 Size() const { return {width_, height_}; }

    /// What the player sees now; black without a renderer.
    Bitmap Capture();
    Bitmap Capture(const CanvasFilter& wanted);

    /// What the player sees now, as a renderer would get it.
    const DrawList& Paint();
    /// Hands the frame to the renderer, if that wants it.
    void Present();

private:
    const DrawList& Paint(const CanvasFilter& wanted);

    int width_;
    int height_;
    Renderer* renderer_;
    DrawList list_;
};

} // namespace engine
