#pragma once

namespace game {

/// Starts the game on a new engine: its next frame runs the boot scene. False when the game's files are missing.
bool Start();

} // namespace game
