/*
 * Passes each marked cell to the gorilla of its column. All gorillas share one overlay, so their
 * pending work is dropped here once, before any of them is reset.
 */
#include "mechanics/gorilla/WildGorillaCtrl.h"

#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

void WildGorillaCtrl::Init(const Node& parent, int y) {
    overlay_.SetParent(parent);
    rowHeight_ = y;
}

void WildGorillaCtrl::UpdateSkin(bool enable) {
    const Node root = overlay_.Replace(enable ? BingoSkinManager::Instance().GetWildGorillaTemplate() : Node());
    gorillaItems_.clear();
    // Climb callbacks hold an item's address, so the list must not grow after play has begun.
    for (int x = 0; root && x < grid::kSide; ++x)
        gorillaItems_.emplace_back(overlay_, root.Require(std::to_string(x)), rowHeight_);
}

void WildGorillaCtrl::Ready() {
    overlay_.DropWork();
    for (WildGorillaItem& gorilla : gorillaItems_) gorilla.Ready();
}

void WildGorillaCtrl::UnlockBlock(Cell mapPos) {
    if (gorillaItems_.empty() || !grid::Contains(mapPos)) return;
    gorillaItems_[static_cast<int>(mapPos.x)].UnlockBlock(static_cast<int>(mapPos.y));
}

} // namespace game
