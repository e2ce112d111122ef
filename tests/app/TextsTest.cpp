/*
 * Pins down the exact texts the game shows for clocks, money, scores, dates and translations, and
 * the rules for accepting an email address. Most cases are pairs of a produced text and the wanted
 * one, passed to ExpectTexts. Date tests put a StoppedClock in place first, so that the current
 * time is a known offset from a fixed midnight.
 */
#include "app/LocalTimeManager.h"
#include "app/language/LanguageData.h"
#include "app/text/NumberExpand.h"
#include "app/text/StringUtils.h"
#include "engine/core/Clock.h"

#include <gmock/gmock.h>

#include <climits>

using namespace game;
using namespace std::chrono;

namespace {

void ExpectTexts(std::initializer_list<std::pair<std::string, std::string_view>> cases) {
    for (const auto& [made, wanted] : cases) EXPECT_EQ(made, wanted);
}

// Provides a clock set to the given time for as long as the object lives. The clock must be
// declared before provide, which refers to it and so has to be destroyed first.
struct StoppedClock {
    explicit StoppedClock(UtcTime time) : clock(time.time_since_epoch().count()) {}

    engine::Clock clock;
    engine::Provide<engine::Clock> provide{clock};
};

constexpr UtcTime kMidnight = sys_days(2024y / March / 7);

std::int64_t Stamp(UtcTime time) {
    return time.time_since_epoch().count();
}

} // namespace

TEST(NumberExpandTest, WritesClocks) {
    using namespace NumberExpand;
    ExpectTexts({{BingoTime(0), "0:00"},
                 {BingoTime(5), "0:05"},
                 {BingoTime(59), "0:59"},
                 {BingoTime(60), "1:00"},
                 {BingoTime(65), "1:05"},
                 {BingoTime(119), "1:59"},
                 {BingoTime(120), "2:00"},
                 {BingoTime(125), "2:05"},
                 {BingoTime(600), "10:00"}});
    ExpectTexts({{ToTime(0), "00:00:00"}, {ToTime(3661), "01:01:01"}, {ToTime(360000), "100:00:00"}});
    // The fraction is written as hundredths without a trailing zero, so 0.5 gives 5 and not 50,
    // and 0.0625 gives 6.
    ExpectTexts({{BingoSmallTime(0.25f), "25"},
                 {BingoSmallTime(0.5f), "5"},
                 {BingoSmallTime(0.0625f), "6"},
                 {BingoSmallTime(0), "0"}});
    ExpectTexts({{SelfStringZero(7), "07"}, {SelfStringZero(10), "10"}, {TimeItem(9), "09"}, {TimeItem(10), "10"}});
}

TEST(NumberExpandTest, WritesMoneyAndPercentages) {
    using namespace NumberExpand;
    // Amounts are in cents, and negative ones show as $0. At most seven significant digits
    // survive: 1234567 cents keep them all as $12345.67, while INT_MAX cents, 21474836.47, become
    // $21474840.
    ExpectTexts({{ToCash(0, false), "$0"},
                 {ToCash(-5), "$0"},
                 {ToCash(5), "$0.05"},
                 {ToCash(50), "$0.5"},
                 {ToCash(500), "$5"},
                 {ToCash(550), "$5.5"},
                 {ToCash(105, false), "1.05"},
                 {ToCash(12345, false), "123.45"},
                 {ToCash(1234567), "$12345.67"},
                 {ToCash(123456789), "$1234568"},
                 {ToCash(INT_MAX), "$21474840"}});
    // Percentages are cut, not rounded, so 0.999 stays at 99%, and anything above 1 is held at
    // 100%.
    ExpectTexts({{ToPercent(1), "100%"},
                 {ToPercent(1.5f), "100%"},
                 {ToPercent(0.5f), "50%"},
                 {ToPercent(0.999f), "99%"},
                 {ToPercent(0.004f), "0%"}});
    // Reading the text back must give the very same double, for every amount up to 2000.00. ASSERT
    // stops at the first mismatch instead of printing thousands.
    for (int cents = 1; cents <= 200000; ++cents)
        ASSERT_EQ(std::stod(DivideByHundred(cents)), cents / 100.0) << DivideByHundred(cents);
}

TEST(NumberExpandTest, WritesScoresAndCompactNumbers) {
    using namespace NumberExpand;
    ExpectTexts(
        {{ToScore(999), "999"}, {ToScore(1000), "1,000"}, {ToScore(1234567), "1,234,567"}, {ToScore(-1234), "-1234"}});

    // Halves round up: 1150 gives 1.2K although 1.15 as a double lies slightly below the half. The
    // unit is picked before rounding, so 999999 becomes 1000.0K and not 1M. Exact thousands have
    // no decimal, but 1999 rounds to 2.0K and keeps it.
    const std::pair<int, const char*> compact[] = {
        {999, "999"},   {1000, "1K"},   {1234, "1.2K"},      {1500, "1.5K"},    {1999, "2.0K"},
        {1050, "1.1K"}, {1150, "1.2K"}, {999999, "1000.0K"}, {2500000, "2.5M"}, {1500000000, "1.5B"}};
    for (const auto& [number, text] : compact)
        ExpectTexts({{ToStandardString(number), text}, {ToStandardString(float(number), false, false), text}});
    // The last flag of the float version limits the text to one decimal, 12.25 to 12.3. 3e9
    // doesn't fit an int, so the float version can't go through one.
    ExpectTexts({{ToStandardString(1500, true), "+1.5K"},
                 {ToStandardString(12.25f, false, true), "12.3"},
                 {ToStandardString(12.25f, false, false), "12.25"},
                 {ToStandardString(12.0f, false, true), "12"},
                 {ToStandardString(3e9f, false, false), "3B"}});
    // Two leading digits are kept and the rest rounds up: 1250 to 1300, 226 to 230.
    EXPECT_EQ(ToIntMaxKeepOne(1250), 1300);
    EXPECT_EQ(ToIntMaxKeepOne(226), 230);
}

TEST(StringUtilsTest, KnowsAnEmailAddressOfAnyLength) {
    // Blanks around the address are ignored. An é passes after a dot but not as the first
    // character.
    for (const char* good : {"a@b.cc", "  a-b.c.d@e.f.gh\t", "a.é@почта.рф"})
        EXPECT_TRUE(StringUtils::IsEmail(good)) << good;
    // The last part of the domain needs more than one letter, yet the six of museum are too many.
    for (const char* bad :
         {"", "a@b.c", "a@b.museum", "a@b@c.dd", "a@bb", "a..b@c.dd", "a.b-c@d.ee", "é@b.cc", "a b@c.dd", "a@b.c€"})
        EXPECT_FALSE(StringUtils::IsEmail(bad)) << bad;
    // A matcher that recursed for each character could run out of stack on a million of them.
    EXPECT_TRUE(StringUtils::IsEmail(std::string(1'000'000, 'a') + "@b.cc"));
}

TEST(LocalTimeManagerTest, NamesDaysAndTimesInUtc) {
    using namespace LocalTimeManager;
    StoppedClock time(kMidnight + 5h + 4min + 9s);
    EXPECT_EQ(GetYearToSecond(), "2024-03-07 05:04:09");
    EXPECT_EQ(TomorrowZero(0), kMidnight);
    EXPECT_EQ(TomorrowZero(1), kMidnight + 24h);
    // Month and day have no leading zeros, so 15 January and 5 November both give 2024115. Times
    // outside the calendar's range are held at its first and last second.
    ExpectTexts({{TodayString(), "202437"},
                 {DayString(kMidnight - 1ms), "202436"},
                 {DayString(sys_days(2024y / January / 15)), "2024115"},
                 {DayString(sys_days(2024y / November / 5)), "2024115"},
                 {GetYearToSecond(INT64_MAX), "9999-12-31 23:59:59"},
                 {GetYearToSecond(INT64_MIN), "1-01-01 00:00:00"}});

    // This clock takes over from the one above while both are alive. The seven days begin with
    // today and cross into the new year.
    StoppedClock later(sys_days(2024y / December / 29));
    EXPECT_THAT(GetNextSevenDay(),
                testing::ElementsAre("20241229", "20241230", "20241231", "202511", "202512", "202513", "202514"));
}

TEST(LocalTimeManagerTest, TruncatesSecondsTowardZero) {
    using namespace LocalTimeManager;
    StoppedClock time(kMidnight + 12h);
    // Offsets are cut to whole seconds, so 999 ms before midnight becomes 0 and still counts as
    // today, while a full second before doesn't.
    const std::pair<milliseconds, bool> today[] = {
        {0ms, true}, {24h - 100ms, true}, {24h, false}, {-999ms, true}, {-1s, false}};
    for (const auto& [offset, wanted] : today)
        EXPECT_EQ(IsInToday(Stamp(kMidnight + offset)), wanted) << offset.count();

    // Starts as true so that the first call has to write false itself. Half a second late is cut
    // to 0 and not yet a timeout; a full second is.
    bool timeOut = true;
    EXPECT_EQ(ToTarget(Now() - 500ms, timeOut), "00:00:00");
    EXPECT_FALSE(timeOut);
    EXPECT_EQ(ToTarget(Now() - 1s, timeOut), "");
    EXPECT_TRUE(timeOut);
    EXPECT_EQ(PassedSecond(Stamp(Now() - 1900ms)), 1);
    // The distance from INT64_MIN is far beyond an int and stops at INT_MAX.
    EXPECT_EQ(PassedSecond(INT64_MIN), INT_MAX);
}

TEST(LanguageDataTest, RowsAndColumnsFollowTheEnumerations) {
    using Term = LanguageConfig::LanguageTerms;
    using Language = LanguageConfig::LanguageType;
    EXPECT_EQ(LanguageData::Text(Term::FrequentOperation, Language::English), "Frequent operation, please wait");
    EXPECT_EQ(LanguageData::Text(Term::Music, Language::Japanese), "音楽");
    EXPECT_EQ(LanguageData::FindTerm("HowToPlay"), Term::HowToPlay);
    EXPECT_EQ(LanguageData::FindTerm("howToPlay"), std::nullopt);
}
