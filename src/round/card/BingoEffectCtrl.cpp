/*
 * Plays queued bingo patterns one at a time: `BingoAnimation` takes the front one and `Continue`
 * arranges the next run. The run that finds the queue empty ends the chain and, on a full card,
 * starts the finale, so the patterns and the full-house flag should be set before
 * `StartBingoAnimation`.
 */
#include "round/card/BingoEffectCtrl.h"

#include "app/FrameScheduler.h"
#include "app/sound/SoundManager.h"

namespace game {

namespace {
constexpr float kSecondsPerCell = 0.1f;
}

void BingoEffectCtrl::Ready() {
    round_.Renew();
    waiting_.clear();
    inBingosAnimation_ = isFullHouse_ = false;
}

void BingoEffectCtrl::StartBingoAnimation() {
    if (!inBingosAnimation_) BingoAnimation();
}

void BingoEffectCtrl::BingoAnimation() {
    inBingosAnimation_ = !waiting_.empty();
    if (!inBingosAnimation_) {
        // Clearing the flag as it is read keeps the finale from starting twice.
        if (std::exchange(isFullHouse_, false)) StartFullHouseCall();
        return;
    }
    SoundManager::GetInstance().PlayBingo();
    BingoCall();
    MapTitleAnimation();
    const BingoPattern pattern = waiting_.front();
    waiting_.pop_front();
    FrameScheduler::Instance().DelayLoop(grid::kSide, kSecondsPerCell,
                                         round_.Guard([this, pattern](int i) { AnimateCell(pattern[i], i); }));
    Continue();
}

void BingoEffectCtrl::Continue() {
    // Five cells at 0.1 s each make half a second between patterns.
    Later(grid::kSide * kSecondsPerCell, [this] { BingoAnimation(); });
}

void BingoEffectCtrl::Later(float seconds, engine::Action call) const {
    FrameScheduler::Instance().Delay(seconds, round_.Guard(std::move(call)));
}

} // namespace game
