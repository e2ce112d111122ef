#pragma once

#include <array>

namespace game {

/// The rooms of the homeland, in building order.
enum class RoomType { Ce, Zhu, HuaYuan, Max };

inline constexpr int kRoomCount = static_cast<int>(RoomType::Max);

/// By room type. A room's name is also its preference key and the name of its node on the map.
inline constexpr std::array<const char*, kRoomCount> kRoomNames{"Ce", "Zhu", "HuaYuan"};

} // namespace game
