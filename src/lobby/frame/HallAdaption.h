#pragma once

#include "engine/scene/Node.h"

/// Fits the lobby's panel to the screen: on a long one the two bars keep clear of its ends, and the game list takes
/// whatever room the screen and the offer bar leave.
namespace game::HallAdaption {

/// Once for each panel.
void UIAdaption(const engine::Node& hall);

} // namespace game::HallAdaption
