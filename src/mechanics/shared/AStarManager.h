#pragma once

#include "engine/core/Process.h"
#include "mechanics/shared/CardGrid.h"

#include <array>
#include <optional>

namespace game {

/// Finds shortest paths over the card. The skin's mechanic blocks every cell when a round is readied and opens each
/// one that is marked, so figures walk over marked cells only. There is one for the process.
class AStarManager : public engine::Singleton<AStarManager> {
public:
    static constexpr int Width = grid::kSide;
    static constexpr int Height = grid::kSide;

    AStarManager();

    void MapReset(bool defultObstacle);
    void RemoveObstacle(Cell target);

    /// From the first step up to and including the end; the start may be blocked. There is no path to a cell that is
    /// cut off, to the start itself, or from or to a cell outside the card.
    std::optional<CellPath> SetStartAndEnd(Cell startPos, Cell endPos);

private:
    struct AStarPoint {
        enum class List { None, Open, Closed };

        int F() const { return G + H; }

        Cell Pos{0};
        bool isObstacle = false;

        // Of the latest search.
        List list = List::None;
        int G = 0; ///< steps from the start
        int H = 0; ///< steps to the end, were nothing in the way
        const AStarPoint* parent = nullptr;
    };

    bool FindPath(AStarPoint& start, const AStarPoint& end);
    void Reach(Cell cell, const AStarPoint& from, const AStarPoint& end);
    static CellPath ShowPath(const AStarPoint& end);

    std::array<AStarPoint, grid::kCells> map_;
    std::vector<AStarPoint*> openList_;
};

} // namespace game
