#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine {

/// Turns draw lists into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// False while nobody is looking; the engine then skips drawing.
    virtual bool WantsFrames() const = 0;
    virtual void Present(const DrawList& list) = 0;
    /// Draws off-screen, one pixel for each of the screen's, over black, and returns an opaque picture.
    virtual Bitmap Capture(const DrawList& list) = 0;
    /// Of the last list drawn.
    virtual int DrawCalls() const = 0;
};

} // namespace engine
