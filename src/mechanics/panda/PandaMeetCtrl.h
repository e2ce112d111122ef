#pragma once

#include "mechanics/panda/PandaItem.h"
#include "mechanics/shared/MechanicOverlay.h"

#include <array>

namespace game {

/// The bamboo grove's mechanic. A big panda and two small ones all head for the player's latest daub; a small one
/// that meets the big one joins it, for an extra bingo. Owned and driven by the card.
class PandaMeetCtrl {
public:
    static constexpr int Count_Small = 2;

    PandaMeetCtrl() = default;
    PandaMeetCtrl(const PandaMeetCtrl&) = delete; // the pandas call back into it

    void Init(const engine::Node& parent, int sizeX, int sizeY);
    void UpdateSkin(bool enable);
    void Ready(Cell bigBasePos, const std::array<Cell, Count_Small>& smallBasePos);
    /// The cell has been daubed or, with `isInit`, is free; nobody walks to a free cell.
    void UnlockBlcok(Cell mapPos, bool isInit);

private:
    PandaItem MakePanda();
    void PandaPosUpdate();

    MechanicOverlay overlay_;
    engine::Vec2 cellSize_{0};
    PandaItem bigPanda_ = MakePanda();
    std::array<PandaItem, Count_Small> smallPandas_{MakePanda(), MakePanda()};
};

} // namespace game
