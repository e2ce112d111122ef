/*
 * Each finished tween reports its cell and starts the next step, and the callbacks share one walk
 * that lives as long as they do.
 */
#include "mechanics/shared/PathWalk.h"

#include "mechanics/shared/MechanicOverlay.h"

#include <memory>

namespace game {
namespace {

void TakeStep(MechanicOverlay& overlay, const std::shared_ptr<const PathWalk>& walk, std::size_t step) {
    // An empty path arrives at once, without a turn.
    if (step == walk->path.size()) return walk->arrive();

    const Cell here = step == 0 ? walk->from : walk->path[step - 1];
    const Cell next = walk->path[step];
    walk->turn(GetDirection(here, next));

    // Measured from the figure's own position, so any offset within its cell is carried along.
    const engine::Vec2 target = walk->figure.Position() + grid::Offset(next - here, walk->cellSize);
    overlay.Track(engine::Tween::Move(walk->figure, target, walk->secondsPerStep)).Then([&overlay, walk, step] {
        const bool goesOn = walk->reach(walk->path[step]);
        if (goesOn || step + 1 == walk->path.size()) TakeStep(overlay, walk, step + 1);
    });
}

} // namespace

void StartWalk(MechanicOverlay& overlay, PathWalk walk) {
    TakeStep(overlay, std::make_shared<const PathWalk>(std::move(walk)), 0);
}

} // namespace game
