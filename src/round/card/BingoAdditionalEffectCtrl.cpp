/*
 * Keeps one flashing item for each daubed cell, made from the skin at the cell's first daub and
 * reused in later rounds. `SetSelect` must have run for a cell before `AnimateCell` can flash it.
 */
#include "round/card/BingoAdditionalEffectCtrl.h"

#include "app/GameZone.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Image.h"
#include "round/card/Block.h"
#include "round/card/BlockClickedEffectCtrl.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void BingoAdditionalEffectCtrl::SkinSelect() {
    // Emptying the slot as well makes the next daub clone the new skin's item instead of using a
    // destroyed one.
    for (Node& item : effectPool_) std::exchange(item, {}).Destroy();
}

void BingoAdditionalEffectCtrl::Ready() {
    BingoEffectCtrl::Ready();
    for (const Node& item : effectPool_) item.Hide();
}

void BingoAdditionalEffectCtrl::SetSelect(Block& target, bool showEffect) {
    target.Visible(false);
    if (showEffect) BlockClickedEffectCtrl::Instance().ShowEffect(target.GetLocalPos());

    Node& item = effectPool_[grid::IndexOf(target.GetMapPos())];
    // The item from an earlier round is still in place and already hidden by `Ready`.
    if (item) return;
    item = BingoSkinManager::Instance().GetBlockBingoItem().Clone(effectShowParent_);
    item.Hide();
    item.SetPosition(target.GetLocalPos());
}

void BingoAdditionalEffectCtrl::AnimateCell(Cell cell, int idx) {
    SkinBingo(idx, effectPool_[grid::IndexOf(cell)]);
}

void BingoAdditionalEffectCtrl::SkinBingo(int idx, const Node& item) {
    const Node bg = item.Require("Bg");
    const Node icon = item.Require("Icon");
    for (const Node& part : {bg, icon}) {
        // A cell can belong to two bingos in a row, so an earlier flash may still be running and
        // would hide the item too soon.
        Tween::KillAll(part);
        part.Require<Image>()->SetColor(GameZone::TransparentWhiteColor);
    }
    icon.SetScale(0);
    item.Show();

    // Later cells are quicker, so that the line goes out nearly together.
    const float seconds = 2.4f - 0.1f * float(idx);
    // The backdrop's fade decides when the item goes: after 1.2 s for cell 0 and 1.0 s for cell 4.
    // As cell 4 starts 0.4 s later, it goes only 0.2 s after the first.
    Tween::Fade(bg, 1, seconds / 2).Then([item] { item.Hide(); });
    Tween::Scale(icon, 1, 0.6f * seconds);
    Tween::Fade(icon, 1, 0.2f * seconds);
}

} // namespace game
