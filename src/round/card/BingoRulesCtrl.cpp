/*
 * Finds the patterns that a daub completes by testing each unpaid one through that cell against
 * the daubed cells. `AddSelect` must come before `CheckBingo`, or the new cell itself counts as
 * missing.
 */
#include "round/card/BingoRulesCtrl.h"

namespace game {

namespace {

constexpr int kSide = grid::kSide;

BingoPattern Line(Cell first, Cell step) {
    BingoPattern line;
    for (int i = 0; i < kSide; ++i) line[i] = first + step * float(i);
    return line;
}

/// In the order in which they pay.
BingoPattern PatternAt(int index) {
    if (index < kSide) return Line({0, index}, {1, 0});
    // Index 7, for example, gives x = 7 - 5 = 2 and runs down that column.
    if (index < 2 * kSide) return Line({index - kSide, 0}, {0, 1});
    if (index == 2 * kSide) return Line({0, 0}, {1, 1});
    if (index == 2 * kSide + 1) return Line({4, 0}, {-1, 1});
    return {{{0, 0}, {4, 0}, {2, 2}, {0, 4}, {4, 4}}};
}

} // namespace

void BingoRulesCtrl::Clear() {
    selected_.reset();
    paid_.reset();
}

std::vector<BingoPattern> BingoRulesCtrl::CheckBingo(int posX, int posY) {
    std::vector<BingoPattern> completed;
    for (int index = 0; index < kPatterns; ++index) {
        const BingoPattern pattern = PatternAt(index);
        if (paid_[index] || std::ranges::count(pattern, Cell(posX, posY)) == 0) continue;
        if (!std::ranges::all_of(pattern, [this](Cell cell) { return selected_.test(grid::IndexOf(cell)); })) continue;
        // Paid until `Clear`, so asking again about the same cell returns nothing new. One daub
        // can complete several patterns, up to five at the centre.
        paid_.set(index);
        completed.push_back(pattern);
    }
    return completed;
}

} // namespace game
