#include "round/card/BoardMechanics.h"

#include "engine/core/Random.h"
#include "mechanics/shared/CardGrid.h"
#include "round/card/FourSelectOneValuesRule.h"
#include "round/skins/BingoSkinManager.h"

namespace game {

using namespace engine;

struct BoardMechanics::Mechanics {
    // PENDING(GameMiddleCashCtrl): the seven mechanics
};

BoardMechanics::BoardMechanics() : all_(std::make_unique<Mechanics>()) {}

BoardMechanics::~BoardMechanics() = default;

void BoardMechanics::Init([[maybe_unused]] const Node& mapBg, [[maybe_unused]] Vec2 cellSize) {
    // PENDING(GameMiddleCashCtrl): Init each with its child of mapBg
}

void BoardMechanics::SkinSelect() {
    // PENDING(GameMiddleCashCtrl): switch each with the skin
}

void BoardMechanics::Ready(std::vector<int>& blockValues) {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    std::vector<int> candidates = blockValues;
    std::erase(candidates, Block::DefultValue);
    specialValues_ = RandomValues(candidates, std::max({skin.GetHasMiddleCash(), skin.GetHasRanchMilk(), skin.GetHasPharaoh()}));

    if (skin.GetPandaEnable()) PandaReady(blockValues);
    // PENDING(GameMiddleCashCtrl): Ready the one that is on
}

void BoardMechanics::PandaReady(std::vector<int>& blockValues) {
    Random& random = Random::Get();
    const Cell big{random.Range(0, 5), 0};
    const std::array<Cell, 2> small{Cell{random.Range(0, 2), random.Range(3, 5)}, Cell{random.Range(3, 5), random.Range(3, 5)}};
    for (const Cell cell : {big, small[0], small[1]}) blockValues[int(cell.x) * grid::kSide + int(cell.y)] = Block::DefultValue;
    // PENDING(PandaMeetCtrl): Ready(big, small)
}

BlockType BoardMechanics::TypeOf(int value) const {
    return std::ranges::count(specialValues_, value) > 0 ? BlockType::Special : BlockType::Normal;
}

void BoardMechanics::AddCell([[maybe_unused]] const Block& block) {
    // PENDING(GameMiddleCashCtrl): a Special cell goes to AddMapCashPos, AddMapMilkPos or AddMapTreasurePos
}

void BoardMechanics::Unlock([[maybe_unused]] const Block& block, [[maybe_unused]] bool isInit) {
    // PENDING(GameMiddleCashCtrl): unlock in the one that is on
}

void BoardMechanics::End() {
    // PENDING(PharaohCtrl): RoundOver when it is on
}

} // namespace game
