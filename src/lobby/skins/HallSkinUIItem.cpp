/*
 * Switches one skin tile between locked and unlocked. The constructor gathers the nodes that only
 * an unlocked tile shows, and IsLock turns them all on or off together.
 */
#include "lobby/skins/HallSkinUIItem.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "round/skins/BingoSkinManager.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

HallSkinUIItem::HallSkinUIItem(int idx, const Node& tile, Action clickCall) : thisIdx_(idx), tile_(tile) {
    OnClick(tile, "Btn", std::move(clickCall));
    unLockGos_.push_back(tile.Require("Btn"));
    AddNumberedChildren(tile);
    // The mask is optional; a tile without one just has fewer nodes to switch.
    if (const Node mask = tile.Find("Mask")) {
        unLockGos_.push_back(mask);
        AddNumberedChildren(mask);
    }
}

void HallSkinUIItem::AddNumberedChildren(const Node& parent) {
    // Counts up from 0 and stops at the first missing number, so children 0, 1 and 3 would yield
    // only 0 and 1.
    for (int i = 0; const Node child = parent.Find(std::to_string(i)); ++i) unLockGos_.push_back(child);
}

void HallSkinUIItem::IsLock(bool isLock) const {
    tile_.Get<Animator>()->SetEnabled(!isLock);
    for (const Node& node : unLockGos_) node.SetActive(!isLock);
    tile_.Require("Lock").SetActive(isLock);
    // A locked skin can't be in use. Unlocking leaves the marks alone, and the caller sets them.
    if (isLock) IsUsing(false);

    const BingoSkinManager& skins = BingoSkinManager::Instance();
    tile_.Require<Text>("Title")->SetText(isLock ? fmt::format("Lv.{} Unlock", skins.GetUnlockLevel(thisIdx_))
                                                 : skins.GetSkinTitle(thisIdx_, false));
}

void HallSkinUIItem::IsUsing(bool isUse) const {
    tile_.Require("Using0").SetActive(isUse);
    tile_.Require("Using1").SetActive(isUse);
}

} // namespace game
