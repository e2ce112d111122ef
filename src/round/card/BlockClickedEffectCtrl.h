#pragma once

#include "engine/core/Process.h"
#include "engine/scene/Node.h"

namespace game {

/// The burst where a cell of the `Disappear` style was daubed.
class BlockClickedEffectCtrl : public engine::Singleton<BlockClickedEffectCtrl> {
public:
    void Init(const engine::Node& parent) { effectShowParent_ = parent; }
    /// Throws away the last skin's effects.
    void UpdateSkin() const;
    void ShowEffect(engine::Vec2 position) const;

private:
    /// An idle one, or a new one; none for a skin that has no such effect.
    engine::Node GetEffect() const;

    engine::Node effectShowParent_; // its hidden children are the pool
};

} // namespace game
