/*
 * Works out how canvas units relate to screen pixels, from the screen's size for a canvas that
 * covers it and from the main camera for a world canvas.
 */
#include "engine/scene/Canvas.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Screen.h"
#include "engine/scene/Camera.h"

#include <cmath>

namespace engine {

float Canvas::ScaleFactor() const {
    if (!CoversScreen()) return Length(WorldToScreen().x);
    const Vec2 ratio = Screen::Get().Size() / reference_;
    if (match_ <= 0) return ratio.x;
    if (match_ >= 1) return ratio.y;
    // A weighted geometric mean: ratios of 2 across and 0.5 down, with a match of 0.5, give 1.
    return std::pow(ratio.x, 1 - match_) * std::pow(ratio.y, match_);
}

Rect Canvas::CoveringRect() const {
    // Multiplied first, so that a screen of the reference's proportion gives the reference exactly.
    const Vec2 screen = Screen::Get().Size();
    const Vec2 size = match_ <= 0   ? screen * reference_.x / screen.x
                      : match_ >= 1 ? screen * reference_.y / screen.y
                                    : screen / ScaleFactor();
    // Centred on the origin, which `CoveringTransform` puts at the middle of the screen.
    return {size * -0.5f, size * 0.5f};
}

Transform Canvas::CoveringTransform() const {
    return Transform::From(Screen::Get().Size() * 0.5f, 0, Vec2(ScaleFactor()));
}

Transform Canvas::WorldToScreen() const {
    const Camera* camera = CoversScreen() ? nullptr : Camera::Main().Get();
    return camera ? camera->View() : Transform{};
}

void Canvas::Configure(Attributes& attributes) {
    attributes.Read("order", order_);
    attributes.Read("reference", reference_);
    attributes.Read("match", match_);
    attributes.Choose("space", space_, {"screen", "world", "capture"});
}

} // namespace engine
