#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/ui/Text.h"
#include "mechanics/shared/DirectionUtil.h"
#include "mechanics/shared/MechanicOverlay.h"

#include <array>

namespace game {

class Block;

/// The city's mechanic. Some numbers hide cash; a walker who starts on the centre cell fetches each daubed one that he
/// can reach over marked cells, for an extra bingo each. Owned and driven by the card.
class GameMiddleCashCtrl {
public:
    void Init(const engine::Node& parent, int x, int y);
    void SkinSelect();
    void Ready();
    void AddMapCashPos(Cell target);
    /// The cell is free or has been daubed.
    void RemoveObstacle(const Block& targetBlock, bool createCash);

private:
    void StartCheck();
    void Arrive(Cell cell);
    void Collect(const engine::Node& token);
    void ShowCount(int collected);

    /// Shows the walker from that side only.
    engine::Ref<engine::Skeleton> Face(DirectionUtil direction);
    void AnimationIdle();
    void AnimationMove(DirectionUtil direction);
    void AnimationCongratulate(int playsLeft);

    MechanicOverlay overlay_;
    engine::Vec2 cellSize_{0};
    int middleCashCount_ = 0; ///< the mechanic is off without any

    engine::Ref<engine::Text> middleCashValueShow_;
    engine::Node cashShowParent_; ///< tokens fly to its origin
    engine::Node cashTemplate_;
    engine::Node middleCashAni_;

    int middleCashValue_ = 0;
    bool isAnimationing_ = false; ///< walking or celebrating
    Cell startPos_{0};
    std::vector<Cell> mapCashPos_;
    std::vector<Cell> canCheckCashPoss_; ///< daubed and not yet visited, oldest first
    std::array<engine::Node, grid::kCells> cashsShow_;
};

} // namespace game
