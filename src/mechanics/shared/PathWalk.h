#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"
#include "mechanics/shared/DirectionUtil.h"

namespace game {

class MechanicOverlay;

/// A figure's walk along a path, one tween for each cell. Once started it belongs to those tweens: it ends, without
/// another callback, when the overlay drops its work or the figure's tweens are killed.
struct PathWalk {
    engine::Node figure; ///< stands on `from`
    Cell from{0};
    CellPath path;
    engine::Vec2 cellSize{0};
    float secondsPerStep = 1;

    /// Before each step.
    std::function<void(DirectionUtil)> turn = [](DirectionUtil) {};
    /// After each step. Answering false cuts the rest of the path off; the last step always arrives.
    std::function<bool(Cell)> reach = [](Cell) { return true; };
    engine::Action arrive = [] {};
};

/// Takes the first step at once.
void StartWalk(MechanicOverlay& overlay, PathWalk walk);

} // namespace game
