/*
 * Answers questions of time and date from the engine's UTC clock. Stamps pass through FromStamp,
 * which bounds them, and spans through WholeSeconds, which turns them into an int; calendar fields
 * come from DateOf. Nothing is cached, so two calls in a row may fall on either side of a second
 * or of midnight.
 */
#include "app/LocalTimeManager.h"

#include "app/text/NumberExpand.h"
#include "app/util/Saturate.h"
#include "engine/core/Clock.h"

#include <fmt/format.h>

#include <algorithm>

namespace game::LocalTimeManager {

using namespace std::chrono;

namespace {

/// A stamp may come from a server, so it is kept within the calendar.
UtcTime FromStamp(std::int64_t stamp) {
    // The limits run from the start of year 1 to the last millisecond of 9999, so a formatted year
    // never exceeds four digits.
    constexpr UtcTime kFirst = sys_days(year(1) / January / 1);
    constexpr UtcTime kLast = sys_days(year(10000) / January / 1) - 1ms;
    return std::clamp(UtcTime(milliseconds(stamp)), kFirst, kLast);
}

int WholeSeconds(milliseconds span) {
    // The division drops the fraction on both sides of zero: 1999 ms gives 1 and -500 ms gives 0.
    return Saturate(std::int64_t{span / 1s});
}

struct Date {
    int year, month, day;
};

Date DateOf(UtcTime time) {
    // Rounds down and not toward zero, so a time just before 1970 falls on 31 December 1969.
    const year_month_day date(floor<days>(time));
    return {int(date.year()), int(unsigned(date.month())), int(unsigned(date.day()))};
}

} // namespace

UtcTime Now() {
    return FromStamp(NowTimeStamp_MillSeconds());
}

std::int64_t NowTimeStamp_MillSeconds() {
    return engine::Clock::Get().UtcMilliseconds();
}

int SecondsNow() {
    return PassedSecond(UtcStart);
}

UtcTime GetTarget(int addSeconds) {
    return Now() + seconds(addSeconds);
}

UtcTime TomorrowZero(int nextCount) {
    // A count of 0 gives the midnight that began today, and 1 the coming one.
    return floor<days>(Now()) + days(nextCount);
}

void TodayInt(int& year, int& month, int& day) {
    const Date today = DateOf(Now());
    year = today.year;
    month = today.month;
    day = today.day;
}

std::string DayString(UtcTime target) {
    const Date date = DateOf(target);
    return fmt::format("{}{}{}", date.year, date.month, date.day);
}

std::string TodayString() {
    return DayString(Now());
}

std::vector<std::string> GetNextSevenDay() {
    // Read once for all seven keys, so midnight passing during the loop cannot skip or repeat a
    // day.
    const UtcTime now = Now();
    std::vector<std::string> keys(7);
    for (int i = 0; i < std::ssize(keys); ++i) keys[i] = DayString(now + days(i));
    return keys;
}

std::string GetYearToSecond() {
    return GetYearToSecond(Now());
}

std::string GetYearToSecond(std::int64_t timeStamp) {
    return GetYearToSecond(FromStamp(timeStamp));
}

std::string GetYearToSecond(UtcTime target) {
    const Date date = DateOf(target);
    const std::string time = NumberExpand::ToTime(WholeSeconds(target - floor<days>(target)));
    return fmt::format("{}-{:02}-{:02} {}", date.year, date.month, date.day, time);
}

int PassedSecond(UtcTime target) {
    return WholeSeconds(Now() - target);
}

int PassedSecond(std::int64_t target) {
    return PassedSecond(FromStamp(target));
}

bool IsInToday(std::int64_t target) {
    const int sinceMidnight = WholeSeconds(FromStamp(target) - TomorrowZero(0));
    return sinceMidnight >= 0 && sinceMidnight < SECONDS_DAY;
}

bool OldTimeOut(UtcTime oldTime, int time) {
    return PassedSecond(oldTime) >= time;
}

int ToTarget(UtcTime target) {
    return WholeSeconds(target - Now());
}

std::string ToTarget(UtcTime target, bool& timeOut) {
    const int left = ToTarget(target);
    // Zero seconds left is not yet out, so the text is empty only from -1 on.
    timeOut = left < 0;
    return timeOut ? "" : NumberExpand::ToTime(left);
}

bool TimeOut(UtcTime target) {
    // Works in whole seconds, so a target 999 ms past still gives 0 and is not out. NowIsInDate
    // compares exact times and turns true at the very millisecond.
    return ToTarget(target) < 0;
}

bool NowIsInDate(UtcTime target) {
    return Now() >= target;
}

bool IsInDate(UtcTime dt, UtcTime dt_min, UtcTime dt_max) {
    // Both bounds belong to the range.
    return dt_min <= dt && dt <= dt_max;
}

} // namespace game::LocalTimeManager
