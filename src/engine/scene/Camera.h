#pragma once

#include "engine/assets/Bitmap.h"
#include "engine/scene/Component.h"

namespace engine {

/// An orthographic camera that looks at its node's position. On a root node it shows the world canvases; under a
/// capture canvas it sees that canvas alone.
class Camera : public Component {
public:
    /// The first camera on a visible root node.
    static Ref<Camera> Main();

    /// Half the view's height, in world units.
    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float size) { size_ = size; }

    /// From the world to screen pixels.
    Transform View() const;
    Vec2 WorldToScreen(Vec2 point) const { return View()(point); }
    Vec2 ScreenToWorld(Vec2 point) const { return View().Inverse()(point); }

    /// Draws what the camera sees off-screen, at the screen's size.
    Bitmap Capture() const;

    void Configure(Attributes& attributes) override;

private:
    bool Ticks() const override { return false; }

    float size_ = 1104;
};

} // namespace engine
