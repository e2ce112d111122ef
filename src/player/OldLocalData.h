#pragma once

#include "player/MSGCmnGameData.h"

/// The game as earlier versions kept it, in the device's preferences. An account's first save is built from it.
namespace game::OldLocalData {

/// Whether anybody has played on this device with such a version.
bool HasPlayer();
/// Whatever the device doesn't have takes a new player's value.
MSGCmnGameData Read();

} // namespace game::OldLocalData
