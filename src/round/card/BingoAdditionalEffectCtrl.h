#pragma once

#include "engine/scene/Node.h"
#include "round/card/BingoEffectCtrl.h"

namespace game {

/// The `Disappear` style: a daubed cell bursts and shows the board beneath, and the skin's item flashes on each cell of
/// a bingo.
class BingoAdditionalEffectCtrl : public BingoEffectCtrl {
public:
    void Init(const engine::Node& effectShowParent) { effectShowParent_ = effectShowParent; }
    void SkinSelect();
    void Ready() override;
    void SetSelect(Block& target, bool showEffect) override;

private:
    void AnimateCell(Cell cell, int idx) override;
    static void SkinBingo(int idx, const engine::Node& item);

    engine::Node effectShowParent_;
    std::array<engine::Node, grid::kCells> effectPool_; // an item for each cell daubed since the skin was chosen
};

} // namespace game
