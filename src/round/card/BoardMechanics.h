#pragma once

#include "engine/scene/Node.h"
#include "round/card/Block.h"

#include <memory>

namespace game {

/// The card's one connection to the board mechanics of the themed skins: it switches on the current skin's and tells
/// it about each round and each marked cell. The card owns it.
class BoardMechanics {
public:
    BoardMechanics();
    ~BoardMechanics();

    /// `mapBg` has a child for each mechanic's overlay.
    void Init(const engine::Node& mapBg, engine::Vec2 cellSize);
    void SkinSelect();
    /// Draws the round's special cells. The panda skin makes its three cells free ones in `blockValues`.
    void Ready(std::vector<int>& blockValues);
    BlockType TypeOf(int value) const;
    /// For each cell once it is readied.
    void AddCell(const Block& block);
    /// For each free cell of a card being readied (`isInit`), and each daub.
    void Unlock(const Block& block, bool isInit);
    void End();

private:
    struct Mechanics;

    void PandaReady(std::vector<int>& blockValues);

    std::unique_ptr<Mechanics> all_;
    std::vector<int> specialValues_;
};

} // namespace game
