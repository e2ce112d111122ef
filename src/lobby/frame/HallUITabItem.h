#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// One tab of the lobby's bottom bar, which is raised while its page shows. The frame owns the five.
class HallUITabItem {
public:
    void Init(const engine::Node& tab, engine::Action clickCall);
    /// Takes the current skin's emblem.
    void UpdateSkin() const;
    void On() const;
    void Off() const;

private:
    engine::Node tab_;
};

} // namespace game
