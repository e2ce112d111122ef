#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"

namespace game {

/// One skin's tile on the skin page, which owns the eight. A locked tile has no button.
class HallSkinUIItem {
public:
    HallSkinUIItem(int idx, const engine::Node& tile, engine::Action clickCall);

    void IsLock(bool isLock) const;
    void IsUsing(bool isUse) const;

private:
    void AddNumberedChildren(const engine::Node& parent);

    int thisIdx_;
    engine::Node tile_;
    std::vector<engine::Node> unLockGos_;
};

} // namespace game
