#pragma once

#include "round/card/BingoEffectCtrl.h"
#include "round/card/Block.h"

#include <span>

namespace game {

/// The `Texture` style: a daubed cell turns into a picture, and the cells of a bingo bounce.
class BingoSelfScaleEffectCtrl : public BingoEffectCtrl {
public:
    static constexpr float BlockedSelectedScaleTime = 0.3f;

    /// The card's cells, row by row.
    void Init(std::span<Block> mapBlocks) { mapBlocks_ = mapBlocks; }
    void SetSelect(Block& target, bool showEffect) override;

private:
    void AnimateCell(Cell cell, int idx) override;
    void Continue() override;

    std::span<Block> mapBlocks_;
};

} // namespace game
