#pragma once

#include "engine/core/Process.h"
#include "lobby/UIOpenType.h"
#include "lobby/daily/ClaimWeek.h"
#include "server/records/CatalogueRecords.h"

#include <functional>

namespace game {

/// The VIP pass: for seven days from its purchase, one reward a day, to be claimed on that day.
class DailyVipStoreDataManager : public engine::Singleton<DailyVipStoreDataManager> {
public:
    void Init();
    void NewDay();
    /// Starts a pass today, without uploading.
    void Begin(const std::string& orderId);
    /// Ends the pass; what wasn't claimed is lost.
    void OutOfDays(bool save);
    bool UserHasVip() const { return pass_.has_value(); }

    /// `call` hears whether a pass was bought.
    void ClickOpenUI(UIOpenType uiTypeOpen, bool isFirst, std::function<void(bool)> call) const;
    /// Claims day `idx` of the pass, which is today. The claim is saved before it is reported, so that no failure can
    /// have it paid twice.
    void DoSignIn(int idx, const MSGStoreProductData& productData);

private:
    void StartRewardReport(int idx, const MSGStoreRewardData& reward) const;
    void Store() const;

    std::optional<ClaimWeek> pass_;
    std::string orderId_;
    std::string todayDay_;
};

} // namespace game
