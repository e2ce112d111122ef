#pragma once

#include "round/score/RollingNumber.h"

namespace game {

/// The charge of a tool or of the multiplier, from 0 to 100. What shows follows a moment behind, and the button is
/// ready only when that has arrived.
class Charge {
public:
    void Reset() { value_.Reset(0); }
    /// Sounds when it fills up; a full one takes no more.
    void Add(int amount);
    /// True when what shows has changed.
    bool Update(float deltaTime) { return value_.Update(deltaTime); }

    float Fill() const { return float(value_.Now()) / BtnProgressMaxInt; }
    bool Full() const { return value_.Now() >= BtnProgressMaxInt; }

private:
    static constexpr int BtnProgressMaxInt = 100;
    static constexpr float AddTimeCost = 0.2f;

    RollingNumber value_{AddTimeCost};
};

} // namespace game
