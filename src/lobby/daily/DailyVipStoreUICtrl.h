#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"
#include "lobby/daily/ClaimWeek.h"
#include "lobby/daily/DailyVipStoreItem.h"

#include <array>

namespace game {

/// The VIP dialog: it sells the pass, and pays out its days.
class DailyVipStoreUICtrl : public engine::Singleton<DailyVipStoreUICtrl> {
public:
    static constexpr auto ApplyBtnTitle_Claim = "Claim";
    static constexpr auto ApplyBtnTitle_Free = "Free";

    void Init(const engine::Node& panel);
    /// `call` hears whether a pass was bought; at once when the catalogue lacks the seven days.
    void Show(const std::string& today, const std::optional<ClaimWeek>& pass, std::function<void(bool)> call);
    /// For a new day or a new pass, which may come while the dialog is open.
    void Refresh(const std::string& today, const std::optional<ClaimWeek>& pass) const;
    void Click(int idx);
    void ClickClose();
    void Close();

private:
    void SetData();
    bool HasData() const { return storeProducts_.size() >= items_.size(); }

    Popup popup_;
    std::array<DailyVipStoreItem, ClaimWeek::kDays> items_;
    std::vector<MSGStoreProductData> storeProducts_;
    std::string productPrice_;
    bool userPurchased_ = false;
    engine::OneShot<bool> closeCall_;
};

} // namespace game
