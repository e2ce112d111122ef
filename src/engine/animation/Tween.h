#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace engine {

struct TweenState;

/// A checked handle to a change of one value over time:
///
///     Tween::Scale(content, 1, 0.3f).With(Ease::OutBack).Then([this] { Ready(); });
///
/// A tween starts from the value that it finds at its first step, eases out-quad unless told otherwise, runs on
/// hidden nodes too, and ends with its node, without its callback.
class Tween {
public:
    static constexpr int kForever = -1;
    enum class Looping { Restart, BackAndForth };

    Tween() = default;

    static Tween Move(const Node& node, Vec2 to, float seconds);
    static Tween MoveX(const Node& node, float to, float seconds);
    static Tween MoveY(const Node& node, float to, float seconds);
    static Tween MoveInWorld(const Node& node, Vec2 to, float seconds);
    static Tween Scale(const Node& node, Vec2 to, float seconds);
    static Tween Scale(const Node& node, float to, float seconds) { return Scale(node, Vec2(to), seconds); }
    static Tween Rotate(const Node& node, float degrees, float seconds);
    static Tween SizeDelta(const Node& node, Vec2 to, float seconds);
    /// Of the node with its children.
    static Tween Opacity(const Node& node, float to, float seconds);
    /// The alpha, or the whole colour, of the node's own image or text.
    static Tween Fade(const Node& node, float alpha, float seconds);
    static Tween Tint(const Node& node, Color to, float seconds);
    static Tween Fill(const Node& node, float amount, float seconds);
    /// Any other value; the tween belongs to `node`.
    static Tween Value(const Node& node, float from, float to, float seconds, std::function<void(float)> set);

    /// Ends every tween of the node where it is, without callbacks.
    static void KillAll(const Node& node);

    Tween With(Ease ease) const;
    Tween After(float delaySeconds) const;
    /// `plays` counts each way.
    Tween Loop(int plays, Looping looping) const;
    /// Runs when the tween reaches its end going forwards.
    Tween Then(Action call) const;
    /// Keeps the tween after its end, to be played again.
    Tween Keep() const;

    /// Go on from where the tween stands.
    void PlayForward() const;
    void PlayBackwards() const;
    void Pause() const;
    void Restart() const;
    void Kill() const;

    /// It is running, or kept.
    explicit operator bool() const;

private:
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    template<class T, class Get, class Set>
    static Tween Start(const Node& node, T to, float seconds, Get get, Set set);
    template<class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<TweenState> state_;
};

} // namespace engine
