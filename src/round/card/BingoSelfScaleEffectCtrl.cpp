/*
 * Shows daubs and bingos on the card's own cells, which it only refers to, so they must outlive
 * it.
 */
#include "round/card/BingoSelfScaleEffectCtrl.h"

#include "lobby/tutorial/NoviceGuideUICtrl.h"

namespace game {

namespace {
constexpr float BlockedBingoScaleTime = 0.2f;
}

void BingoSelfScaleEffectCtrl::SetSelect(Block& target, bool showEffect) {
    target.SetSelected(showEffect ? BlockedSelectedScaleTime : 0);
}

void BingoSelfScaleEffectCtrl::AnimateCell(Cell cell, int) {
    mapBlocks_[grid::IndexOf(cell)].SetBingo(BlockedBingoScaleTime);
}

void BingoSelfScaleEffectCtrl::Continue() {
    // In the guide no further pattern is arranged, so the queue stops here until `Ready`; the
    // closing step comes after 0.4 + 5 * 0.2 = 1.4 s.
    if (!NoviceGuideUICtrl::InGuide()) return BingoEffectCtrl::Continue();
    // The practice round ends with its first bingo.
    Later(0.4f + grid::kSide * BlockedBingoScaleTime,
          [] { NoviceGuideUICtrl::Instance().Show(NoviceGuideType::Completed); });
}

} // namespace game
