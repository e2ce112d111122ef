/*
 * Counts the animator's completed events against the number given to InitConfig, which also
 * restarts the count.
 */
#include "app/widgets/AnimationCountCall.h"

#include "engine/animation/Animator.h"

namespace game {

using namespace engine;

void AnimationCountCall::InitConfig(int count, Action call) {
    completedCall_ = std::move(call);
    nowCount_ = 0;
    countConfig_ = count;
}

void AnimationCountCall::Awake() {
    GetNode().Require<Animator>()->completed.Add(this, &AnimationCountCall::AnimationCompleted);
}

void AnimationCountCall::AnimationCompleted() {
    // With a count of 3, two ends return here and the third calls back. A count of 1 or less calls
    // at every end.
    if (++nowCount_ < countConfig_) return;
    nowCount_ = 0;
    if (const Action call = completedCall_) call();
}

} // namespace game
