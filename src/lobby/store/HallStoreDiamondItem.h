#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace game {

/// The store page's tile for the day's diamonds.
class HallStoreDiamondItem {
public:
    void Init(const engine::Node& tile, int pointTipId);
    void UpdateUI() const;
    static void Click();

    /// Hears whether the free claim is open.
    std::function<void(int id, bool state)> TipCall;

private:
    engine::Node thisTrans_;
    int thisTipId_ = 0;
};

} // namespace game
