#pragma once

/// Constants of the build.
namespace game::GameConfig {

/// The screen that the layouts are drawn for.
inline constexpr int SCREEN_WIDTH = 1242;
inline constexpr int SCREEN_HEIGHT = 2208;
/// How far, at most, the top of the interface sinks on a longer screen.
inline constexpr int SCREEN_SINK = 120;

/// The settings of a device that has none stored; 1 is on.
inline constexpr int MUSIC_ENABLE_DEFULT = 1;
inline constexpr int SOUND_ENABLE_DEFULT = 1;
inline constexpr int VIBRATE_ENABLE_DEFULT = 1;

/// The event under which the install's attribution is logged.
inline constexpr auto ATTRIBUTION_EVENT = "InstallAttribution";

} // namespace game::GameConfig
