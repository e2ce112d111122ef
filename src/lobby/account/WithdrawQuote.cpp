#include "lobby/account/WithdrawQuote.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

/// Amounts are whole numbers of this many parts of a dollar. A typed one has nine decimals at most, so that its tenth
/// is whole too.
using Fixed = std::int64_t;
constexpr Fixed kDollar = 10'000'000'000;
constexpr Fixed kCent = kDollar / 100;

constexpr Fixed LIMIT = 10 * kDollar;
constexpr Fixed FEE_LessLimit = 150 * kCent;
constexpr Fixed FEE_MoreAdd = 50 * kCent;
constexpr int kFeeShareDivisor = 10;

/// The typed text as dollars, however many; nothing for a text that is no number. Too large a one reads as infinite.
std::optional<long double> ReadDollars(std::string_view typed) {
    std::string text(typed.substr(0, typed.find_last_not_of(" \t") + 1));
    text.erase(0, text.find_first_not_of(" \t"));
    if (text.starts_with('+')) text.erase(0, 1);
    if (text.starts_with(',') || text.find(',', text.find_first_of(".eE")) != std::string::npos) return std::nullopt;
    std::erase(text, ',');

    long double dollars = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, dollars);
    if (stop != end || std::isnan(dollars)) return std::nullopt;
    if (error == std::errc::result_out_of_range) return std::numeric_limits<long double>::infinity();
    if (error != std::errc{} || std::isinf(dollars)) return std::nullopt; // "inf" is spelled, not typed as a number
    return dollars;
}

std::optional<Fixed> ReadAmount(std::string_view typed) {
    // Wide enough that rounding to the ninth decimal gives back the very digits that were typed.
    static_assert(std::numeric_limits<long double>::digits >= 64);
    const auto dollars = ReadDollars(typed);
    constexpr long double kTooMuch = 1e8L; // keeps the rounding in range
    if (!dollars || !(*dollars > 0 && *dollars < kTooMuch)) return std::nullopt;
    constexpr Fixed kStepsInADollar = kDollar / kFeeShareDivisor;
    return std::llround(*dollars * kStepsInADollar) * kFeeShareDivisor;
}

Fixed GetProgressFee(Fixed target) {
    return target <= LIMIT ? FEE_LessLimit : FEE_MoreAdd + target / kFeeShareDivisor;
}

std::string ShortestText(Fixed amount) {
    std::string text = fmt::format("{}.{:010}", amount / kDollar, amount % kDollar);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

} // namespace

bool WithdrawQuote::IsNumber(std::string_view typed) {
    return ReadDollars(typed).has_value();
}

std::optional<WithdrawQuote> WithdrawQuote::For(std::string_view typed) {
    const auto amount = ReadAmount(typed);
    if (!amount || *amount / kCent > std::numeric_limits<int>::max()) return std::nullopt;
    const Fixed fee = GetProgressFee(*amount);
    return WithdrawQuote{int(*amount / kCent), int((*amount - fee) / kCent), ShortestText(fee)};
}

} // namespace game
