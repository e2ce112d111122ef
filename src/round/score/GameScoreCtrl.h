#pragma once

#include "app/widgets/RowPool.h"
#include "engine/core/OneShot.h"
#include "engine/ui/Text.h"
#include "round/score/GameScoreMultiple.h"

namespace game {

/// The round's score. Each addition counts at once, shows as a "+N", and rolls into the shown score when that has
/// flown in. `GameManager` owns it.
class GameScoreCtrl : public engine::Tracked {
public:
    void Init(const engine::Node& topBar, const engine::Node& levelBgs, const engine::Node& button);
    void UpdateSkin() { multiple_.UpdateSkin(); }
    void Ready();
    void End() const { multiple_.End(); }
    /// While a tool holds the round, only the roll moves.
    void Update(float deltaTime, bool isToolPause);

    /// A daub's points, for its share of a full one.
    void EndContrast(float leftTimePercent);
    /// Counts an accepted daub towards the multiplier.
    void ContrastValueAdd();
    void GetBingoScore() { GetMultipleBingoScore(1); }
    void GetMultipleBingoScore(int extraMultiple);
    /// Adds the bonus with a roll but no pop-up, and calls back a second later.
    void FullHouseAdd(int addValue, engine::Action call);
    void RealScoreAdd(int value) { userSocre_ += value; }

    int GetMultiple() const { return multiple_.GetValue(); }
    int GetFinalScore() const { return userSocre_; }

private:
    /// Adds the points times the multiplier.
    void GetSingleScore(int points);

    static constexpr float UIScoreRollTime = 0.5f;

    engine::Ref<engine::Text> scoreShow_;
    engine::Node popupParent_;
    RowPool<> popups_;
    GameScoreMultiple multiple_;
    RollingNumber roll_{UIScoreRollTime};
    int userSocre_ = 0;
};

} // namespace game
