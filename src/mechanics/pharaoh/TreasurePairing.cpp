#include "mechanics/pharaoh/TreasurePairing.h"

#include "mechanics/shared/AStarManager.h"

namespace game {
namespace {

using Runs = std::vector<TreasureRunConfig>;

Runs Candidates(std::span<const TreasureItem> idle, int level) {
    Runs runs;
    for (auto older = idle.begin(); older != idle.end(); ++older)
        for (auto newer = older + 1; newer != idle.end(); ++newer) {
            if (older->level != level || newer->level != level) continue;
            if (auto path = AStarManager::Instance().SetStartAndEnd(older->mapPos, newer->mapPos))
                runs.push_back({*older, *newer, std::move(*path)});
        }
    return runs;
}

/// The order of equal lengths decides who merges with whom, so it is a rule of the game: three candidates go through
/// three fixed exchanges, and any other number keep their order.
void SortLongestFirst(Runs& runs) {
    const auto length = [](const TreasureRunConfig& run) { return run.runPaths.size(); };
    if (runs.size() != 3) {
        std::ranges::stable_sort(runs, std::greater{}, length);
        return;
    }
    for (const auto& [first, second] : {std::pair{0, 1}, {0, 2}, {1, 2}})
        if (length(runs[first]) < length(runs[second])) std::swap(runs[first], runs[second]);
}

bool ShareTreasure(const TreasureRunConfig& a, const TreasureRunConfig& b) {
    const auto inB = [&](const TreasureItem& item) { return item.node == b.run0.node || item.node == b.run1.node; };
    return inB(a.run0) || inB(a.run1);
}

} // namespace

Runs PairTreasures(std::span<const TreasureItem> idle, int level) {
    Runs candidates = Candidates(idle, level);
    SortLongestFirst(candidates);

    Runs chosen;
    for (auto run = candidates.rbegin(); run != candidates.rend(); ++run)
        if (std::ranges::none_of(chosen, [&](const TreasureRunConfig& taken) { return ShareTreasure(taken, *run); }))
            chosen.push_back(std::move(*run));
    return chosen;
}

} // namespace game
