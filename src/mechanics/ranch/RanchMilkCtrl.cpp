/*
 * Drops milks row by row through marked cells and raises the floor for each one poured. StartCheck
 * picks the moves, StartStep animates them, and EndStep records the result and checks again until
 * nothing can move. A newly marked cell can start another step while one is running; the falling
 * flag keeps a milk from being picked twice.
 */
#include "mechanics/ranch/RanchMilkCtrl.h"

#include "round/GameManager.h"
#include "round/card/Block.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kStepSeconds = 0.4f;
constexpr float kMilkFloorSizeX = 1208;
constexpr float kMilkFloorBaseHeight = 124;
constexpr float kOneRowHeight = 250;
const Cell kBelow{0, 1};

} // namespace

void RanchMilkCtrl::Init(const Node& milkParent, const Node& floorParent, int blockY) {
    overlay_.SetParent(milkParent);
    floorOverlay_.SetParent(floorParent);
    sizeY_ = static_cast<float>(blockY);
}

void RanchMilkCtrl::UpdateSkin(int cfgCount) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    floorOverlay_.Replace(cfgCount > 0 ? skin.GetMilkFloorGo() : Node());
    const Node root = overlay_.Replace(cfgCount > 0 ? skin.GetMilkGo() : Node());
    if (!root) return;

    milkParent_ = root.Require("MilkParent");
    milkTemplate_ = root.Require("Template");
}

void RanchMilkCtrl::Ready() {
    overlay_.DropWork();
    marked_.reset();
    mapMilkPoss_.clear();
    milks_.clear();
    for (const Node& milk : milkParent_.Children()) milk.Destroy(); // those on their way into the pool too

    // One past the last row, 4, so at first a milk pours from row 4; after one has poured, from
    // row 3.
    milkFloor_ = grid::kSide;
    SetFloorHeight(FloorHeight(milkFloor_));
}

void RanchMilkCtrl::UnlockBlock(const Block& target) {
    const Cell cell = target.GetMapPos();
    marked_.set(grid::IndexOf(cell));
    if (std::erase(mapMilkPoss_, cell) > 0) {
        const Node node = milkTemplate_.Clone(milkParent_);
        target.SetSameLocalPos(node);
        node.Show();
        milks_.push_back({node, cell});
    }
    // Also needed without a new milk, as the cell may open the way for one above it.
    StartCheck();
}

void RanchMilkCtrl::StartCheck() {
    // The lowest move first and make room, so a stack of milks falls as one.
    std::ranges::sort(milks_, std::greater{}, [](const Milk& milk) { return milk.cell.y; });

    std::vector<Node> fallers;
    std::vector<Node> poured;
    for (auto milk = milks_.begin(); milk != milks_.end();) {
        // A falling milk's cell is where it will land, so it has to finish its step before it can
        // pour.
        if (!milk->falling && static_cast<int>(milk->cell.y) >= milkFloor_ - 1) {
            poured.push_back(milk->node);
            milk = milks_.erase(milk);
            continue;
        }
        // The cell below is on the card: milkFloor_ is at most 5, so a resting milk in row 4 was
        // poured above.
        if (!milk->falling && IsOpen(milk->cell + kBelow)) {
            fallers.push_back(milk->node);
            // Claims the landing cell at once, which keeps others out of it and frees the old one
            // for a milk above.
            milk->cell += kBelow;
            milk->falling = true;
        }
        ++milk;
    }
    if (!fallers.empty() || !poured.empty()) StartStep(fallers, poured);
}

bool RanchMilkCtrl::IsOpen(Cell cell) const {
    return marked_[grid::IndexOf(cell)] && std::ranges::count(milks_, cell, &Milk::cell) == 0;
}

void RanchMilkCtrl::StartStep(const std::vector<Node>& fallers, const std::vector<Node>& poured) {
    for (const Node& milk : fallers)
        overlay_.Track(Tween::MoveY(milk, milk.Position().y - sizeY_, kStepSeconds)).With(Ease::Linear);
    for (const Node& milk : poured) overlay_.Track(Tween::Scale(milk, 0, kStepSeconds)).With(Ease::Linear);

    const float from = FloorHeight(milkFloor_);
    const float to = FloorHeight(milkFloor_ - static_cast<int>(poured.size()));
    const auto raise = [this, from, to](float share) {
        // A step with falls alone leaves the height as it is, even if another step is raising it.
        if (from != to) SetFloorHeight(Lerp(from, to, share));
    };
    // Runs even when the floor stays put, because its end is what calls EndStep.
    overlay_.Lerp(kStepSeconds, raise, [this, fallers, poured] { EndStep(fallers, poured); });
}

void RanchMilkCtrl::EndStep(const std::vector<Node>& fallers, const std::vector<Node>& poured) {
    for (const Node& milk : poured) {
        milk.Destroy();
        GameManager::Instance().OutBingoCall();
        --milkFloor_;
    }
    // Matched by node, since a check during the step may have sorted or changed milks_.
    for (Milk& milk : milks_)
        if (std::ranges::count(fallers, milk.node) > 0) milk.falling = false;
    StartCheck();
}

float RanchMilkCtrl::FloorHeight(int milkFloor) const {
    // Floor 5 means no rows and the base height, 4 gives 250, and 3 gives 250 plus one cell
    // height. A value below 0 counts as 0, so the pool stops at five rows.
    const int rows = grid::kSide - std::max(milkFloor, 0);
    return rows == 0 ? kMilkFloorBaseHeight : kOneRowHeight + static_cast<float>(rows - 1) * sizeY_;
}

void RanchMilkCtrl::SetFloorHeight(float height) const {
    floorOverlay_.Root().SetSize({kMilkFloorSizeX, height});
}

} // namespace game
