#pragma once

#include "engine/scene/Node.h"
#include "mechanics/shared/CardGrid.h"

#include <span>

namespace game {

/// A treasure on the tomb's card. The overlay owns its node, which also tells it from the others.
struct TreasureItem {
    engine::Node node;
    Cell mapPos{0};
    int level = 1;
};

/// Two treasures of one level that are to merge.
struct TreasureRunConfig {
    TreasureItem run0; ///< walks
    TreasureItem run1; ///< waits
    CellPath runPaths;
};

/// Pairs up those of `level` that marked cells join, the nearest first. `idle` is in order of creation, and of each
/// pair the older one walks.
std::vector<TreasureRunConfig> PairTreasures(std::span<const TreasureItem> idle, int level);

} // namespace game
