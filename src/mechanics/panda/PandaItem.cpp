/*
 * Walks one figure over the card towards the cells it is given. A cell that comes during a walk
 * waits in preNextMapPos_, which holds just one, and Arrive takes it from there. Each cell reached
 * is reported to the owner, which may make this panda ride on another within that very call. A
 * rider ignores new cells and is turned by the panda that carries it.
 */
#include "mechanics/panda/PandaItem.h"

#include "engine/core/Log.h"
#include "mechanics/shared/AStarManager.h"
#include "mechanics/shared/MechanicOverlay.h"
#include "mechanics/shared/PathWalk.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {

constexpr float kStepSeconds = 1;

} // namespace

PandaItem::PandaItem(MechanicOverlay& overlay, Action mapPosUpdateCall)
    : overlay_(overlay), mapPosUpdateCall_(std::move(mapPosUpdateCall)) {}

void PandaItem::Init(const Node& node, Vec2 cellSize) {
    node_ = node;
    root_ = node.Require("Root");
    cellSize_ = cellSize;
}

void PandaItem::Ready(Cell baseMapPos) {
    StopMove();
    isSelfInChild_ = canStop_ = false;
    childrenItem_.clear();

    nowMapPos_ = baseMapPos;
    // A rider of the last round still hangs under another panda, and the offset below counts from
    // the overlay's root.
    node_.Attach(overlay_.Root());
    node_.SetPosition(grid::Offset(baseMapPos, cellSize_));
    PlayMove(DirectionUtil::None);
}

void PandaItem::UnlockBlock(Cell mapPos) {
    if (canStop_ || isSelfInChild_) return;
    if (isAnimationing_)
        preNextMapPos_ = mapPos;
    else
        StartCheck(mapPos);
}

void PandaItem::SetChild(PandaItem& target) {
    childrenItem_.push_back(&target);
    target.isSelfInChild_ = true;
    target.StopMove();
    target.node_.Attach(node_);
    target.node_.SetPosition({0, 0});
    // The carrier passes on its direction only when PlayMove runs, so the rider takes the current
    // one here.
    target.PlayMove(directioning_);
}

void PandaItem::SetCanStop() {
    canStop_ = true;
    // Otherwise Arrive would still set off for the waiting cell.
    preNextMapPos_.reset();
}

void PandaItem::StartCheck(Cell target) {
    std::optional<CellPath> path = AStarManager::Instance().SetStartAndEnd(nowMapPos_, target);
    if (!path) return;

    isAnimationing_ = true;
    StartWalk(overlay_, {.figure = node_,
                         .from = nowMapPos_,
                         .path = std::move(*path),
                         .cellSize = cellSize_,
                         .secondsPerStep = kStepSeconds,
                         .turn = [this](DirectionUtil direction) { PlayMove(direction); },
                         .reach = [this](Cell cell) { return Reach(cell); },
                         .arrive = [this] { Arrive(); }});
}

bool PandaItem::Reach(Cell cell) {
    // Stored before the callback, because the owner compares NowMapPos of the pandas there.
    nowMapPos_ = cell;
    mapPosUpdateCall_();
    // Read after the callback, which may just have turned this panda into a rider.
    return !isSelfInChild_;
}

void PandaItem::Arrive() {
    // Cleared first, since StartCheck sets it again for a follow-up walk.
    isAnimationing_ = false;
    if (const std::optional<Cell> next = std::exchange(preNextMapPos_, std::nullopt))
        StartCheck(*next);
    else
        PlayMove(DirectionUtil::None);
}

void PandaItem::StopMove() {
    Tween::KillAll(node_);
    isAnimationing_ = false;
    preNextMapPos_.reset();
}

void PandaItem::PlayMove(DirectionUtil direction) {
    const bool idle = direction == DirectionUtil::None;
    if (isSelfInChild_) Log::Debug(fmt::format("Child ---> {}", idle ? "Idle" : NameOf(direction)));
    if (!childrenItem_.empty())
        Log::Debug(idle ? "!!!!!! Set Idle" : fmt::format("!!!!!! Set Move : {}", NameOf(direction)));

    directioning_ = direction;
    // The view's index is the direction's value: for Left, which is 3, child 3 is shown and the
    // others are hidden.
    for (int key = 0; key < root_.ChildCount(); ++key) root_.Child(key).SetActive(key == static_cast<int>(direction));
    for (PandaItem* child : childrenItem_) child->PlayMove(direction);
}

} // namespace game
