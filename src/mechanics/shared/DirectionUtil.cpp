/*
 * Turns a step between neighbouring cells into a direction, and a direction into its name; rows
 * count downwards, so a y of -1 is Up.
 */
#include "mechanics/shared/DirectionUtil.h"

#include <array>

namespace game {

DirectionUtil GetDirection(Cell from, Cell to) {
    const Cell step = to - from;
    if (step == Cell{0, -1}) return DirectionUtil::Up;
    if (step == Cell{0, 1}) return DirectionUtil::Down;
    if (step == Cell{-1, 0}) return DirectionUtil::Left;
    if (step == Cell{1, 0}) return DirectionUtil::Right;
    return DirectionUtil::None;
}

std::string_view NameOf(DirectionUtil direction) {
    // Must keep the order of the enum, whose value is the index.
    static constexpr std::array<std::string_view, 5> kNames{"None", "Up", "Down", "Left", "Right"};
    return kNames[static_cast<std::size_t>(direction)];
}

} // namespace game
