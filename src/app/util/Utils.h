#pragma once

#include "engine/scene/Camera.h"

/// Where the pointer and parts of the UI lie on the screen, in pixels from its bottom left.
namespace game::Utils {

engine::Vec2 GetMouseScreenPosition();
/// From the bottom-left to the top-right corner of a node of a world canvas, as the camera sees it.
engine::Rect GetScreenRectOfWorldUI(const engine::Node& rt, const engine::Ref<engine::Camera>& camera);
engine::Rect GetScreenRectOfScreenUI(const engine::Node& rt);
/// A point of the screen in a canvas's own space.
engine::Vec2 WorldPositionToCanvasPosition(engine::Vec2 point, const engine::Node& canvas);

} // namespace game::Utils
