#pragma once

#include "engine/core/Process.h"

namespace game {

/// The store's daily diamonds: one free claim, then any number for a video each, in falling amounts. Its state is in
/// the saved game.
class StoreDiamondDataManager : public engine::Singleton<StoreDiamondDataManager> {
public:
    static constexpr int StoreDiamondFree = 10;
    static constexpr int StoreDiamondMax = 30;
    static constexpr int StoreDiamondChange = 5;
    static constexpr int StoreDiamondMin = 10;

    void Init(bool isNewDay);
    void NewDay();

    bool GetIsFree() const;
    void SetIsFree(bool value);
    /// What the next claim gives.
    int GetDiamondCount() const;
    void SetDiamondCount(int value, bool save);

    void Click();
    void SeeAd();
    void GetReward();

private:
    void StepDown(int claimed);
};

} // namespace game
