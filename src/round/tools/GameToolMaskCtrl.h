#pragma once

#include "engine/scene/Node.h"

namespace game {

/// What stands in for the caller while a tool waits for its daub. It takes no taps. `GameManager` owns it.
class GameToolMaskCtrl {
public:
    void Init(const engine::Node& overlay);
    void UpdateSkin();
    void ShowFourSelect(int value) const;
    void ShowSelfSelect() const;
    /// The share of the tool's time that is left.
    void ShowWindow(float share) const;
    void Close() const { thisUI_.Hide(); }

private:
    void Show(bool golden) const;

    engine::Node thisUI_;
    engine::Node skinSelfSelect_;
    engine::Vec2 selfSelectPos_{0};
};

} // namespace game
