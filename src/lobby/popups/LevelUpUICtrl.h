#pragma once

#include "app/widgets/Popup.h"
#include "engine/core/Process.h"

namespace game {

/// Celebrates a new level, with the skin that it unlocks if any, and pays its diamonds.
class LevelUpUICtrl : public engine::Singleton<LevelUpUICtrl> {
public:
    static constexpr int LevelUpDiamondReward = 10;

    void Init(const engine::Node& panel);
    void Show(int levelOld, int levelNew);

    /// Set by others; runs when the pop-up closes.
    engine::OneShot<> CloseCall;

private:
    int DiamondReward() const { return (newLevel_ - oldLevel_) * LevelUpDiamondReward; }
    void ShowCompleted() const;
    void Update();
    void PreClose();
    void ClickClose();
    void Close(bool claimed);

    Popup popup_;
    engine::Node light_;
    int oldLevel_ = 0;
    int newLevel_ = 0;
};

} // namespace game
