/*
 * Lays out bodies and hats over the card and uncovers them in pairs. Each piece keeps the cells
 * that are still locked; when the last is unlocked it is complete, but stays hidden until a piece
 * of the other kind is complete too. Each such pair is revealed together and calls one extra
 * bingo.
 */
#include "mechanics/jigsaw/JigsawPuzzleCtrl.h"

#include "app/sound/SoundManager.h"
#include "mechanics/jigsaw/JigsawPuzzleMapConfig.h"
#include "round/GameManager.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

namespace {

void SetRevealed(const Node& piece, bool revealed) {
    piece.Require("Hide").SetActive(!revealed);
    piece.Require("Show").SetActive(revealed);
}

} // namespace

void JigsawPuzzleCtrl::Init(const Node& parent, int x, int y) {
    overlay_.SetParent(parent);
    sizeX_ = x;
    sizeY_ = y;
}

void JigsawPuzzleCtrl::UpdateSkin(bool enable) {
    pieces_.clear();
    waiting_.clear();
    overlay_.Replace(enable ? BingoSkinManager::Instance().GetJigsawTemplate() : Node()).SetPosition({1, 1});
}

void JigsawPuzzleCtrl::Ready() {
    for (const Piece& piece : pieces_) piece.node.Destroy();
    pieces_.clear();
    waiting_.clear();

    using JigsawPuzzleMapConfig::StartPossConfigs;
    const JigsawPuzzleMapConfig::Layout& layout = StartPossConfigs[testIdx_];
    // Each round takes the next layout and starts over after the last.
    testIdx_ = (testIdx_ + 1) % std::size(StartPossConfigs);

    for (const Cell origin : layout.bodies) Lay(Kind::Body, origin, 2, 2);
    for (const Cell origin : layout.horHats) Lay(Kind::Hat, origin, 2, 1);
    for (const Cell origin : layout.verHats) Lay(Kind::Hat, origin, 1, 2);
}

void JigsawPuzzleCtrl::Lay(Kind kind, Cell origin, int columns, int rows) {
    const Node& root = overlay_.Root();
    const Node node = root.Require(kind == Kind::Body ? "Body" : "Hat").Clone(root.Require("Map"));
    // From the centre of the origin cell to that of the piece: a 2 by 2 body on cells of 100 by 80
    // moves by {50, -40}. Rows count downwards while y points up.
    const Vec2 toCentre{(columns - 1) * sizeX_ / 2, -((rows - 1) * sizeY_ / 2)};
    node.SetPosition(grid::Offset(origin, {sizeX_, sizeY_}) + toCentre);

    // Hats are drawn lying on their side. Cells aren't square, so one that is stood up needs another size too.
    const bool upright = rows > columns;
    const Vec2 extent{columns * sizeX_, rows * sizeY_};
    node.SetRotation(upright ? -90 : 0);
    // The size applies before the turn, so its sides are swapped. On such cells an upright hat is
    // sized {160, 100} and covers 100 by 160.
    node.SetSize(upright ? Vec2{extent.y, extent.x} : extent);
    SetRevealed(node, false);
    node.Show();

    Piece& piece = pieces_.emplace_back(Piece{kind, node});
    // Row by row: for a body, i = 3 gives the offset {1, 1}.
    for (int i = 0; i < columns * rows; ++i) piece.lockedCells.push_back(origin + Cell{i % columns, i / columns});
}

void JigsawPuzzleCtrl::UnlockBlcok(Cell target) {
    // The count matters: a piece that is already complete has an empty list too, and must not
    // complete again with each later cell.
    for (Piece& piece : pieces_)
        if (std::erase(piece.lockedCells, target) > 0 && piece.lockedCells.empty()) Complete(piece);
}

void JigsawPuzzleCtrl::Complete(const Piece& piece) {
    // Waiting pieces are all of one kind, as another kind is paired off at once. After body, body,
    // hat, the first body is revealed with the hat and the second still waits.
    if (waiting_.empty() || waiting_.front().kind == piece.kind) return waiting_.push_back(piece);

    SetRevealed(waiting_.front().node, true);
    waiting_.erase(waiting_.begin());
    SetRevealed(piece.node, true);
    SoundManager::Instance().PlayCheer();
    GameManager::Instance().OutBingoCall();
}

} // namespace game
