/*
 * Moves one gorilla up a row at a time. UnlockBlock records a mark and StartCheck climbs if the
 * row above is marked; each finished climb checks again, so marks made early or during a climb are
 * used later. Reaching row 0 calls the bingo and swaps the gorilla for the victory scene. Ready
 * relies on the owner to have dropped the running tweens.
 */
#include "mechanics/gorilla/WildGorillaItem.h"

#include "app/widgets/SkeletonAnimHelper.h"
#include "engine/core/Log.h"
#include "mechanics/shared/MechanicOverlay.h"
#include "round/GameManager.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {

constexpr int kGround = grid::kSide;
constexpr int kGorillaStart = -1101;
constexpr float kClimbOffsetX = -36;
constexpr float kClimbSeconds = 0.8f;
constexpr float kIdleTimeScale = 0.6f;
constexpr float kBananaIconSeconds = 1;
constexpr float kEffectSeconds = 3;

constexpr const char* kIdle = "daiji";
constexpr const char* kClimbIdle = "pandeng daiji";
constexpr const char* kClimb = "pasheng";

} // namespace

WildGorillaItem::WildGorillaItem(MechanicOverlay& overlay, const Node& column, int height)
    : overlay_(overlay), victor_(column.Require("Victor")), gorilla_(column.Require("Gorilla")),
      skeleton_(gorilla_.Require<Skeleton>()), height_(height) {}

void WildGorillaItem::Ready() {
    marked_.reset();
    nowY_ = kGround;
    climbing_ = false;

    victor_.Hide();
    SkeletonAnimHelper::DoAnimationLooper(skeleton_, kIdle, kIdleTimeScale);
    gorilla_.SetPosition({0, kGorillaStart});
    gorilla_.Show();
}

void WildGorillaItem::UnlockBlock(int y) {
    marked_.set(y);
    StartCheck();
}

void WildGorillaItem::StartCheck() {
    if (nowY_ == 0 || climbing_) return;
    if (!marked_[nowY_ - 1]) {
        // On the ground the loop started by Ready goes on; higher up it has to change to the
        // hanging one.
        if (nowY_ != kGround) SkeletonAnimHelper::DoAnimationLooper(skeleton_, kClimbIdle);
        return;
    }

    climbing_ = true;
    SkeletonAnimHelper::DoAnimation(skeleton_, kClimb);
    gorilla_.SetX(kClimbOffsetX);
    // Worked out from the start rather than the present position, so errors don't add up. With a
    // height of 200, the first climb (nowY_ 5) ends at -1101 + 200 = -901 and the last (nowY_ 1)
    // at -1101 + 1000 = -101.
    const auto y = static_cast<float>(kGorillaStart + height_ * (kGround - nowY_ + 1));
    overlay_.Track(Tween::MoveY(gorilla_, y, kClimbSeconds)).Then([this] { ClimbCompleted(); });
}

void WildGorillaItem::ClimbCompleted() {
    climbing_ = false;
    --nowY_;
    Log::Debug(fmt::format("Now:{}", nowY_));
    // Row 0 is the top, and StartCheck does nothing there, so a column wins once a round.
    if (nowY_ > 0) return StartCheck();
    GameManager::Instance().OutBingoCall();
    ShowVictory();
}

void WildGorillaItem::ShowVictory() {
    const Node banana = victor_.Require("Banana/Icon");
    gorilla_.Hide();
    // The flag shows at once, the banana after one second, and the effects give way to the shine
    // after three.
    banana.Hide();
    victor_.Require("Flag/Icon").Show();
    victor_.Show();
    ShowVictoryEffects(true);

    overlay_.Delay(kBananaIconSeconds, [banana] { banana.Show(); });
    overlay_.Delay(kEffectSeconds, [this] { ShowVictoryEffects(false); });
}

void WildGorillaItem::ShowVictoryEffects(bool show) const {
    victor_.Require("Banana/Effect").SetActive(show);
    victor_.Require("Flag/Effect").SetActive(show);
    victor_.Require("Banana/Icon/Shine").SetActive(!show); // takes over from them
}

} // namespace game
