#pragma once

/// Counts a round's score into the three statistics of the saved game. Nothing is uploaded here.
namespace game::ScoreCalculationManager {

struct Average {
    int newAverage = 0;
    int offestValue = 0; ///< against the average before
};

struct Best {
    int best = 0;
    bool isNewBest = false;
};

/// The round itself must be counted already.
Average AverageScore(int value);
Best TodayBest(int value);
Best AllTimeBest(int value);

} // namespace game::ScoreCalculationManager
