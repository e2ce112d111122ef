/*
 * Pairs a ball's node with the number it shows, and lets the caller place and scale it either at
 * once or over time with a callback at the end. On reuse the number has to be set before any new
 * movement starts, because setting it ends the running tweens.
 */
#pragma once

#include "engine/animation/Tween.h"
#include "round/caller/BallFace.h"

namespace game {

/// One ball of the caller's row.
class GameContrastItem {
public:
    explicit GameContrastItem(engine::Node ball) : ball_(std::move(ball)) {}

    int GetValue() const { return value_; }
    /// Also ends whatever the ball was doing for its last number.
    void SetValue(int value) {
        value_ = value;
        // A tween left from the last use would work against the scale and position that the caller
        // sets next.
        engine::Tween::KillAll(ball_);
        ShowBallFace(ball_, value);
    }

    void SetParent(const engine::Node& parent) const { ball_.SetParent(parent, false); }
    void SetScale(float target) const { ball_.SetScale(target); }
    void SetPos(engine::Vec2 localPos) const { ball_.SetPosition(localPos); }
    void SetScale(float target, float time, engine::Action callback = {}) const {
        engine::Tween::Scale(ball_, target, time).Then(std::move(callback));
    }
    void SetPos(engine::Vec2 localPos, float time, engine::Action callback = {}) const {
        engine::Tween::Move(ball_, localPos, time).Then(std::move(callback));
    }
    void Visible(bool visible) const { ball_.SetActive(visible); }

private:
    engine::Node ball_;
    int value_ = 0;
};

} // namespace game
