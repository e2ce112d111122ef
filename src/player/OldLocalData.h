#pragma once

#include "player/MSGCmnGameData.h"

/// The game as earlier versions kept it, in the device's preferences. An account's first save is built from it.
namespace game::OldLocalData {

/// Milliseconds since 1970, as text.
inline constexpr auto kCreateTimeKey = "playercreatetime";
/// The day keys of the player's second, third and seventh day.
inline constexpr auto kDayTwoKey = "playercreatetime_two";
inline constexpr auto kDayThreeKey = "playercreatetime_three";
inline constexpr auto kDaySevenKey = "playercreatetime_seven";

/// The key that holds 1 once the player's return on that day has been reported.
inline std::string LoggedKey(const char* dayKey) {
    return std::string(dayKey) + "_log";
}

/// Whether anybody has played on this device with such a version.
bool HasPlayer();
/// Whatever the device doesn't have takes a new player's value.
MSGCmnGameData Read();

} // namespace game::OldLocalData
