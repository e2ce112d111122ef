#pragma once

#include "mechanics/shared/CardGrid.h"

#include <array>
#include <bitset>

namespace game {

using BingoPattern = std::array<Cell, grid::kSide>;

/// Knows the bingo patterns (rows, columns, both diagonals, corners and centre) and which of them a daub has just
/// completed. Each pays once in a round. The card owns it.
class BingoRulesCtrl {
public:
    void Clear();
    void AddSelect(Cell pos) { selected_.set(grid::IndexOf(pos)); }
    /// The complete patterns through this cell that have not paid yet: its row, its column, then the special ones.
    std::vector<BingoPattern> CheckBingo(int posX, int posY);

private:
    static constexpr int kPatterns = 2 * grid::kSide + 3;

    std::bitset<grid::kCells> selected_;
    std::bitset<kPatterns> paid_;
};

namespace BingoUtil {
inline constexpr int Fifteen = 15;

constexpr int GetIdx(int value, int baseNumber) {
    return value / baseNumber;
}
} // namespace BingoUtil

} // namespace game
