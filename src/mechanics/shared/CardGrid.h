#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace game {

/// A cell of the card: whole numbers, x the column from the left and y the row from the top.
using Cell = engine::Vec2;
/// Cells in walking order, each next to the one before.
using CellPath = std::vector<Cell>;

/// The card as the board mechanics see it.
namespace grid {

inline constexpr int kSide = 5;
inline constexpr int kCells = kSide * kSide;

inline bool Contains(Cell cell) {
    // Truncation reads anything above -1 as column or row 0.
    return cell.x > -1 && cell.x < kSide && cell.y > -1 && cell.y < kSide;
}

/// Counts row by row. The cell must be on the card.
inline int IndexOf(Cell cell) {
    return static_cast<int>(cell.x) + kSide * static_cast<int>(cell.y);
}

inline Cell CellAt(int index) {
    return {index % kSide, index / kSide};
}

/// A number of columns and rows as a distance on the screen, where y counts upwards.
inline engine::Vec2 Offset(Cell cells, engine::Vec2 cellSize) {
    return {cells.x * cellSize.x, -cells.y * cellSize.y};
}

} // namespace grid
} // namespace game
