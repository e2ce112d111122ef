/*
 * Formats numbers for display: clocks, cash, percentages, comma-separated scores and compact
 * amounts with a K, M or B. The compact overloads pick a unit with UnitOf, then divide and print
 * in the overloads that take a unit; whole floats cross over to the int version there. Floats that
 * are printed go through SevenDigits first, so that binary noise doesn't show. Nothing here keeps
 * state.
 */
#include "app/text/NumberExpand.h"

#include "app/util/Saturate.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace game::NumberExpand {

namespace {

struct Unit {
    int size;
    const char* text;
};
constexpr Unit kUnits[] = {{1'000'000'000, "B"}, {1'000'000, "M"}, {1'000, "K"}};
// Two to the 31st, one past the largest int and exact as a float. A float strictly below it in
// magnitude casts to int without overflow.
constexpr float kIntRange = 2147483648.0f;

template<class Number>
const Unit* UnitOf(Number value) {
    // The units run from large to small, so the first match is the largest that fits. Anything
    // below 1000, negatives included, gets null.
    for (const Unit& unit : kUnits)
        if (value >= static_cast<Number>(unit.size)) return &unit;
    return nullptr;
}

/// The value to the seven significant digits that a float can vouch for.
double SevenDigits(float value) {
    char digits[32];
    // One digit before the point and six after it make seven: 0.1f is written as 1.000000e-01 and
    // read back as the double 0.1.
    const auto written = std::to_chars(digits, std::end(digits), value, std::chars_format::scientific, 6);
    double rounded = 0;
    std::from_chars(digits, written.ptr, rounded);
    return rounded;
}

/// Halves go away from zero. Counting in whole hundred-millionths keeps 1.15 from reading as 1.1499...
double OneDecimal(float value) {
    // For 1.15f: 115000000 hundred-millionths, then 11.5 tenths, rounded to 12, which gives 1.2.
    return std::round(std::round(SevenDigits(value) * 1e8) / 1e7) / 10;
}

std::string GeneralText(float value) {
    return fmt::format("{}", SevenDigits(value));
}

std::string WholeOrOneDecimalText(float value) {
    return value == std::trunc(value) ? GeneralText(value) : fmt::format("{:.1f}", OneDecimal(value));
}

const char* Plus(bool wanted) {
    return wanted ? "+" : "";
}

} // namespace

std::string SelfString(int value) {
    return std::to_string(value);
}

std::string SelfStringZero(int value) {
    return fmt::format("{:02}", value);
}

std::string TimeItem(int value) {
    return SelfStringZero(value);
}

void TimeString(std::string& text, int secord) {
    text += TimeItem(secord);
}

int ToInt(float vector) {
    return Saturate(vector);
}

std::string BingoTime(int secord) {
    // Minutes don't roll over into hours: 3661 gives "61:01".
    return fmt::format("{}:{:02}", secord / 60, secord % 60);
}

std::string BingoSmallTime(float secord) {
    const int hundredths = ToInt(secord * 100);
    return SelfString(hundredths % 10 != 0 ? hundredths : hundredths / 10);
}

std::string ToTime(int secord) {
    // Hours don't wrap at a day: 90000 gives "25:00:00".
    return fmt::format("{:02}:{:02}:{:02}", secord / 3600, secord / 60 % 60, secord % 60);
}

std::string DivideByHundred(int value) {
    // Single precision would turn 810 cents into 8.099999. Only amounts of more than seven digits are rounded.
    constexpr int kExactBelow = 10'000'000;
    if (value > -kExactBelow && value < kExactBelow) return fmt::format("{}", value / 100.0);
    // Here 12345678 becomes "123456.8".
    return GeneralText(static_cast<float>(value) * 0.01f);
}

std::string ToCash(int value, bool needFlag) {
    if (value <= 0) return "$0";
    return (needFlag ? "$" : "") + DivideByHundred(value);
}

std::string ToPercent(float value) {
    // Truncation keeps 0.999 at "99%", so "100%" appears only once the share reaches 1.
    return fmt::format("{}%", value >= 1 ? 100 : ToInt(value * 100));
}

std::string ToScore(int value) {
    // Each call splits off the last three digits, and the padding keeps their zeros: 1005 gives
    // "1" and "005". Negative values take the first branch and get no commas.
    return value < 1000 ? SelfString(value) : fmt::format("{},{:03}", ToScore(value / 1000), value % 1000);
}

std::string ToStandardString(float asset, bool addFalg, bool keepDecimal) {
    // From 1000 up the unit's own rule decides about decimals, so keepDecimal matters only for
    // smaller values.
    if (const Unit* unit = UnitOf(asset))
        return ToStandardString(asset, unit->size, static_cast<float>(unit->size), unit->text, addFalg);
    return Plus(addFalg) + (keepDecimal ? WholeOrOneDecimalText(asset) : GeneralText(asset));
}

std::string ToStandardString(int asset, bool addFalg) {
    if (const Unit* unit = UnitOf(asset))
        return ToStandardString(asset, unit->size, static_cast<float>(unit->size), unit->text, addFalg);
    return Plus(addFalg) + SelfString(asset);
}

std::string ToStandardString(float number, int intUnit, float floatUnit, std::string_view unit, bool addFlag) {
    // A whole number can be tested exactly for being a multiple of the unit, which the int
    // overload does. The range check must come before the cast.
    if (number == std::trunc(number) && std::abs(number) < kIntRange)
        return ToStandardString(static_cast<int>(number), intUnit, floatUnit, unit, addFlag);
    return fmt::format("{}{}{}", Plus(addFlag), WholeOrOneDecimalText(number / floatUnit), unit);
}

std::string ToStandardString(int number, int intUnit, float floatUnit, std::string_view unit, bool addFlag) {
    // An exact multiple shows no decimal, anything else shows one: 2000 gives "2K" and 1500 gives
    // "1.5K". The unit must not be zero.
    if (number % intUnit == 0) return fmt::format("{}{}{}", Plus(addFlag), number / intUnit, unit);
    return fmt::format("{}{:.1f}{}", Plus(addFlag), OneDecimal(static_cast<float>(number) / floatUnit), unit);
}

float ToIntMaxKeepOne(float targetValue) {
    const Unit* unit = UnitOf(targetValue);
    return ToIntMaxKeepOne(targetValue, unit ? static_cast<float>(unit->size) : 100);
}

float ToIntMaxKeepOne(float targetValue, float floatUnit) {
    float result = static_cast<float>(OneDecimal(targetValue / floatUnit)) * floatUnit;
    // Drops any fraction that multiplying back has left. Beyond the int range a float has no
    // fraction to drop.
    if (result < kIntRange) result = std::trunc(result);
    if (floatUnit != 100) return result;
    // A tenth of a hundred is ten, so this snaps to a whole ten. Were truncation to leave 69, the
    // remainder 9 would make it 69 - 9 + 10 = 70.
    const float remainder = std::fmod(result, 10.0f);
    return result - remainder + (remainder >= 5 ? 10.0f : 0.0f);
}

} // namespace game::NumberExpand
