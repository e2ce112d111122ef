#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a clip while it is enabled and its node is visible, from the start each time that becomes true anew.
/// Disabled or at its end, it leaves the nodes as they stand.
class Animator : public Component {
public:
    void SetClip(ClipPtr clip);
    /// Enables the animator, and starts the clip again if it was running.
    void Play();
    /// Disables the animator and undoes what its clip has keyed.
    void Stop();
    float Length() const { return clip_ ? clip_->length : 0; }

    /// Once for each play or loop, after the last pose is applied.
    Event<> completed;

private:
    void OnRunningChanged() override { fresh_ = true; }
    void Animate(float seconds) override;
    void PrepareToDraw() override;

    ClipPtr clip_;
    ClipPlayer player_;
    bool fresh_ = true;
};

} // namespace engine
