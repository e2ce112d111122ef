#pragma once

#include "mechanics/shared/CardGrid.h"
#include "mechanics/shared/MechanicOverlay.h"

#include <bitset>

namespace game {

class Block;

/// The ranch's mechanic. Some numbers hide a milk, which falls through marked cells into the pool under the card. Each
/// that gets there is an extra bingo and raises the pool by a row. Owned and driven by the card.
class RanchMilkCtrl {
public:
    void Init(const engine::Node& milkParent, const engine::Node& floorParent, int blockY);
    /// The mechanic is off unless `cfgCount` is positive.
    void UpdateSkin(int cfgCount);
    void Ready();
    void AddMapMilkPos(Cell cell) { mapMilkPoss_.push_back(cell); }
    /// The cell is free or has been daubed.
    void UnlockBlock(const Block& target);

private:
    struct Milk {
        engine::Node node;
        Cell cell; ///< while it falls, where it will land
        bool falling = false;
    };

    void StartCheck();
    bool IsOpen(Cell cell) const;
    void StartStep(const std::vector<engine::Node>& fallers, const std::vector<engine::Node>& poured);
    void EndStep(const std::vector<engine::Node>& fallers, const std::vector<engine::Node>& poured);
    float FloorHeight(int milkFloor) const;
    void SetFloorHeight(float height) const;

    MechanicOverlay overlay_;
    MechanicOverlay floorOverlay_;
    engine::Node milkParent_;
    engine::Node milkTemplate_;
    float sizeY_ = 0;

    int milkFloor_ = grid::kSide; ///< the pool's top row; milks in the row above it, or lower, go in
    std::bitset<grid::kCells> marked_;
    std::vector<Cell> mapMilkPoss_; ///< the cells that still hide a milk
    std::vector<Milk> milks_;       ///< those shown and not yet bound for the pool
};

} // namespace game
