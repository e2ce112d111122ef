#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The game's one clock, in UTC. A stamp is milliseconds since 1970; whole seconds are truncated toward zero.
///
/// A day key is the year, month and day joined without zero fill, so 15 January and 5 November share one. Saves hold
/// these keys, so their form must stay.
namespace LocalTimeManager {

inline constexpr UtcTime UtcStart{};
inline constexpr int SECONDS_DAY = 86400;

UtcTime Now();
std::int64_t NowTimeStamp_MillSeconds();
int SecondsNow();
UtcTime GetTarget(int addSeconds);
/// The midnight that begins the day `nextCount` days from today.
UtcTime TomorrowZero(int nextCount);

void TodayInt(int& year, int& month, int& day);
std::string DayString(UtcTime target);
std::string TodayString();
/// The day keys of today and the next six days.
std::vector<std::string> GetNextSevenDay();

/// Such as "2024-03-07 05:04:09".
std::string GetYearToSecond();
std::string GetYearToSecond(std::int64_t timeStamp);
std::string GetYearToSecond(UtcTime target);

/// Negative for a time that lies ahead.
int PassedSecond(UtcTime target);
int PassedSecond(std::int64_t target);
bool IsInToday(std::int64_t target);
/// Whether at least `time` seconds have passed since `oldTime`.
bool OldTimeOut(UtcTime oldTime, int time);

/// The seconds left; negative once the target has passed.
int ToTarget(UtcTime target);
/// The same as "hh:mm:ss"; empty once the time is out.
std::string ToTarget(UtcTime target, bool& timeOut);
bool TimeOut(UtcTime target);
bool NowIsInDate(UtcTime target);
bool IsInDate(UtcTime dt, UtcTime dt_min, UtcTime dt_max);

} // namespace LocalTimeManager
} // namespace game
