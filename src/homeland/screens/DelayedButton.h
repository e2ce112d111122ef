#pragma once

#include "engine/animation/Tween.h"

namespace game {

/// Hides a pop-up's plain way out for its first two seconds, in which only the video is on offer. The wait is a
/// tween of the button, so it starts anew at each opening and ends with the scene.
inline void ShowAfterWait(const engine::Node& button) {
    constexpr float kSeconds = 2;
    button.Hide();
    engine::Tween::KillAll(button);
    engine::Tween::Value(button, 0, 1, kSeconds, [](float) {}).Then([button] { button.Show(); });
}

} // namespace game
