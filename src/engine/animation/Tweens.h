#pragma once

#include "engine/animation/Tween.h"
#include "engine/core/Service.h"

namespace engine {

/// What a `Tween` handle points at.
struct TweenState {
    Node node;
    float seconds = 0;
    std::function<void(float share)> apply;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int plays = 1;
    Tween::Looping looping = Tween::Looping::Restart;
    Action completed;
    bool keep = false;

    double time = 0;
    int direction = 1; ///< 0 while it stands still
    bool killed = false;

    bool Alive() const { return !killed && node; }
    void Advance(float delta);
};

/// Owns and steps all tweens. Owned by the engine.
class Tweens : public Service<Tweens> {
public:
    std::weak_ptr<TweenState> Add(TweenState state);
    void Kill(const Node& node);
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

} // namespace engine
