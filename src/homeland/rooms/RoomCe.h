#pragma once

#include "homeland/rooms/RoomConfig.h"

namespace game {

/// The table of the first room, the bedroom.
struct RoomCe : RoomConfig {
    RoomCe();
};

} // namespace game
