/*
 * Draws one day's row from flags and texts that its owner works out, and hands a press on its
 * button back through ClickCall with the row's index. Init comes first, since the other methods
 * use the cell or the index it stores.
 */
#include "lobby/daily/DailyVipStoreItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "lobby/store/ProductRewards.h"

namespace game {

using namespace engine;

// The click is bound to this object's address, so the row must not be moved or copied elsewhere
// afterwards.
void DailyVipStoreItem::Init(int idx, const Node& cell) {
    thisIdx_ = idx;
    cell_ = cell;
    OnClick(cell, "Applybtn", this, &DailyVipStoreItem::ClickApplyBtn);
}

void DailyVipStoreItem::SetProduct(const MSGStoreProductData& product) const {
    ShowProductRewards(cell_.Require("Rewards"), product);
}

void DailyVipStoreItem::SetData(bool isCurDay, bool isSigned, bool isLock) const {
    cell_.Require("CurBG").SetActive(isCurDay);
    cell_.Require("CmnBg").SetActive(!isCurDay);
    cell_.Require("Pass").SetActive(isSigned);
    cell_.Require("Locked").SetActive(isLock);
}

void DailyVipStoreItem::SetBtnData(bool btnVisible, bool btnEnable, const std::string& btnTitle) const {
    const Node button = cell_.Require("Applybtn");
    button.SetActive(btnVisible);
    button.Get<Button>()->SetInteractable(btnEnable);
    button.Require<Text>("ApplyBtnTitle")->SetText(btnTitle);
}

// ClickCall must be set before a press can arrive, since calling an empty std::function throws.
void DailyVipStoreItem::ClickApplyBtn() {
    ClickCall(thisIdx_);
}

} // namespace game
