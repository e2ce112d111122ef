/*
 * Keeps an on or off state for each registered id and shows the dot while one is on. A change
 * travels upwards: each dot reports its combined state to its parent under its own id.
 */
#include "app/widgets/PointTipItem.h"

#include "engine/core/Process.h"

namespace game {

namespace {
struct Ids {
    int TIP_ID = 1;
};
} // namespace

int PointTipItem::GetID() {
    // Ids start at 1, so none equals the 0 of a dot that hasn't woken.
    return engine::Process::State<Ids>().TIP_ID++;
}

void PointTipItem::Awake(const engine::Node& tipPoint) {
    thisTipId_ = GetID();
    thisTipObj_ = tipPoint;
    // Needs the node set above. It also forgets registered ids, so children register after their
    // parent's Awake, and after their own, which gives them their id.
    Clear();
}

void PointTipItem::InitSuper(PointTipItem& superItem) {
    superTipItem_ = &superItem;
    superItem.AddChildId(thisTipId_);
}

void PointTipItem::PointTipChange(int id, bool show) {
    const auto child = tipStatuesDic_.find(id);
    if (child == tipStatuesDic_.end()) return;
    child->second = show;
    const bool on = std::ranges::any_of(tipStatuesDic_, [](const auto& each) { return each.second; });
    SetVisible(on);
    if (superTipItem_) superTipItem_->PointTipChange(thisTipId_, on);
}

void PointTipItem::Clear() {
    SetVisible(false);
    tipStatuesDic_.clear();
}

} // namespace game
