/*
 * Adds a score to the saved total and raises the saved bests it beats. AverageScore adds on each
 * call, so it may run only once per round.
 */
#include "round/match/ScoreCalculationManager.h"

#include "app/GameZone.h"
#include "player/DataManager.h"

namespace game::ScoreCalculationManager {

namespace {
/// A save may hold any total.
int Mean(float total, int rounds) {
    return rounds > 0 ? static_cast<int>(std::clamp(total / float(rounds), 0.0f, 2e9f)) : 0;
}
} // namespace

Average AverageScore(int value) {
    DataManager& save = DataManager::Instance();
    // AllGameRound already includes this round, hence the 1 taken off.
    const int earlierRounds = std::max(GameZone::Instance().AllGameRound, 1) - 1;
    const float before = earlierRounds > 0 ? save.TotalScore() : 0;
    save.SetTotalScore(before + float(value));
    const int average = Mean(save.TotalScore(), earlierRounds + 1);
    // With 300 from 3 earlier rounds, a score of 200 gives 500 / 4 = 125, which is 25 above the
    // earlier 100.
    return {average, average - Mean(before, earlierRounds)};
}

Best TodayBest(int value) {
    DataManager& save = DataManager::Instance();
    const bool beaten = save.ScoreTodayBest() < value;
    // An equal score is no new best.
    if (beaten) save.SetScoreTodayBest(value);
    return {save.ScoreTodayBest(), beaten};
}

Best AllTimeBest(int value) {
    DataManager& save = DataManager::Instance();
    const bool beaten = save.BestScoreAll() < value;
    if (beaten) save.SetBestScoreAll(value);
    return {save.BestScoreAll(), beaten};
}

} // namespace game::ScoreCalculationManager
