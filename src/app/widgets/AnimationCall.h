#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Component.h"

namespace game {

/// Calls back at every end of the clip that its node's animator plays. The end belongs to that one animator, though
/// the clip is shared.
class AnimationCall : public engine::Component {
public:
    /// Gives `node` such a component if it has none, with `call` in place of any earlier callback.
    static void On(const engine::Node& node, engine::Action call, bool clearOld = false);

    /// With `clearOld`, nobody else hears of this animator's ends any more.
    void AddCompletedEvent(engine::Action call, bool clearOld);
    void AddCompletedEventNeedClear(engine::Action call) { AddCompletedEvent(std::move(call), true); }

private:
    bool Ticks() const override { return false; }
    void AnimationCompleted() const;

    engine::Action completedCall_;
};

} // namespace game
