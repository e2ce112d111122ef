#pragma once

// A wallet, or a change to one, by currency. The numbers are wide so that no sum of a request's amounts overflows.

#include "server/records/MSGUnit.h"

#include <array>
#include <cstdint>
#include <vector>

namespace localserver {

struct Amounts {
    std::int64_t cash = 0;
    std::int64_t bonusCash = 0;
    std::int64_t diamonds = 0;
    std::int64_t experience = 0;

    /// An unknown unit is a rejection. "ads" is no currency and counts as nothing.
    static Amounts Sum(const std::vector<game::MSGUnit>& units);

    bool HasGain() const { return cash > 0 || bonusCash > 0 || diamonds > 0 || experience > 0; }
    bool HasLoss() const { return cash < 0 || bonusCash < 0 || diamonds < 0 || experience < 0; }
    bool operator==(const Amounts&) const = default;
};

struct Currency {
    const char* unit;
    std::int64_t Amounts::*amount;
};

inline constexpr std::array kCurrencies{
    Currency{game::units::kDollar, &Amounts::cash},
    Currency{game::units::kBonusCash, &Amounts::bonusCash},
    Currency{game::units::kDiamond, &Amounts::diamonds},
    Currency{game::units::kExperience, &Amounts::experience},
};

} // namespace localserver
