#pragma once

#include "engine/ui/Image.h"
#include "mechanics/beer/SkinBeerCupFullCtrl.h"
#include "mechanics/shared/MechanicOverlay.h"

#include <optional>

namespace game {

/// The pub's mechanic. Beer comes in at the top of the card and runs down and sideways through marked cells, a wave
/// at a time, into the cups below. Owned and driven by the card.
class SkinBeerFullCtrl {
public:
    void Init(const engine::Node& parent) { overlay_.SetParent(parent); }
    void UpdateSkin(bool enable);
    void Ready();
    /// The cell is free or has been daubed.
    void UnlockBlock(Cell blockMapPos);

private:
    /// The side from which beer reaches the cell, if it does.
    std::optional<engine::Image::Fill> GetFillData(Cell cell) const;
    void CheckCanFlow();
    void StartWave(const std::vector<Cell>& wave);
    const engine::Ref<engine::Image>& BeerOf(Cell cell) const { return beersImg_[grid::IndexOf(cell)]; }

    MechanicOverlay overlay_;
    SkinBeerCupFullCtrl cupFullCtrl_{overlay_};
    std::array<engine::Ref<engine::Image>, grid::kCells> beersImg_;
    std::vector<Cell> waitFlowPoss_;  ///< marked and dry
    std::vector<Cell> hasFlowedPoss_; ///< full; a cell that is filling is in neither list
};

} // namespace game
