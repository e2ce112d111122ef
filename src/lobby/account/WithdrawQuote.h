#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What withdrawing a typed amount of dollars takes and brings. It is worked out in exact decimals, and only the
/// results are cut to whole cents.
struct WithdrawQuote {
    int cashAmount = 0;     ///< cents taken from the wallet
    int withdrawAmount = 0; ///< cents transferred; 0 or less when the fee swallows the amount
    std::string fee;        ///< dollars in their shortest form: "1.734"

    /// Blanks around the number, a sign, an exponent and thousands commas are allowed. Nothing for a text that is no
    /// number above 0, or one beyond 32-bit cents.
    static std::optional<WithdrawQuote> For(std::string_view typed);
    /// Whether the text is a number at all, read as `For` reads it: "0", "-5" and "1e99" are.
    static bool IsNumber(std::string_view typed);
};

} // namespace game
