/*
 * Sells the VIP pass and lets its days be claimed, with the same row button serving both. Init
 * reads the seven products and fills the rows, Refresh redraws them from the pass it is given, and
 * Click asks the data manager whether to claim or to buy. The pass itself stays with
 * DailyVipStoreDataManager, which calls Refresh when it changes.
 */
#include "lobby/daily/DailyVipStoreUICtrl.h"

#include "app/sound/SoundManager.h"
#include "engine/ui/Button.h"
#include "lobby/daily/DailyVipStoreDataManager.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/StorePurchase.h"

namespace game {

using namespace engine;

void DailyVipStoreUICtrl::Init(const Node& panel) {
    popup_.Bind(panel);
    // A caller waiting on an earlier panel must not hear of this one's closing.
    closeCall_.Clear();
    OnClick(panel, "Content/CloseBtn", this, &DailyVipStoreUICtrl::ClickClose);
    const Node cells = panel.Require("Content/View/Viewport/Content");
    for (int k = 0; k < ClaimWeek::kDays; ++k) {
        items_[k].Init(k, cells.Child(k));
        items_[k].ClickCall = [this](int idx) { Click(idx); };
    }
    SetData();
}

void DailyVipStoreUICtrl::SetData() {
    storeProducts_ = AnalysisCatalogs::Instance().GetCheckInProducts();
    if (!HasData()) return;
    // The first product stands for the whole pass: its price is shown here, and Click pays for
    // that same product.
    productPrice_ = AnalysisCatalogs::GetPrice(storeProducts_.front());
    for (int k = 0; k < ClaimWeek::kDays; ++k) items_[k].SetProduct(storeProducts_[k]);
}

void DailyVipStoreUICtrl::Show(const std::string& today, const std::optional<ClaimWeek>& pass,
                               std::function<void(bool)> call) {
    if (!HasData()) {
        if (call) call(false);
        return;
    }
    SoundManager::Instance().PlayUIPop();
    closeCall_.Append(std::move(call));
    userPurchased_ = false;
    Refresh(today, pass);
    popup_.Open();
}

void DailyVipStoreUICtrl::Refresh(const std::string& today, const std::optional<ClaimWeek>& pass) const {
    // Without a pass the first row acts as today and carries the price, and the other six are
    // locked.
    const int todayIdx = pass ? pass->IndexOf(today) : 0;
    const std::string todayTitle = pass ? ApplyBtnTitle_Claim : productPrice_;
    // On the third day of a pass with just the first claimed, todayIdx is 2. Row 0 is marked as
    // signed and row 1, which was missed, has no button either. Row 2 offers "Claim", and rows 3
    // to 6 show a button that can't be pressed.
    for (int k = 0; k < ClaimWeek::kDays; ++k) {
        const bool claimed = pass && pass->IsClaimed(pass->days[k]);
        const bool open = k == todayIdx && !claimed;
        const bool locked = k > todayIdx;
        items_[k].SetData(k == todayIdx, claimed, locked);
        items_[k].SetBtnData(open || locked, open, open ? todayTitle : ApplyBtnTitle_Free);
    }
}

void DailyVipStoreUICtrl::Click(int idx) {
    DailyVipStoreDataManager& vip = DailyVipStoreDataManager::Instance();
    if (vip.UserHasVip()) {
        if (idx >= ClaimWeek::kDays) return;
        vip.DoSignIn(idx, storeProducts_[idx]);
        return Close();
    }
    // A purchase leaves the dialog open: Begin calls Refresh, which turns the first row's price
    // into "Claim".
    StorePurchase::Pay(storeProducts_.front(), "VIP Pass", [this](const std::string& orderId) {
        userPurchased_ = true;
        DailyVipStoreDataManager::Instance().Begin(orderId);
    });
}

void DailyVipStoreUICtrl::ClickClose() {
    Close();
}

void DailyVipStoreUICtrl::Close() {
    popup_.Hide();
    // Show resets the flag, so a purchase made in an earlier opening isn't reported again.
    closeCall_(userPurchased_);
}

} // namespace game
