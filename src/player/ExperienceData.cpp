/*
 * Turns a total of experience into a level and the filled part of it, using bands of levels that
 * share a cost.
 */
#include "player/ExperienceData.h"

#include "app/util/Saturate.h"

#include <algorithm>

namespace game {

namespace {
struct Band {
    int lastLevel;
    int levelCost;
};
constexpr Band kBands[] = {{4, 200}, {9, 300}, {19, 500}, {29, 1000}, {ExperienceData::LEVEL_MAX, 5000}};
} // namespace

ExperienceData::Standing ExperienceData::Calculation(int target) {
    int left = std::max(target, 0);
    int firstLevel = 1;
    for (const auto [lastLevel, cost] : kBands) {
        // With 1000: levels 1 to 4 take 800, and the 200 left are under the next band's 1500,
        // giving level 5, two thirds full.
        const int bandCost = (lastLevel - firstLevel + 1) * cost;
        if (left < bandCost) return {firstLevel + left / cost, float(left % cost) / float(cost)};
        left -= bandCost;
        firstLevel = lastLevel + 1;
    }
    return {LEVEL_MAX, 1};
}

int ExperienceData::GetPercentLevelExp(int level) {
    // The cap keeps the search from running off the table. Level 4 costs 200, level 5 costs 300.
    return std::ranges::lower_bound(kBands, std::min(level, LEVEL_MAX), {}, &Band::lastLevel)->levelCost;
}

void ExperienceData::Change(int value) {
    const int oldLevel = Level();
    experience_ = SaturatingSum(experience_, value);
    if (oldLevel < Level() && LevelUpCall) LevelUpCall(oldLevel, Level());
}

} // namespace game
