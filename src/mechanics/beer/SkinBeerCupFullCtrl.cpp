/*
 * Switches each cup between its empty and full views, but only for cells in the bottom row. A cup
 * that fills also plays a sound and an animation, and the extra bingo is called when that
 * animation ends. Init has to find the cups before anything else is called.
 */
#include "mechanics/beer/SkinBeerCupFullCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/widgets/SkeletonAnimHelper.h"
#include "mechanics/shared/MechanicOverlay.h"
#include "round/GameManager.h"

namespace game {

using namespace engine;

void SkinBeerCupFullCtrl::Init(const Node& cups) {
    for (int x = 0; x < grid::kSide; ++x) cups_[x] = cups.Require(std::to_string(x));
    Ready();
}

void SkinBeerCupFullCtrl::Ready() const {
    for (const Node& cup : cups_) cup.Hide();
}

void SkinBeerCupFullCtrl::UnlockBlock(Cell cell) const {
    ShowCup(cell, false);
}

void SkinBeerCupFullCtrl::CupFill(Cell cell) const {
    const Node cup = ShowCup(cell, true);
    if (!cup) return;
    SkeletonAnimHelper::DoAnimation(cup.Require<Skeleton>("Full"), "animation",
                                    overlay_.Guard([] { GameManager::Instance().OutBingoCall(); }));
    SoundManager::Instance().PlayCupFull();
}

Node SkinBeerCupFullCtrl::ShowCup(Cell cell, bool full) const {
    // With five rows only y = 4 gets past this; callers must expect the dead handle.
    if (cell.y != grid::kSide - 1) return {};
    const Node& cup = cups_[static_cast<int>(cell.x)];
    cup.Require("Empty").SetActive(!full);
    cup.Require("Full").SetActive(full);
    cup.Show();
    return cup;
}

} // namespace game
