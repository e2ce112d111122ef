/*
 * Shows whether the next diamonds are free or cost a video, and how many they are. Clicks go to
 * `StoreDiamondDataManager`, which holds the rules, so the tile has to be refreshed with
 * `UpdateUI` after a claim.
 */
#include "lobby/store/HallStoreDiamondItem.h"

#include "app/text/NumberExpand.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/store/StoreDiamondDataManager.h"

namespace game {

using namespace engine;

void HallStoreDiamondItem::Init(const Node& tile, int pointTipId) {
    thisTrans_ = tile;
    thisTipId_ = pointTipId;
    OnClick(tile, "", Click);
}

void HallStoreDiamondItem::UpdateUI() const {
    const StoreDiamondDataManager& diamonds = StoreDiamondDataManager::Instance();
    thisTrans_.Require("CollectTitle").SetActive(diamonds.GetIsFree());
    thisTrans_.Require("Ad").SetActive(!diamonds.GetIsFree());
    thisTrans_.Require<Text>("Count")->SetText(NumberExpand::SelfString(diamonds.GetDiamondCount()));
    // The owner may not have set `TipCall`, and calling an empty `std::function` throws.
    if (TipCall) TipCall(thisTipId_, diamonds.GetIsFree());
}

void HallStoreDiamondItem::Click() {
    StoreDiamondDataManager::Instance().Click();
}

} // namespace game
