/*
 * Holds the current copy of a template and cancels the work started on it: tweens are killed, and
 * guarded callbacks lapse when work_ is renewed.
 */
#include "mechanics/shared/MechanicOverlay.h"

#include "engine/scene/Waits.h"

namespace game {

using engine::Tween;

engine::Node MechanicOverlay::Replace(const engine::Node& skinTemplate) {
    DropWork();
    root_.Destroy();
    root_ = skinTemplate.Clone(parent_);
    return root_;
}

void MechanicOverlay::DropWork() {
    work_.Renew();
    for (const Tween& tween : tweens_) tween.Kill();
    tweens_.clear();
}

Tween MechanicOverlay::Track(Tween tween) {
    // Dead handles are removed here, so the list does not keep growing during a round.
    std::erase_if(tweens_, [](const Tween& tracked) { return !tracked; });
    return tweens_.emplace_back(std::move(tween));
}

void MechanicOverlay::Delay(float seconds, engine::Action call) {
    // A wait is not in tweens_, so only the guard lets DropWork cancel it.
    engine::Waits::Get().Seconds(root_, seconds, Guard(std::move(call)));
}

void MechanicOverlay::Lerp(float seconds, std::function<void(float)> step, engine::Action done) {
    Track(Tween::Value(root_, 0, 1, seconds, std::move(step))).With(engine::Ease::Linear).Then(std::move(done));
}

} // namespace game
