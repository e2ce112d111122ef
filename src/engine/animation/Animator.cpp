#include "engine/animation/Animator.h"

namespace engine {

void Animator::SetClip(ClipPtr clip) {
    clip_ = std::move(clip);
    fresh_ = true;
}

void Animator::Play() {
    SetEnabled(true);
    fresh_ = true;
}

void Animator::Stop() {
    SetEnabled(false);
    player_.Rest();
}

void Animator::Animate(float seconds) {
    PrepareToDraw();
    if (player_.Advance(seconds)) completed();
}

void Animator::PrepareToDraw() {
    // Also for one that is shown too late in the frame to advance: it must not be drawn in its last pose.
    if (std::exchange(fresh_, false)) player_.Start(GetNode(), clip_, clip_ && clip_->loop);
}

} // namespace engine
