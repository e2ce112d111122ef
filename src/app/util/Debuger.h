#pragma once

#include <initializer_list>
#include <string_view>

/// The game's own log, which is silent. What a developer must see goes to `engine::Log`.
namespace game::Debuger {

inline void Log(std::string_view) {}
inline void Log(std::initializer_list<std::string_view>) {}
inline void Error(std::string_view) {}
inline void Error(std::initializer_list<std::string_view>) {}

} // namespace game::Debuger
