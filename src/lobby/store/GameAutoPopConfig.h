#pragma once

#include <array>

namespace game {

/// The steps of a pop-up sequence. Those below `MAX_Buy` sell something.
enum class AutoPopType {
    LastChanceOffer = 1,
    StarterPacker,
    SpecialOffer,
    TimeSpecialOffer,
    DailyVipStore,
    MAX_Buy = 9,
    Sign_UI = 21,
    WelcomeBack
};

/// How a step ended.
enum class AutoPopResultType {
    Continue,
    Skip_Buy, ///< go on, but sell nothing more
    Complete, ///< end the run
};

/// The sequences.
namespace GameAutoPopConfig {

using enum AutoPopType;

inline constexpr std::array AppOpenWithIAP{DailyVipStore,    LastChanceOffer, Sign_UI,    SpecialOffer,
                                           TimeSpecialOffer, StarterPacker,   WelcomeBack};
inline constexpr std::array AppOpenNoIAP{Sign_UI};
inline constexpr std::array OutOfAssets{LastChanceOffer, SpecialOffer, TimeSpecialOffer, StarterPacker};

} // namespace GameAutoPopConfig

} // namespace game
