#pragma once

#include "engine/core/OneShot.h"
#include "lobby/store/GameAutoPopConfig.h"

#include <span>

namespace game {

/// Runs one sequence of pop-ups, each after the one before has ended. `GameAutoPopModule` owns them and shows the
/// steps.
class GameAutoPopItem {
public:
    using StepCall = std::function<void(int itemType, AutoPopType popType, bool isFirst)>;

    /// With `debugLog` every step leaves a trace.
    void Init(bool debugLog, int itemType, std::span<const AutoPopType> popSorts, StepCall call);
    /// While a run is under way it only calls back, at once.
    void StartLauncher(engine::Action completedCall);
    /// The current step has ended.
    void LauncherEnd(AutoPopResultType type);
    /// Forgets the run without calling back.
    void Abandon() { isPoping_ = false; }
    bool IsPoping() const { return isPoping_; }

private:
    void Launcher();
    void PopComplete();

    std::span<const AutoPopType> popSortsConfig_;
    int thisItemType_ = 0;
    StepCall call_;
    engine::OneShot<> completedCall_;
    std::size_t popIdx_ = 0;
    bool isFirst_ = false;
    bool skipBuy_ = false;
    bool isPoping_ = false;
    bool canDebug_ = false;
};

} // namespace game
