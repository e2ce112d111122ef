#pragma once

#include "engine/ui/Text.h"

#include <functional>

namespace game {

/// The store page's tile for the daily sign-in: today's reward is waiting, or else the next one and the time until
/// then.
class HallStoreDailyRewardItem {
public:
    void Init(const engine::Node& tile, int pointTipId);
    void UpdateUI() const;
    void UpdateTime(const std::string& timeString) const { timeShow_->SetText(timeString); }
    static void Click();

    /// Hears whether today's reward is waiting.
    std::function<void(int id, bool state)> TipCall;

private:
    engine::Node thisTrans_;
    engine::Ref<engine::Text> timeShow_;
    int thisTipId_ = 0;
};

} // namespace game
