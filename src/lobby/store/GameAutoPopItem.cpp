/*
 * Walks a list of pop-up steps, one at a time. Launcher hands the current step to the owner's call
 * and then waits; the owner must answer with LauncherEnd, which moves on or ends the run.
 */
#include "lobby/store/GameAutoPopItem.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace game {

using namespace engine;

void GameAutoPopItem::Init(bool debugLog, int itemType, std::span<const AutoPopType> popSorts, StepCall call) {
    canDebug_ = debugLog;
    thisItemType_ = itemType;
    // A span doesn't own its steps, so the array behind it must outlive this item.
    popSortsConfig_ = popSorts;
    call_ = std::move(call);
}

void GameAutoPopItem::StartLauncher(Action completedCall) {
    if (isPoping_) {
        // A run is already under way; it goes on undisturbed, and the newcomer's call runs at
        // once.
        if (completedCall) completedCall();
        return;
    }
    popIdx_ = 0;
    isPoping_ = true;
    isFirst_ = true;
    skipBuy_ = false;
    completedCall_ = std::move(completedCall);
    Launcher();
}

void GameAutoPopItem::Launcher() {
    while (skipBuy_ && popIdx_ < popSortsConfig_.size() && popSortsConfig_[popIdx_] < AutoPopType::MAX_Buy) ++popIdx_;
    if (popIdx_ >= popSortsConfig_.size()) return PopComplete();
    const AutoPopType step = popSortsConfig_[popIdx_];
    if (canDebug_) Log::Debug(fmt::format("pop-up sequence {}: step {}", thisItemType_, static_cast<int>(step)));
    call_(thisItemType_, step, std::exchange(isFirst_, false));
}

void GameAutoPopItem::LauncherEnd(AutoPopResultType type) {
    if (!isPoping_) return;
    if (type == AutoPopResultType::Complete) return PopComplete();
    // Lasts for the rest of the run: after it, a list of DailyVipStore, LastChanceOffer and
    // Sign_UI goes from the first straight to Sign_UI.
    if (type == AutoPopResultType::Skip_Buy) skipBuy_ = true;
    ++popIdx_;
    Launcher();
}

void GameAutoPopItem::PopComplete() {
    // Cleared first, so that the callback can start a new run.
    isPoping_ = false;
    completedCall_();
}

} // namespace game
