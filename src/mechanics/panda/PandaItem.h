#pragma once

#include "engine/core/OneShot.h"
#include "engine/scene/Node.h"
#include "mechanics/shared/DirectionUtil.h"

#include <optional>

namespace game {

class MechanicOverlay;

/// One panda. It heads for each cell that it is given, if marked cells lead there, and keeps the latest one that came
/// while it was walking. Owned by `PandaMeetCtrl`.
class PandaItem {
public:
    /// `mapPosUpdateCall` runs after each step.
    PandaItem(MechanicOverlay& overlay, engine::Action mapPosUpdateCall);

    void Init(const engine::Node& node, engine::Vec2 cellSize);
    void Ready(Cell baseMapPos);
    void UnlockBlock(Cell mapPos);

    /// From now on `target` rides along with this panda and faces as it does.
    void SetChild(PandaItem& target);
    /// It finishes its walk and takes no more targets.
    void SetCanStop();
    /// Where it stands within its cell.
    void SetRootPos(engine::Vec2 offset) const { root_.SetPosition(offset); }

    /// The last cell that it reached.
    Cell NowMapPos() const { return nowMapPos_; }
    bool IsSelfInChild() const { return isSelfInChild_; }
    std::size_t ChildCount() const { return childrenItem_.size(); }

private:
    void StartCheck(Cell target);
    bool Reach(Cell cell);
    void Arrive();
    void StopMove();
    /// `None` is idle.
    void PlayMove(DirectionUtil direction);

    MechanicOverlay& overlay_;
    engine::Action mapPosUpdateCall_;
    engine::Node node_;
    engine::Node root_; ///< its children are the views, in the order of `DirectionUtil`
    engine::Vec2 cellSize_{0};

    Cell nowMapPos_{0};
    std::optional<Cell> preNextMapPos_;
    DirectionUtil directioning_ = DirectionUtil::None;
    bool isAnimationing_ = false;
    bool isSelfInChild_ = false;
    bool canStop_ = false;
    std::vector<PandaItem*> childrenItem_;
};

} // namespace game
