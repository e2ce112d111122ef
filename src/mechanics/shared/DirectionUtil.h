#pragma once

#include "mechanics/shared/CardGrid.h"

#include <cstdint>
#include <string_view>

namespace game {

/// A step on the card. Figures keep their views under these names, or in this order.
enum class DirectionUtil : std::int32_t { None, Up, Down, Left, Right };

/// `None` unless the cells are neighbours.
DirectionUtil GetDirection(Cell from, Cell to);
std::string_view NameOf(DirectionUtil direction);

} // namespace game
