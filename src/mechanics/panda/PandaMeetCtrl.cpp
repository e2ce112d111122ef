/*
 * Sends a big figure and the small ones to each newly daubed cell and joins those that meet. A
 * cell is opened in the shared path map before any figure looks for a way to it. Steps then call
 * back into PandaPosUpdate, which compares the cells last reached. UpdateSkin has to supply the
 * nodes before Ready can place them.
 */
#include "mechanics/panda/PandaMeetCtrl.h"

#include "mechanics/shared/AStarManager.h"
#include "round/GameManager.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {

// Where the pandas stand within a cell, alone and together. The small ones' places go by order of joining.
const Vec2 kBigAlone{0, 0};
const Vec2 kSmallAlone{0, -33};
const Vec2 kBigTogether{-42, 0};
const std::array<Vec2, PandaMeetCtrl::Count_Small> kSmallTogether{{{57, -33}, {-12, -33}}};

} // namespace

PandaItem PandaMeetCtrl::MakePanda() {
    // The reference and the captured pointer both tie the panda to this object's address.
    return {overlay_, [this] { PandaPosUpdate(); }};
}

void PandaMeetCtrl::Init(const Node& parent, int sizeX, int sizeY) {
    overlay_.SetParent(parent);
    cellSize_ = {sizeX, sizeY};
}

void PandaMeetCtrl::UpdateSkin(bool enable) {
    const Node root = overlay_.Replace(enable ? BingoSkinManager::Instance().GetPandaTemplate() : Node());
    if (!root) return;

    bigPanda_.Init(root.Require("Big"), cellSize_);
    for (int i = 0; i < Count_Small; ++i) smallPandas_[i].Init(root.Require(std::to_string(i)), cellSize_);
}

void PandaMeetCtrl::Ready(Cell bigBasePos, const std::array<Cell, Count_Small>& smallBasePos) {
    overlay_.DropWork();
    AStarManager::Instance().MapReset(true);

    bigPanda_.Ready(bigBasePos);
    bigPanda_.SetRootPos(kBigAlone);
    for (int i = 0; i < Count_Small; ++i) {
        smallPandas_[i].Ready(smallBasePos[i]);
        smallPandas_[i].SetRootPos(kSmallAlone);
    }
}

void PandaMeetCtrl::UnlockBlcok(Cell mapPos, bool isInit) {
    // Free cells are opened too, so that later walks can cross them.
    AStarManager::Instance().RemoveObstacle(mapPos);
    if (isInit) return;
    bigPanda_.UnlockBlock(mapPos);
    for (PandaItem& small : smallPandas_) small.UnlockBlock(mapPos);
}

void PandaMeetCtrl::PandaPosUpdate() {
    const std::size_t joinedBefore = bigPanda_.ChildCount();
    for (PandaItem& small : smallPandas_) {
        // Riders are skipped: their own cell no longer changes as they are carried.
        if (small.IsSelfInChild() || small.NowMapPos() != bigPanda_.NowMapPos()) continue;
        // The count must be read before SetChild raises it: the first to join takes place 0, the
        // second place 1.
        small.SetRootPos(kSmallTogether[bigPanda_.ChildCount()]);
        bigPanda_.SetChild(small);
    }
    // This runs after every step, so without a new rider there is nothing to score.
    if (bigPanda_.ChildCount() == joinedBefore) return;

    // One bingo, even when both have joined in this step.
    GameManager::Instance().OutBingoCall();
    bigPanda_.SetRootPos(kBigTogether);
    if (bigPanda_.ChildCount() == Count_Small) bigPanda_.SetCanStop();
}

} // namespace game
