#pragma once

#include "engine/scene/Node.h"

namespace game {

/// An explanation that pops up over the withdraw dialog, whose controller owns it.
class WithdrawTipItem {
public:
    void Init(const engine::Node& node);
    void Show() const { Visible(true); }
    /// The node's own clip plays each time it appears.
    void Visible(bool visible) const { thisUI_.SetActive(visible); }

private:
    void ClickOK() const;

    engine::Node thisUI_;
};

} // namespace game
