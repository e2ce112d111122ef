/*
 * Maps the world to screen pixels and picks the canvases that an off-screen picture holds.
 */
#include "engine/scene/Camera.h"

#include "engine/layout/Attributes.h"
#include "engine/render/Screen.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/NodeData.h"
#include "engine/scene/Scenes.h"

namespace engine {

Ref<Camera> Camera::Main() {
    for (const auto& root : Scenes::Get().SortedRoots())
        if (auto camera = root->visible ? Node(root.get()).Get<Camera>() : Ref<Camera>()) return camera;
    return {};
}

Transform Camera::View() const {
    const Vec2 centre = Screen::Get().Size() * 0.5f;
    // Half the screen's height over half the view's: 2208 pixels and a size of 1104 give 1. A size
    // of zero or less also gives 1, which avoids dividing by zero.
    const float zoom = size_ > 0 ? centre.y / size_ : 1;
    return Transform::From(centre - GetNode().WorldPosition() * zoom, 0, Vec2(zoom));
}

Bitmap Camera::Capture() const {
    const Canvas* own = GetNode() ? GetNode().Data()->Root().canvas : nullptr;
    return Screen::Get().Capture([own](const Canvas& canvas) { return own ? &canvas == own : !canvas.CoversScreen(); });
}

void Camera::Configure(Attributes& attributes) {
    attributes.Read("ortho-size", size_);
}

} // namespace engine
