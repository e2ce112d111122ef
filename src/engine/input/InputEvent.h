#pragma once

#include "engine/core/Math.h"

#include <string>
#include <variant>

namespace engine {

// What the platform tells the engine. Positions are in screen pixels from the bottom left.

struct TouchEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Down;
    long finger = 0; ///< any number that tells the fingers apart; the mouse is one of them
    Vec2 position{0};
};

struct WheelEvent {
    Vec2 position{0};
    float steps = 0; ///< positive away from the user: scrolls up, zooms in
};

enum class Key { A, C, V, X, Backspace, Delete, Left, Right, Home, End, Enter, Tab, Escape };

/// A key went down, or repeats.
struct KeyEvent {
    Key key = Key::A;
    bool shift = false;
    bool control = false;
};

struct TextEvent {
    std::string text;
};

/// The window lost the keyboard.
struct FocusLostEvent {};

using InputEvent = std::variant<TouchEvent, WheelEvent, KeyEvent, TextEvent, FocusLostEvent>;

} // namespace engine
