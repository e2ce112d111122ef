/*
 * Sends the walker to one marked cash cell at a time. RemoveObstacle opens cells for the path
 * search and queues those with cash; StartCheck picks a target, Arrive collects its token, and the
 * celebration ends in another StartCheck. isAnimationing_ keeps a second walk from starting
 * meanwhile. The token's flight runs beside the celebration, and the bingo is called when it ends.
 */
#include "mechanics/cash/GameMiddleCashCtrl.h"

#include "app/sound/SoundManager.h"
#include "app/widgets/SkeletonAnimHelper.h"
#include "mechanics/shared/AStarManager.h"
#include "mechanics/shared/PathWalk.h"
#include "round/GameManager.h"
#include "round/card/Block.h"
#include "round/skins/BingoSkinManager.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {

const Cell kDefultStart{2, 2};
constexpr float kStepSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kShrinkSeconds = 0.5f;
constexpr int kCongratulatePlays = 2;

// Left and right share a clip, since Face has already chosen the view.
const char* MoveClip(DirectionUtil direction) {
    switch (direction) {
    case DirectionUtil::Up: return "animation";
    case DirectionUtil::Down: return "zhengmianzou";
    default: return "zou";
    }
}

} // namespace

void GameMiddleCashCtrl::Init(const Node& parent, int x, int y) {
    overlay_.SetParent(parent);
    cellSize_ = {x, y};
}

void GameMiddleCashCtrl::SkinSelect() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    // Without cash the overlay gets an empty node, and the zero count makes the other entry points
    // return early.
    middleCashCount_ = skin.GetHasMiddleCash();
    const Node root = overlay_.Replace(middleCashCount_ > 0 ? skin.GetMiddleCash() : Node());
    if (!root) return;

    cashTemplate_ = root.Require("Bg");
    middleCashValueShow_ = root.Require<Text>("Value");
    cashShowParent_ = root.Require("CashParent");
    middleCashAni_ = root.Require("Animation");
}

void GameMiddleCashCtrl::Ready() {
    if (middleCashCount_ <= 0) return;
    // Dropped first, so that no walk or flight from the last round calls back into the state reset
    // below.
    overlay_.DropWork();
    AStarManager::Instance().MapReset(true);

    mapCashPos_.clear();
    canCheckCashPoss_.clear();
    cashsShow_ = {};
    for (const Node& token : cashShowParent_.Children()) token.Destroy(); // those in flight too
    ShowCount(0);

    startPos_ = kDefultStart;
    middleCashAni_.SetPosition({0, 0});
    AnimationIdle();
}

void GameMiddleCashCtrl::AddMapCashPos(Cell target) {
    // Ready empties this list, so the positions of a round have to be added after it.
    if (middleCashCount_ > 0) mapCashPos_.push_back(target);
}

void GameMiddleCashCtrl::RemoveObstacle(const Block& targetBlock, bool createCash) {
    if (middleCashCount_ <= 0) return;
    const Cell cell = targetBlock.GetMapPos();
    // Every marked cell becomes walkable, with or without cash.
    AStarManager::Instance().RemoveObstacle(cell);

    if (std::ranges::count(mapCashPos_, cell) > 0) {
        canCheckCashPoss_.push_back(cell);
        // Without a token the cell is still visited and celebrated, but Arrive finds nothing to
        // collect and no bingo is called.
        if (createCash) {
            const Node& token = cashsShow_[grid::IndexOf(cell)] = cashTemplate_.Clone(cashShowParent_);
            targetBlock.SetSameLocalPos(token);
            token.Show();
        }
    }
    // Runs for cells without cash too, as one may open the way to a target that was marked
    // earlier. During a walk nothing is lost: the check after the celebration sees the queue.
    if (!isAnimationing_ && !canCheckCashPoss_.empty()) StartCheck();
}

void GameMiddleCashCtrl::StartCheck() {
    if (canCheckCashPoss_.empty()) return AnimationIdle();

    // Takes the first target with a path in order of marking, not the nearest. Those that can't be
    // reached stay queued for a later check.
    for (const Cell target : canCheckCashPoss_) {
        std::optional<CellPath> path = AStarManager::Instance().SetStartAndEnd(startPos_, target);
        if (!path) continue;

        // Erasing inside the loop is sound only because the function returns before the next
        // iteration. The target is a copy, so it outlives its entry.
        std::erase(canCheckCashPoss_, target);
        isAnimationing_ = true;
        return StartWalk(overlay_, {.figure = middleCashAni_,
                                    .from = startPos_,
                                    .path = std::move(*path),
                                    .cellSize = cellSize_,
                                    .secondsPerStep = kStepSeconds,
                                    .turn = [this](DirectionUtil direction) { AnimationMove(direction); },
                                    .arrive = [this, target] { Arrive(target); }});
    }
}

void GameMiddleCashCtrl::Arrive(Cell cell) {
    // The next path starts where he stands, not at the centre.
    startPos_ = cell;
    // Emptying the slot makes sure that a token is collected once.
    if (const Node token = std::exchange(cashsShow_[grid::IndexOf(cell)], {})) Collect(token);
    AnimationCongratulate(kCongratulatePlays);
}

void GameMiddleCashCtrl::Collect(const Node& token) {
    SoundManager::Instance().PlayDing();
    overlay_.Track(Tween::Move(token, {0, 0}, kFlightSeconds));
    // The shrinking waits for the flight, so the bingo and the new count come 1 + 0.5 = 1.5
    // seconds after arrival.
    overlay_.Track(Tween::Scale(token, 0, kShrinkSeconds)).After(kFlightSeconds).Then([this, token] {
        token.Destroy();
        GameManager::Instance().OutBingoCall();
        ShowCount(middleCashValue_ + 1);
    });
}

void GameMiddleCashCtrl::ShowCount(int collected) {
    middleCashValue_ = collected;
    middleCashValueShow_->SetText(fmt::format("{}/{}", collected, middleCashCount_));
}

Ref<Skeleton> GameMiddleCashCtrl::Face(DirectionUtil direction) {
    const Node shown = middleCashAni_.Find(NameOf(direction));
    for (const Node& view : middleCashAni_.Children()) view.SetActive(view == shown);
    return shown.Get<Skeleton>();
}

void GameMiddleCashCtrl::AnimationIdle() {
    isAnimationing_ = false;
    SkeletonAnimHelper::DoAnimationLooper(Face(DirectionUtil::Down), "s");
}

void GameMiddleCashCtrl::AnimationMove(DirectionUtil direction) {
    SkeletonAnimHelper::DoAnimation(Face(direction), MoveClip(direction));
}

void GameMiddleCashCtrl::AnimationCongratulate(int playsLeft) {
    // Two plays mean calls with 2, 1 and 0. The flag is cleared before the check, which sets it
    // again if there is another walk.
    if (playsLeft == 0) {
        isAnimationing_ = false;
        return StartCheck();
    }
    // One play at a time, so that a new round can drop the rest.
    SkeletonAnimHelper::DoAnimation(Face(DirectionUtil::Down), "hh",
                                    overlay_.Guard([this, playsLeft] { AnimationCongratulate(playsLeft - 1); }));
}

} // namespace game
