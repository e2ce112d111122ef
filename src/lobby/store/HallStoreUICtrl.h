#pragma once

#include "app/widgets/PointTipItem.h"
#include "lobby/store/HallStoreDailyRewardItem.h"
#include "lobby/store/HallStoreDiamondItem.h"

#include <array>

namespace game {

/// The lobby's store page: the two free tiles, and a slot for each of the first deposit products. The lobby owns it.
class HallStoreUICtrl {
public:
    static constexpr std::size_t CashUICount = 4;

    /// `tipItem` is the store tab's red dot, and must outlive the page.
    void Init(const engine::Node& page, PointTipItem& tipItem);
    void Start() const;
    void DiamondUpdateUI() const { diamondItem_.UpdateUI(); }
    void DailyUpdateUI() const { dailyItem_.UpdateUI(); }
    void DailyUpdateTime(const std::string& timeString) const { dailyItem_.UpdateTime(timeString); }
    void ItemTipCall(int itemPointId, bool state) const { pointRootTip_->PointTipChange(itemPointId, state); }

private:
    void UpdateCashItems() const;

    HallStoreDiamondItem diamondItem_;
    HallStoreDailyRewardItem dailyItem_;
    engine::Node cashHeading_;
    std::array<engine::Node, CashUICount> cashItems_;
    PointTipItem* pointRootTip_ = nullptr;
};

} // namespace game
