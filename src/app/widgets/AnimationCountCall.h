#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Component.h"

namespace game {

/// Calls back each time that its node's animator has ended a set number of plays or loops.
class AnimationCountCall : public engine::Component {
public:
    void InitConfig(int count, engine::Action call);

private:
    bool Ticks() const override { return false; }
    void Awake() override;
    void AnimationCompleted();

    engine::Action completedCall_;
    int nowCount_ = 0;
    int countConfig_ = 0;
};

} // namespace game
