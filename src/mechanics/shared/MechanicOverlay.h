#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"

#include <vector>

namespace game {

/// A mechanic's copy of its skin's template, and all the work that is under way on it. A mechanic owns one, and starts
/// whatever ends later through it, so that nothing of an earlier round or skin reaches into the next.
class MechanicOverlay {
public:
    /// The card's node under which the copy hangs.
    void SetParent(const engine::Node& parent) { parent_ = parent; }

    /// Drops the work under way and the last copy, then copies `skinTemplate` with its own placement. A dead handle
    /// leaves no overlay. Answers the copy.
    engine::Node Replace(const engine::Node& skinTemplate);
    const engine::Node& Root() const { return root_; }

    /// For a new round: stops every tween and forgets every callback that was started through this overlay.
    void DropWork();

    engine::Tween Track(engine::Tween tween);
    void Delay(float seconds, engine::Action call);
    /// Gives `step` a share that rises evenly to exactly 1, then calls `done`.
    void Lerp(float seconds, std::function<void(float)> step, engine::Action done);
    /// For any other late callback, such as the end of a skeleton's clip.
    engine::Action Guard(engine::Action call) const { return work_.Guard(std::move(call)); }

private:
    engine::Node parent_;
    engine::Node root_;
    engine::Lifetime work_;
    std::vector<engine::Tween> tweens_;
};

} // namespace game
