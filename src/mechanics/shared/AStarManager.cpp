/*
 * Searches the grid for a shortest path of single steps between neighbours. Each search clears the
 * marks of the last one, expands the open cell with the lowest F, and stops once the end is open.
 * The path is then copied out through the parent links, because the next search reuses the same
 * points.
 */
#include "mechanics/shared/AStarManager.h"

#include <cmath>

namespace game {
namespace {

// Left, up, right, down: the order decides between paths of equal length.
const std::array<Cell, 4> kNeighbours{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

} // namespace

AStarManager::AStarManager() {
    for (int i = 0; i < grid::kCells; ++i) map_[i].Pos = grid::CellAt(i);
    openList_.reserve(map_.size());
}

void AStarManager::MapReset(bool defultObstacle) {
    for (AStarPoint& point : map_) point.isObstacle = defultObstacle;
}

void AStarManager::RemoveObstacle(Cell target) {
    if (grid::Contains(target)) map_[grid::IndexOf(target)].isObstacle = false;
}

std::optional<CellPath> AStarManager::SetStartAndEnd(Cell startPos, Cell endPos) {
    // IndexOf does no range check, so this has to come first.
    if (!grid::Contains(startPos) || !grid::Contains(endPos)) return std::nullopt;
    const AStarPoint& end = map_[grid::IndexOf(endPos)];
    if (!FindPath(map_[grid::IndexOf(startPos)], end)) return std::nullopt;
    return ShowPath(end);
}

bool AStarManager::FindPath(AStarPoint& start, const AStarPoint& end) {
    for (AStarPoint& point : map_) point.list = AStarPoint::List::None;
    start.G = 0;
    openList_.assign(1, &start);

    while (!openList_.empty()) {
        // Among equal values the one opened first wins, so the list's order affects which path is
        // found.
        const auto best = std::ranges::min_element(openList_, {}, &AStarPoint::F);
        AStarPoint& current = **best;
        openList_.erase(best);
        current.list = AStarPoint::List::Closed;

        for (const Cell step : kNeighbours) Reach(current.Pos + step, current, end);
        // Stopping here still gives a shortest path: the end is opened from a neighbour whose H is
        // 1, so its G equals the lowest F. A start that is also the end is already closed and
        // never gets here.
        if (end.list == AStarPoint::List::Open) return true;
    }
    return false;
}

void AStarManager::Reach(Cell cell, const AStarPoint& from, const AStarPoint& end) {
    if (!grid::Contains(cell)) return;
    AStarPoint& point = map_[grid::IndexOf(cell)];
    if (point.isObstacle || point.list == AStarPoint::List::Closed) return;

    if (point.list == AStarPoint::List::None) {
        point.list = AStarPoint::List::Open;
        point.H = static_cast<int>(std::abs(end.Pos.x - cell.x) + std::abs(end.Pos.y - cell.y));
        openList_.push_back(&point);
    } else if (from.G + 1 >= point.G) {
        return;
    }
    point.parent = &from;
    point.G = from.G + 1;
}

CellPath AStarManager::ShowPath(const AStarPoint& end) {
    // The start has G 0 and is left out; for three steps, entries 2, 1 and 0 are filled from the
    // end backwards.
    CellPath path(end.G);
    for (const AStarPoint* point = &end; point->G > 0; point = point->parent) path[point->G - 1] = point->Pos;
    return path;
}

} // namespace game
