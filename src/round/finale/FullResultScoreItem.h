#pragma once

#include "engine/core/OneShot.h"
#include "engine/ui/Text.h"
#include "round/score/RollingNumber.h"

namespace game {

/// One row of the bonus panel: it appears, then counts its score up by the multiplier. The panel owns both.
class FullResultScoreItem {
public:
    void Init(const engine::Node& row);
    /// Hides the row until `StartShow`. `badges` holds the multiplier's sprites.
    void SetData(int score, int multiple, const engine::Node& badges);
    /// Calls back with the multiplied score once that shows.
    void StartShow(std::function<void(int)> call);
    /// Starts counting.
    void ScoreAnimation();
    void Update(float deltaTime);

private:
    static constexpr float CostTime = 1;

    void ShowCompleted();
    void ShowScore();

    engine::Node thisGo_;
    engine::Ref<engine::Text> scoreShow_;
    RollingNumber score_{CostTime};
    int targetScore_ = 0;
    engine::OneShot<int> completedCall_;
};

} // namespace game
