#pragma once

#include "mechanics/shared/CardGrid.h"
#include "mechanics/shared/MechanicOverlay.h"

namespace game {

/// The meadow's mechanic. Four leprechauns and four hats lie under the card; one of each whose cells are all marked
/// make a pair, first come first paired, and an extra bingo. Owned and driven by the card.
class JigsawPuzzleCtrl {
public:
    void Init(const engine::Node& parent, int x, int y);
    void UpdateSkin(bool enable);
    /// Lays out the next layout of the table.
    void Ready();
    /// The cell is free or has been daubed.
    void UnlockBlcok(Cell target);

private:
    enum class Kind { Body, Hat };
    struct Piece {
        Kind kind;
        engine::Node node;
        std::vector<Cell> lockedCells;
    };

    void Lay(Kind kind, Cell origin, int columns, int rows);
    void Complete(const Piece& piece);

    MechanicOverlay overlay_;
    int sizeX_ = 0;
    int sizeY_ = 0;
    std::size_t testIdx_ = 0; ///< the next round's layout
    std::vector<Piece> pieces_;
    std::vector<Piece> waiting_; ///< complete and unpaired, oldest first; so all of one kind
};

} // namespace game
