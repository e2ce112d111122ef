#pragma once

#include "engine/scene/Node.h"
#include "mechanics/shared/CardGrid.h"

#include <array>

namespace game {

class MechanicOverlay;

/// The five cups under the pub's card, one for each column; each that fills is an extra bingo. Cells above the bottom
/// row mean nothing to it. Owned by `SkinBeerFullCtrl`.
class SkinBeerCupFullCtrl {
public:
    explicit SkinBeerCupFullCtrl(const MechanicOverlay& overlay) : overlay_(overlay) {}

    void Init(const engine::Node& cups);
    void Ready() const;
    /// Puts an empty cup under the cell.
    void UnlockBlock(Cell cell) const;
    void CupFill(Cell cell) const;

private:
    /// Answers the cup, or a dead handle when there is none under the cell.
    engine::Node ShowCup(Cell cell, bool full) const;

    const MechanicOverlay& overlay_;
    std::array<engine::Node, grid::kSide> cups_;
};

} // namespace game
