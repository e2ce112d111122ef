#pragma once

namespace game {

/// What opened a pop-up: the sequence after sign-in, the one for a player who is out of funds, or a tap.
enum class UIOpenType { Login = 0, OutOfAssets = 1, ActiveClick = 10 };

} // namespace game
