#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Dresses a ball in the current skin: "Bg" takes its column's picture, and the number goes into the text "Value",
/// or into its column's child of "ColorValue" if the ball has one and the skin colours its numbers.
void ShowBallFace(const engine::Node& ball, int value);

} // namespace game
