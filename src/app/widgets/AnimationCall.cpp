/*
 * Routes the animator's completed event through one stored callback, which a later registration
 * replaces.
 */
#include "app/widgets/AnimationCall.h"

#include "engine/animation/Animator.h"

namespace game {

using namespace engine;

void AnimationCall::On(const Node& node, Action call, bool clearOld) {
    node.GetOrAdd<AnimationCall>()->AddCompletedEvent(std::move(call), clearOld);
}

void AnimationCall::AddCompletedEvent(Action call, bool clearOld) {
    completedCall_ = std::move(call);
    const auto animator = GetNode().Require<Animator>();
    // Must come before Add, or this component's own listener would go too.
    if (clearOld) animator->completed.Clear();
    animator->completed.Add(this, &AnimationCall::AnimationCompleted);
}

void AnimationCall::AnimationCompleted() const {
    // Runs a copy, so the callback may register a successor without destroying itself in mid-call.
    if (const Action call = completedCall_) call();
}

} // namespace game
