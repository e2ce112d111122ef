#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/OneShot.h"
#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The curtain that hides a scene switch. It takes all input from its first frame until it is open again.
class SceneChangeUICtrl : public engine::Singleton<SceneChangeUICtrl> {
public:
    /// Closes the curtain; behind it `call` runs and the waiting scene is released.
    void Init(engine::Action call);
    /// Opens the curtain from wherever it is, and removes it.
    void ShowCompleted();

private:
    void Slide(float apart, float seconds) const;

    engine::Node thisObj_;
    float width_ = 0;
    engine::Lifetime closing_;
};

} // namespace game
