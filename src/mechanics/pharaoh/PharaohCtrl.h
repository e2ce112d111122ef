#pragma once

#include "mechanics/pharaoh/TreasurePairing.h"
#include "mechanics/shared/MechanicOverlay.h"

namespace game {

class Block;

/// The tomb's mechanic. Some numbers hide a treasure; two of one level that marked cells join merge into one of the
/// next, and each of the top level scores two bingos. Owned and driven by the card.
class PharaohCtrl {
public:
    void Init(const engine::Node& parent, int x, int y);
    void UpdateSkin(bool enable);
    void Ready();
    void AddMapTreasurePos(Cell cell) { mapTreasurePos_.push_back(cell); }
    /// The cell is free or has been daubed.
    void UnlockBlock(const Block& target);
    /// Puts the trails out. Merges that are under way go on, and score.
    void RoundOver();

private:
    void Create(int level, Cell cell, engine::Vec2 position);
    void StartCheck();
    void StartRun(const TreasureRunConfig& run);
    void Merge(const TreasureRunConfig& run);
    void ShowShine(engine::Vec2 position);

    MechanicOverlay overlay_;
    engine::Node showParent_;
    engine::Vec2 cellSize_{0};

    bool isRoundOver_ = false;
    std::vector<Cell> mapTreasurePos_;
    std::vector<TreasureItem> idle_; ///< oldest first; a treasure leaves when it starts to merge
};

} // namespace game
