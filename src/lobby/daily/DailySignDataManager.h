#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "lobby/UIOpenType.h"
#include "lobby/daily/ClaimWeek.h"
#include "server/records/MSGUnit.h"

namespace game {

/// The daily sign-in: one reward a day from a table of seven. A week starts on the first day that the player is seen
/// outside the last one, and a day that was missed is lost.
class DailySignDataManager : public engine::Singleton<DailySignDataManager> {
public:
    /// The reward of a day of the week, 0 to 6. Experience is in percent of a level.
    static MSGUnit DailyRewards(int idx);
    /// "15", "$0.5" or "+15%".
    static std::string RewardText(const MSGUnit& reward);

    void Init();
    void NewDay();
    bool TodayCanSign() const { return todayCanSign_; }
    /// Tomorrow's.
    std::optional<MSGUnit> GetNextReward() const;

    void ClickOpenUI(UIOpenType uiTypeOpen, bool isFirst, engine::Action call) const;
    /// Claims today's reward, and calls back once it is credited, or at once if it has been claimed before. The claim
    /// is saved before it is reported, so that no failure can have it paid twice.
    void DoSignIn(engine::Action call, engine::Action errorCall);
    void SecondUpdate(const std::string& timeString) const;

private:
    void StartWeek();
    void SaveDays() const;
    void SaveSignedDays(bool saveData, engine::Action call = {}) const;

    std::string todayDay_;
    bool todayCanSign_ = false;
    ClaimWeek week_;
};

} // namespace game
