#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

namespace game {

/// Truncates toward zero and stops at the ends of `int`; what is no number gives 0. For figures that come from a
/// server or a save, which may be anything.
template<class Number>
requires std::floating_point<Number> || std::same_as<Number, std::int64_t>
constexpr int Saturate(Number value) {
    using Limits = std::numeric_limits<int>;
    if (value >= static_cast<Number>(Limits::max())) return Limits::max();
    if (value > static_cast<Number>(Limits::min())) return static_cast<int>(value);
    return value < 0 ? Limits::min() : 0;
}

constexpr int SaturatingSum(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace game
