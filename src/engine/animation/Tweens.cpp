/*
 * Steps every running tween once per frame and hands its eased progress to its `apply` callback.
 * `Tweens::Add` stores a tween and gives out a weak handle, `Tweens::Advance` steps those still
 * alive, and `TweenState::Advance` turns elapsed time into a share of the current play. A tween
 * that ends, or that `Kill` marks, leaves the list after the stepping loop.
 */
#include "engine/animation/Tweens.h"

#include <cmath>
#include <limits>

namespace engine {

void TweenState::Advance(float delta) {
    if (direction == 0) return;
    if (delay > 0) {
        delay -= delta;
        if (delay > 0) return;
        // The part of the frame left after the delay already counts: a delay of 0.01 s and a frame
        // of 0.016 s give a first step of 0.006 s.
        delta = -std::exchange(delay, 0.0f);
    }

    // Frame times don't add up exactly; without the tolerance a tween would end a frame late at random.
    constexpr double kTolerance = 1e-4;
    // An endless tween without a duration has length 0 and ends at once, so the division by
    // `seconds` below is never reached with 0.
    const double length = plays == Tween::kForever && seconds > 0 ? std::numeric_limits<double>::infinity()
                                                                  : double{seconds} * std::max(plays, 1);
    time = std::clamp(time + double{delta} * direction, 0.0, length);
    const bool atEnd = direction > 0 && time >= length - kTolerance;
    const bool atStart = direction < 0 && time <= kTolerance;

    const double played = atEnd ? std::max(plays, 1) : atStart ? 0 : time / seconds;
    // At the end the last play counts as complete, not as the start of another: with 2 plays,
    // `played` is 2, `play` 1 and the share 1. Going back and forth, that odd play is mirrored to
    // 0.
    const double play = atEnd ? played - 1 : std::floor(played);
    const bool returning = looping == Tween::Looping::BackAndForth && std::fmod(play, 2) != 0;
    const auto share = static_cast<float>(played - play);
    apply(Eased(ease, returning ? 1 - share : share));

    // `apply` may have killed the tween, and then it must not report completion.
    if (killed || !(atEnd || atStart)) return;
    direction = 0;
    killed = !keep;
    // Runs last and through a copy, after the state is settled, so the callback may change this
    // tween. Arriving back at the start calls nothing.
    if (const Action call = atEnd ? completed : nullptr) call();
}

std::weak_ptr<TweenState> Tweens::Add(TweenState state) {
    return tweens_.emplace_back(std::make_shared<TweenState>(std::move(state)));
}

void Tweens::Kill(const Node& node) {
    // Marking without erasing keeps the indices in `Tweens::Advance` valid when a callback kills
    // tweens.
    for (const auto& tween : tweens_)
        if (tween->node == node) tween->killed = true;
}

void Tweens::Advance(float seconds) {
    // One that a callback starts takes its first step in the next frame.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i)
        if (TweenState& tween = *tweens_[i]; tween.Alive()) tween.Advance(seconds);
    std::erase_if(tweens_, [](const auto& tween) { return !tween->Alive(); });
}

} // namespace engine
