#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Haptics as a component, held for as long as its node lives.
class VibrationController : public engine::Component {
public:
    /// The one that woke last.
    static engine::Ref<VibrationController> Instance();

    /// One light impact, while `vibrate` is set.
    void Impact() const;

    bool vibrate = false;

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace game
