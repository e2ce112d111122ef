#pragma once

#include "engine/core/Process.h"
#include "lobby/popups/RewardFly.h"

namespace game {

/// Six banknotes pop up and fly into the top bar's cash. Amounts are cents, of cash and bonus cash together.
class CashFlyUICtrl final : public RewardFly, public engine::Singleton<CashFlyUICtrl> {
public:
    static constexpr int Count = 6;

    CashFlyUICtrl() : RewardFly(Count) {}

private:
    std::string AmountText(int amount) const override;
    void PlayShowSound() const override;
    void Launch(int idx, const engine::Node& item) override;
    void PlayCollectSound() const override;
    void UpdateTopBar() const override;
};

} // namespace game
