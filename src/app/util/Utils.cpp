/*
 * Finds UI positions by applying the transforms of nodes and the camera.
 */
#include "app/util/Utils.h"

#include "engine/input/Input.h"

namespace game::Utils {

using namespace engine;

Vec2 GetMouseScreenPosition() {
    return Input::Get().PointerPosition();
}

Rect GetScreenRectOfWorldUI(const Node& rt, const Ref<Camera>& camera) {
    // On a world canvas the node's transform yields world positions instead of pixels, so the
    // camera still has to project both corners.
    const Rect world = GetScreenRectOfScreenUI(rt);
    return {camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
}

Rect GetScreenRectOfScreenUI(const Node& rt) {
    const Transform transform = rt.WorldTransform();
    const Rect rect = rt.LocalRect();
    return {transform(rect.min), transform(rect.max)};
}

Vec2 WorldPositionToCanvasPosition(Vec2 point, const Node& canvas) {
    // The canvas's transform leads to the screen; its inverse leads back.
    return canvas.ScreenTransform().Inverse()(point);
}

} // namespace game::Utils
