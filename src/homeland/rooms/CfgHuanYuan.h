#pragma once

#include "homeland/rooms/RoomConfig.h"

namespace game {

/// The table of the last room, the garden.
struct CfgHuanYuan : RoomConfig {
    CfgHuanYuan();
};

} // namespace game
