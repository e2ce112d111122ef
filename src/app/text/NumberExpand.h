#pragma once

#include <string>
#include <string_view>

/// Turns numbers into the texts that the screens show. They fit a string's own small buffer, so a text that is
/// refreshed every frame allocates nothing.
namespace game::NumberExpand {

std::string SelfString(int value);
/// With at least two digits: "07".
std::string SelfStringZero(int value);
std::string TimeItem(int value);
/// Appends `TimeItem(secord)`.
void TimeString(std::string& text, int secord);
/// Truncates toward zero.
int ToInt(float vector);

/// The round clock: "1:05".
std::string BingoTime(int secord);
/// The hundredths of a fraction of a second, without a trailing zero.
std::string BingoSmallTime(float secord);
/// A countdown: "01:01:01".
std::string ToTime(int secord);

/// Cents as dollars, without trailing zeros: "5.5".
std::string DivideByHundred(int value);
/// The same after a "$" when `needFlag`. Nothing, or less, is always "$0".
std::string ToCash(int value, bool needFlag = true);
/// A share between 0 and 1: "50%".
std::string ToPercent(float value);
/// With thousands commas: "1,234,567".
std::string ToScore(int value);

/// Compact: "999", "1K", "1.5M". `addFalg` puts a "+" in front; `keepDecimal` rounds a small number to one decimal.
std::string ToStandardString(float asset, bool addFalg, bool keepDecimal);
std::string ToStandardString(int asset, bool addFalg = false);
/// The same in a given unit.
std::string ToStandardString(float number, int intUnit, float floatUnit, std::string_view unit, bool addFlag);
std::string ToStandardString(int number, int intUnit, float floatUnit, std::string_view unit, bool addFlag);

/// Rounded to one decimal of its unit: of a billion, a million, a thousand or else a hundred.
float ToIntMaxKeepOne(float targetValue);
float ToIntMaxKeepOne(float targetValue, float floatUnit);

} // namespace game::NumberExpand
