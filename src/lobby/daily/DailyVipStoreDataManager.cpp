/*
 * Keeps the VIP pass in step with the saved game: its week of days, the days claimed and the order
 * that paid for it. Init loads the pass, Begin starts one and OutOfDays ends it, and Store writes
 * the whole state back to DataManager, without uploading. The dialog holds no pass of its own, so
 * NewDay and Begin hand it the new state through Refresh. A claim goes from DoSignIn through a
 * save to the server report, and the reward is credited once that report succeeds.
 */
#include "lobby/daily/DailyVipStoreDataManager.h"

#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "app/dialogs/TipCmnUICtrl.h"
#include "app/dialogs/TipLoadingUICtrl.h"
#include "lobby/daily/DailyVipStoreUICtrl.h"
#include "lobby/store/AnalysisCatalogs.h"
#include "lobby/store/ProductRewards.h"
#include "player/CashRecordManager.h"
#include "player/DataManager.h"
#include "server/TalvyGameLogin.h"
#include "server/records/Json.h"

namespace game {

void DailyVipStoreDataManager::Init() {
    const DataManager& data = DataManager::Instance();
    todayDay_ = LocalTimeManager::TodayString();
    // Drops what an earlier load left, since the next line may return before a pass is read.
    pass_.reset();
    if (!data.DailyVipStore()) return;
    orderId_ = data.DailyVipStoreOrderId();
    pass_ = ClaimWeek::Load(data.DailyVipStoreDays(), data.DailyVipStoreSigns(), todayDay_);
    // The saved game tells of a pass but Load gave none, so the stored fields are cleared too.
    if (!pass_) OutOfDays(false);
}

void DailyVipStoreDataManager::NewDay() {
    todayDay_ = LocalTimeManager::TodayString();
    if (pass_ && pass_->IndexOf(todayDay_) < 0) OutOfDays(false);
    DailyVipStoreUICtrl::Instance().Refresh(todayDay_, pass_);
}

void DailyVipStoreDataManager::Begin(const std::string& orderId) {
    pass_ = ClaimWeek::StartingToday();
    // Taken from the pass instead of the clock, so the two can't disagree around midnight.
    todayDay_ = pass_->days.front();
    orderId_ = orderId;
    Store();
    DailyVipStoreUICtrl::Instance().Refresh(todayDay_, pass_);
}

void DailyVipStoreDataManager::OutOfDays(bool save) {
    pass_.reset();
    orderId_.clear();
    Store();
    if (save) DataManager::Instance().SaveData();
}

void DailyVipStoreDataManager::Store() const {
    DataManager& data = DataManager::Instance();
    data.SetDailyVipStore(UserHasVip());
    data.SetDailyVipStoreOrderId(orderId_);
    data.SetDailyVipStoreDays(pass_ ? ToJson(pass_->days) : "");
    data.SetDailyVipStoreSigns(pass_ ? ToJson(pass_->claimed) : "");
}

void DailyVipStoreDataManager::ClickOpenUI(UIOpenType /*uiTypeOpen*/, bool /*isFirst*/,
                                           std::function<void(bool)> call) const {
    DailyVipStoreUICtrl::Instance().Show(todayDay_, pass_, std::move(call));
}

void DailyVipStoreDataManager::DoSignIn(int idx, const MSGStoreProductData& productData) {
    if (!pass_) return TipCmnUICtrl::Instance().Show("Data Error!");
    pass_->claimed.push_back(todayDay_);
    Store();
    StartRewardReport(idx, AnalysisCatalogs::GetDetailReward(productData.rewardData));
}

void DailyVipStoreDataManager::StartRewardReport(int idx, const MSGStoreRewardData& reward) const {
    // The reward is captured by value, as the answer may come after this call has returned.
    const auto reported = [=](bool success) {
        if (!success) return;
        GameZone::LogEvent("DailySign_Vip", std::to_string(idx));
        ReceiveProductRewards(CashRecordManager::FROM_DailyVip, reward);
    };
    TipLoadingUICtrl::Instance().Show();
    // The order is copied now: orderId_ read after the save could already be cleared by OutOfDays
    // or belong to a newer pass.
    DataManager::Instance().SaveData([=, order = orderId_] {
        // Days are reported from 1, so idx 0 is sent as DailyVipSigned_1.
        TalvyGameLogin::Instance().RewardReportData("DailyVipSigned_" + std::to_string(idx + 1), order, reward.dollar,
                                                    reward.bonus_cash, reward.diamond, 0, reported, true);
    });
}

} // namespace game
