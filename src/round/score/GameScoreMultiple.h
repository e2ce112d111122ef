#pragma once

#include "engine/core/Lifetime.h"
#include "engine/scene/Node.h"
#include "round/score/Charge.h"

namespace game {

/// The multiplier, x1 to x5. Daubs charge its button; a tap raises the level for ten seconds, which daubs top up;
/// when they run out it drops to x1 and keeps its charge. `GameScoreCtrl` owns it.
class GameScoreMultiple : public engine::Tracked {
public:
    static constexpr int Max = 5;

    void Init(const engine::Node& topBar, const engine::Node& levelBgs, const engine::Node& button);
    void UpdateSkin();
    void Ready();
    void End() const { EnableButton(false); }
    void Update(float deltaTime);

    void AddBtnProgress();
    void AddEnableTime();
    int GetValue() const { return value_; }

    /// Shows the next level on the button, as charging or as lit.
    void MultipleBtnUIState(bool isGray) const;
    void MultipleBtnGray() const { MultipleBtnUIState(true); }
    void MultipleBtnLight() const { MultipleBtnUIState(false); }

private:
    void Click();
    void SetValue(int level);
    void ShowCharge() const;
    void ShowTimeLeft() const;
    void EnableButton(bool enable) const;

    engine::Node badge_;
    engine::Node enableTimeShow_;
    engine::Node levelBgs_;
    engine::Node btnRoot_;
    engine::Node moreBgUI_;
    int value_ = 1;
    Charge charge_;
    float enableTimeLeft_ = 0;
};

/// Makes `badge` show the sprite of a level, taken from the children "2" to "5" of `sprites`; hidden for x1.
void ShowMultipleBadge(const engine::Node& badge, const engine::Node& sprites, int level);

} // namespace game
