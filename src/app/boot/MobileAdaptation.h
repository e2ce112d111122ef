#pragma once

#include "app/GameZone.h"
#include "engine/core/Process.h"
#include "engine/scene/Canvas.h"

namespace game {

/// Fits a canvas to a tablet, whose screen is too squat to be matched by its width.
class MobileAdaptation : public engine::Singleton<MobileAdaptation> {
public:
    void Adaptation(const engine::Ref<engine::Canvas>& scaler) const {
        if (GameZone::Instance().isTablet) scaler->SetMatch(1);
    }
};

} // namespace game
