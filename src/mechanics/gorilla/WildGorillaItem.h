#pragma once

#include "engine/animation/Skeleton.h"
#include "mechanics/shared/CardGrid.h"

#include <bitset>

namespace game {

class MechanicOverlay;

/// One column's gorilla. It climbs from below the card for as long as the next row is marked, and wins an extra bingo
/// at the top. Owned by `WildGorillaCtrl`.
class WildGorillaItem {
public:
    WildGorillaItem(MechanicOverlay& overlay, const engine::Node& column, int height);

    void Ready();
    void UnlockBlock(int y);

private:
    void StartCheck();
    void ClimbCompleted();
    void ShowVictory();
    void ShowVictoryEffects(bool show) const;

    MechanicOverlay& overlay_;
    engine::Node victor_;
    engine::Node gorilla_;
    engine::Ref<engine::Skeleton> skeleton_;
    int height_;

    int nowY_ = grid::kSide; ///< its row; one past the last is below the card
    bool climbing_ = false;
    std::bitset<grid::kSide> marked_;
};

} // namespace game
