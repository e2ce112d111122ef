/*
 * Pins down which path the finder returns on the five by five card, as the walkers' routes depend
 * on it. A path leaves out its start and includes its end.
 */
#include "mechanics/shared/AStarManager.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(AStarManager, ChoosesAmongEqualPathsByTheNeighbourOrder) {
    AStarManager finder;
    EXPECT_EQ(finder.SetStartAndEnd({0, 0}, {1, 1}), (CellPath{{1, 0}, {1, 1}}));
    // From the centre the step along x comes first again, so the path goes through (1, 2), not (2,
    // 1).
    EXPECT_EQ(finder.SetStartAndEnd({2, 2}, {1, 1}), (CellPath{{1, 2}, {1, 1}}));
    EXPECT_EQ(finder.SetStartAndEnd({0, 0}, {4, 4}),
              (CellPath{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));
    EXPECT_EQ(finder.SetStartAndEnd({2, 2}, {1, 1}), (CellPath{{1, 2}, {1, 1}})) << "whatever was searched before";
}

TEST(AStarManager, WalksOverOpenedCellsOnly) {
    AStarManager finder;
    // This blocks every cell, and RemoveObstacle then opens them one by one.
    finder.MapReset(true);
    EXPECT_FALSE(finder.SetStartAndEnd({0, 0}, {0, 1}));

    const CellPath detour{{0, 1}, {0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}};
    // The goal is the last cell to open, so each search before that must fail.
    for (const Cell cell : detour) {
        EXPECT_FALSE(finder.SetStartAndEnd({0, 0}, {2, 0}));
        finder.RemoveObstacle(cell);
    }
    EXPECT_EQ(finder.SetStartAndEnd({0, 0}, {2, 0}), detour) << "the start may be blocked";

    finder.RemoveObstacle({1, 1});
    EXPECT_EQ(finder.SetStartAndEnd({0, 0}, {2, 0}), (CellPath{{0, 1}, {1, 1}, {2, 1}, {2, 0}}));
}

TEST(AStarManager, HasNoPathToTheStartOrOffTheCard) {
    AStarManager finder;
    // Opening a cell off the card must do no harm.
    finder.RemoveObstacle({7, 7});
    EXPECT_FALSE(finder.SetStartAndEnd({3, 3}, {3, 3}));
    EXPECT_FALSE(finder.SetStartAndEnd({4, 0}, {5, 0}));
    EXPECT_FALSE(finder.SetStartAndEnd({0, -1}, {0, 0}));
}

} // namespace
} // namespace game
