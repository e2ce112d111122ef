#pragma once

#include "engine/core/Process.h"
#include "lobby/popups/RewardFly.h"

namespace game {

/// Eight diamonds burst from the middle of the screen, swing back and fly into the top bar's count.
class DiamondFlyUICtrl final : public RewardFly, public engine::Singleton<DiamondFlyUICtrl> {
public:
    static constexpr int Count = 8;

    DiamondFlyUICtrl() : RewardFly(Count) {}

private:
    std::string AmountText(int amount) const override;
    void PlayShowSound() const override;
    void Launch(int idx, const engine::Node& item) override;
    void PlayCollectSound() const override;
    void UpdateTopBar() const override;
};

} // namespace game
