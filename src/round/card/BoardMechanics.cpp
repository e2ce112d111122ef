/*
 * Passes the card's events on to the seven skin mechanics it holds. SkinSelect reaches all of
 * them, while the round's own calls ask the current skin again each time and reach just those it
 * has switched on. A round starts with Ready, which draws the special values and may turn cells
 * into free ones. TypeOf and AddCell rely on that draw, so they come after it. Unlock then follows
 * for the free cells and for each daub.
 */
#include "round/card/BoardMechanics.h"

#include "engine/core/Random.h"
#include "mechanics/beer/SkinBeerFullCtrl.h"
#include "mechanics/cash/GameMiddleCashCtrl.h"
#include "mechanics/gorilla/WildGorillaCtrl.h"
#include "mechanics/jigsaw/JigsawPuzzleCtrl.h"
#include "mechanics/panda/PandaMeetCtrl.h"
#include "mechanics/pharaoh/PharaohCtrl.h"
#include "mechanics/ranch/RanchMilkCtrl.h"
#include "round/card/FourSelectOneValuesRule.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

// Defined here so that the header needs none of the mechanics' own headers.
struct BoardMechanics::Mechanics {
    GameMiddleCashCtrl middleCash;
    SkinBeerFullCtrl beer;
    JigsawPuzzleCtrl jigsaw;
    PandaMeetCtrl panda;
    RanchMilkCtrl ranch;
    PharaohCtrl pharaoh;
    WildGorillaCtrl wildGorilla;
};

BoardMechanics::BoardMechanics() : all_(std::make_unique<Mechanics>()) {}

// Has to stand below Mechanics, since unique_ptr can only delete a complete type.
BoardMechanics::~BoardMechanics() = default;

void BoardMechanics::Init(const Node& mapBg, Vec2 cellSize) {
    // The cell size is cut to whole units, and a mechanic gets just the sides it takes.
    const int x = static_cast<int>(cellSize.x);
    const int y = static_cast<int>(cellSize.y);
    all_->middleCash.Init(mapBg.Require("More"), x, y);
    all_->beer.Init(mapBg.Require("Beer"));
    all_->jigsaw.Init(mapBg.Require("Jigsaw"), x, y);
    all_->panda.Init(mapBg.Require("Panda"), x, y);
    all_->ranch.Init(mapBg.Require("Milk"), mapBg.Require("MilkFloor"), y);
    all_->pharaoh.Init(mapBg.Require("Pharaoh"), x, y);
    all_->wildGorilla.Init(mapBg.Require("WildGorilla"), y);
}

// Mechanics the new skin lacks are told too, so the last skin's can switch off.
void BoardMechanics::SkinSelect() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    all_->middleCash.SkinSelect();
    all_->beer.UpdateSkin(skin.GetBeerEnable());
    all_->jigsaw.UpdateSkin(skin.GetJigsawEnable());
    all_->panda.UpdateSkin(skin.GetPandaEnable());
    all_->ranch.UpdateSkin(skin.GetHasRanchMilk());
    all_->pharaoh.UpdateSkin(skin.GetHasPharaoh() > 0);
    all_->wildGorilla.UpdateSkin(skin.GetWildGorillaEnable());
}

void BoardMechanics::Ready(std::vector<int>& blockValues) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    // The draw works on a copy without the free value, so a free cell is never special, and
    // blockValues keeps its order.
    std::vector<int> candidates = blockValues;
    std::erase(candidates, Block::DefultValue);
    // One draw serves all three mechanics and is as long as the largest count: counts of 0, 3 and
    // 0 give three values. When all are 0 the list is empty and TypeOf answers Normal for
    // everything.
    specialValues_ =
        RandomValues(candidates, std::max({skin.GetHasMiddleCash(), skin.GetHasRanchMilk(), skin.GetHasPharaoh()}));

    if (skin.GetPandaEnable()) PandaReady(blockValues);
    if (skin.GetHasMiddleCash() > 0) all_->middleCash.Ready();
    if (skin.GetBeerEnable()) all_->beer.Ready();
    if (skin.GetJigsawEnable()) all_->jigsaw.Ready();
    if (skin.GetHasRanchMilk() > 0) all_->ranch.Ready();
    if (skin.GetHasPharaoh() > 0) all_->pharaoh.Ready();
    if (skin.GetWildGorillaEnable()) all_->wildGorilla.Ready();
}

void BoardMechanics::PandaReady(std::vector<int>& blockValues) {
    Random& random = Random::Get();
    // The upper bound of Range is exclusive, so this is row 0 of any column.
    const Cell big{random.Range(0, 5), 0};
    // Rows 3 and 4, once in columns 0 and 1 and once in columns 3 and 4. The three cells therefore
    // can't coincide.
    const std::array<Cell, 2> small{Cell{random.Range(0, 2), random.Range(3, 5)},
                                    Cell{random.Range(3, 5), random.Range(3, 5)}};
    // The values run column by column: the cell at column 3, row 4 is 3 * 5 + 4 = 19. The card
    // reads them after Ready, so it treats these cells like its other free ones.
    for (const Cell cell : {big, small[0], small[1]})
        blockValues[int(cell.x) * grid::kSide + int(cell.y)] = Block::DefultValue;
    all_->panda.Ready(big, small);
}

BlockType BoardMechanics::TypeOf(int value) const {
    // Goes by value and not by position, which works because a number belongs to one cell.
    return std::ranges::count(specialValues_, value) > 0 ? BlockType::Special : BlockType::Normal;
}

void BoardMechanics::AddCell(const Block& block) {
    if (block.GetType() != BlockType::Special) return;
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    if (skin.GetHasMiddleCash() > 0) all_->middleCash.AddMapCashPos(block.GetMapPos());
    if (skin.GetHasRanchMilk() > 0) all_->ranch.AddMapMilkPos(block.GetMapPos());
    if (skin.GetHasPharaoh() > 0) all_->pharaoh.AddMapTreasurePos(block.GetMapPos());
}

void BoardMechanics::Unlock(const Block& block, bool isInit) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    const Cell cell = block.GetMapPos();
    // This mechanic takes the flag the other way round: true for a daub, false while the card is
    // being readied.
    if (skin.GetHasMiddleCash() > 0) all_->middleCash.RemoveObstacle(block, !isInit);
    if (skin.GetBeerEnable()) all_->beer.UnlockBlock(cell);
    if (skin.GetJigsawEnable()) all_->jigsaw.UnlockBlcok(cell);
    if (skin.GetPandaEnable()) all_->panda.UnlockBlcok(cell, isInit);
    if (skin.GetHasRanchMilk() > 0) all_->ranch.UnlockBlock(block);
    if (skin.GetHasPharaoh() > 0) all_->pharaoh.UnlockBlock(block);
    if (skin.GetWildGorillaEnable()) all_->wildGorilla.UnlockBlock(cell);
}

void BoardMechanics::End() {
    if (BingoSkinManager::Instance().GetHasPharaoh() > 0) all_->pharaoh.RoundOver();
}

} // namespace game
