/*
 * Fills the store page and links its tiles to the red dot of the store tab. `Init` binds nodes,
 * clicks and dot ids once, and `Start` then writes the contents, which needs those bindings.
 * Changes of the free tiles travel from the tile through `ItemTipCall` to the dot.
 */
#include "lobby/store/HallStoreUICtrl.h"

#include "app/GameZone.h"
#include "engine/ui/Button.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/ProductRewards.h"
#include "lobby/store/StorePurchase.h"
#include "player/CashRecordManager.h"

namespace game {

using namespace engine;

namespace {

void ClickDeposit(std::size_t slot) {
    // The product is looked up at the click, so the slot number is checked against the list as it
    // is then.
    const auto& products = AnalysisCatalogs::Instance().GetDepositsProducts();
    if (slot < products.size()) StorePurchase::Instance().Buy(products[slot], CashRecordManager::kStoreCash);
}

} // namespace

void HallStoreUICtrl::Init(const Node& page, PointTipItem& tipItem) {
    pointRootTip_ = &tipItem;
    const Node parent = page.Require("View/Viewport/Content/Parent");
    // The two tiles have no common base, only the same `Init` and `TipCall`, hence the generic
    // lambda. Each gets an id of its own, under which the dot tracks its state.
    const auto bindTile = [&](auto& tile, const char* name) {
        const int id = PointTipItem::GetID();
        tile.Init(parent.Require(name), id);
        // The tile keeps `this`, so the page must stay where it is in memory after `Init`.
        tile.TipCall = [this](int tipId, bool state) { ItemTipCall(tipId, state); };
        tipItem.AddChildId(id);
    };
    bindTile(diamondItem_, "Diamond");
    bindTile(dailyItem_, "DailyReward");

    cashHeading_ = parent.Require("DepositHeading");
    for (std::size_t i = 0; i < CashUICount; ++i) {
        cashItems_[i] = parent.Require("Cash" + std::to_string(i));
        OnClick(cashItems_[i], "", [i] { ClickDeposit(i); });
    }
}

void HallStoreUICtrl::Start() const {
    DiamondUpdateUI();
    DailyUpdateUI();
    UpdateCashItems();
}

void HallStoreUICtrl::UpdateCashItems() const {
    const auto& products = AnalysisCatalogs::Instance().GetDepositsProducts();
    // Without in-app purchase the count is 0, which hides the heading and all the slots.
    const std::size_t shown = GameZone::Instance().InAppPurchase() ? products.size() : 0;
    cashHeading_.SetActive(shown > 0);

    Node bestTip;
    for (std::size_t i = 0; i < CashUICount; ++i) {
        const Node& slot = cashItems_[i];
        slot.SetActive(i < shown);
        // Keeps `products[i]` in range: with 2 products, slots 2 and 3 are hidden and skipped.
        // With 6, the loop ends after slot 3.
        if (i >= shown) continue;
        ShowProductRewards(slot.Require("Rewards"), products[i]);
        slot.Require<Text>("Buy/Price")->SetText(AnalysisCatalogs::GetPrice(products[i]));
        slot.Require("Tip").Hide();
        // A later slot replaces an earlier one, so only one tip shows: with bonuses in slots 1 and
        // 3 it is slot 3.
        if (AnalysisCatalogs::GetDetailReward(products[i].rewardData).bonus_cash > 0) bestTip = slot.Require("Tip");
    }
    bestTip.Show();
}

} // namespace game
