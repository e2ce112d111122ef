/*
 * Plays skeleton animations in a loop, once, or a set number of times with a callback at the end.
 * For counted plays a RepeatedPlay component listens to the skeleton's completed event, starts the
 * next play itself, and removes itself after the last.
 */
#include "app/widgets/SkeletonAnimHelper.h"

namespace game::SkeletonAnimHelper {

using namespace engine;

namespace {

/// Lives on the skeleton's node until it has counted its plays.
struct RepeatedPlay : Component {
    Target target;
    std::string name;
    int playsLeft = 0;
    OneShot<> call;

    void Completed() {
        // With a count of 3, DoAnimation starts the first play, and the ends that leave 2 and 1
        // start the others. The time scale set at the beginning stays in force.
        if (--playsLeft > 0) return target->Play(name, false);
        target->completed.Remove(this, &RepeatedPlay::Completed);
        Destroy();
        call();
    }
};

} // namespace

void DoAnimationLooper(const Target& target, const std::string& name, float timeScale) {
    target->SetTimeScale(timeScale);
    target->Play(name, true);
}

void DoAnimation(const Target& target, const std::string& name, float timeScale) {
    target->SetTimeScale(timeScale);
    target->Play(name, false);
}

void DoAnimation(const Target& target, const std::string& name, Action call, float timeScale) {
    DoAnimation(target, name, 1, std::move(call), timeScale);
}

void DoAnimation(const Target& target, const std::string& name, int count, Action call, float timeScale) {
    // Nothing to play, so the callback runs at once.
    if (count <= 0) return OneShot<>(std::move(call))();
    RepeatedPlay* repeat = target->GetNode().Add<RepeatedPlay>().Get();
    if (!repeat) return;
    repeat->target = target;
    repeat->name = name;
    repeat->playsLeft = count;
    repeat->call = std::move(call);
    // The fields are filled and the listener is in place before the first play starts, so its end
    // can't be missed.
    target->completed.Add(repeat, &RepeatedPlay::Completed);
    DoAnimation(target, name, timeScale);
}

} // namespace game::SkeletonAnimHelper
