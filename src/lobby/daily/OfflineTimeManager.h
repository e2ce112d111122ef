#pragma once

#include "engine/core/OneShot.h"
#include "engine/core/Process.h"

namespace game {

/// The gift of diamonds for a player who has been away for two days or more. It keeps the date of the last visit in
/// the saved game.
class OfflineTimeManager : public engine::Singleton<OfflineTimeManager> {
public:
    static constexpr int REWARD_MIN_DAY = 2;
    static constexpr int REWARD_MAX = 300;

    /// Counts the days away. Unless a gift is due, which waits for its claim, today becomes the last visit.
    void Init();
    static void NewDay() { SetNowData(); }
    /// Makes today the last visit, without uploading.
    static void SetNowData();
    bool CanShowWelcome() const { return offlineDay_ >= REWARD_MIN_DAY; }
    int GetReward() const;
    /// Claims the gift: `msgCall` runs once it is credited, `animationCall` once it has flown, or else `errorCall`.
    void WelcomeReward(int diamondCount, engine::Action msgCall, engine::Action animationCall,
                       engine::Action errorCall);

private:
    int offlineDay_ = 0;
};

} // namespace game
