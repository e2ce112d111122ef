#pragma once

#include "homeland/rooms/RoomConfig.h"

namespace game {

/// The table of the second room, the living room.
struct RoomZhu : RoomConfig {
    RoomZhu();
};

} // namespace game
