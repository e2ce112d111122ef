#pragma once

#include "app/LocalTimeManager.h"
#include "engine/core/Process.h"

namespace game {

/// Notices a new UTC day, at a game start or at midnight, and has everything daily reset. It also hands the time until
/// midnight to the lobby's timers each second.
class GameDayManager : public engine::Singleton<GameDayManager> {
public:
    /// At every game start, after the sign-in, VIP and welcome-back managers, which check the day for themselves.
    void Init();
    static const std::string& GetToday();
    static void SetToday(const std::string& value);
    /// Lets the four offers show again.
    static void ResetQuickStore();

    void SecondUpdate();
    static void CheckDaily();
    static void DayUpdate();
    static void UpdateTime(const std::string& time);

private:
    UtcTime tomorrowDay_;
};

} // namespace game
