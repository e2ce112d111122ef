#pragma once

#include "mechanics/gorilla/WildGorillaItem.h"
#include "mechanics/shared/MechanicOverlay.h"

namespace game {

/// The jungle cliff's mechanic: a gorilla under each column of the card. Owned and driven by the card.
class WildGorillaCtrl {
public:
    void Init(const engine::Node& parent, int y);
    void UpdateSkin(bool enable);
    void Ready();
    /// The cell is free or has been daubed.
    void UnlockBlock(Cell mapPos);

private:
    MechanicOverlay overlay_;
    int rowHeight_ = 0;
    std::vector<WildGorillaItem> gorillaItems_; ///< by column; empty while the mechanic is off
};

} // namespace game
