#pragma once

// One amount of one currency: what wallets, fees and prizes are lists of.

#include "server/records/Record.h"

#include <string>

namespace game {

namespace units {
inline constexpr char kDollar[] = "dollar";        ///< Cash, in cents.
inline constexpr char kBonusCash[] = "bonus_cash"; ///< In cents; pays entry fees but can't be withdrawn.
inline constexpr char kDiamond[] = "diamond";
inline constexpr char kExperience[] = "experience";
inline constexpr char kAds[] = "ads"; ///< An entry fee paid by watching a video.
} // namespace units

struct MSGUnit {
    std::string unit;
    int number = 0;
    KESTROVA_RECORD(unit, number)

    bool operator==(const MSGUnit&) const = default;
};

} // namespace game
