/*
 * Runs the beer as a chain of timed waves. A marked cell waits in waitFlowPoss_ until a full
 * neighbour or the top edge can feed it, spends one wave in neither list, and then joins
 * hasFlowedPoss_, from where it can feed others. Both a new mark and the end of a wave trigger the
 * check, so waves may overlap.
 */
#include "mechanics/beer/SkinBeerFullCtrl.h"

#include "app/sound/SoundManager.h"
#include "round/skins/BingoSkinManager.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {

constexpr float kWaveSeconds = 0.8f;

} // namespace

void SkinBeerFullCtrl::UpdateSkin(bool enable) {
    const Node root = overlay_.Replace(enable ? BingoSkinManager::Instance().GetBeerTemplate() : Node());
    if (!root) return;

    for (int i = 0; i < grid::kCells; ++i) beersImg_[i] = root.Require<Image>(fmt::format("Map/{}", i));
    cupFullCtrl_.Init(root.Require("Cup"));
    Ready();
}

void SkinBeerFullCtrl::Ready() {
    // Must come before the lists are cleared and filled anew, or a wave from the last round could
    // still add its cells.
    overlay_.DropWork();
    waitFlowPoss_.clear();
    hasFlowedPoss_.clear();
    for (const Ref<Image>& beer : beersImg_) beer->GetNode().Hide();
    cupFullCtrl_.Ready();
}

void SkinBeerFullCtrl::UnlockBlock(Cell blockMapPos) {
    waitFlowPoss_.push_back(blockMapPos);
    cupFullCtrl_.UnlockBlock(blockMapPos);
    CheckCanFlow();
}

std::optional<Image::Fill> SkinBeerFullCtrl::GetFillData(Cell cell) const {
    const auto isFull = [&](Cell step) { return std::ranges::count(hasFlowedPoss_, cell + step) > 0; };
    // Above wins over the sides, and nothing flows upwards. Cell {2, 3} fills from the top if {2,
    // 2} is full, otherwise from the left if {1, 3} is.
    if (cell.y == 0 || isFull({0, -1})) return Image::Fill::Top;
    if (isFull({-1, 0})) return Image::Fill::Left;
    if (isFull({1, 0})) return Image::Fill::Right;
    return std::nullopt;
}

void SkinBeerFullCtrl::CheckCanFlow() {
    std::vector<Cell> wave;
    // StartWave removes the cells only after this loop, which keeps the iteration valid.
    for (const Cell cell : waitFlowPoss_) {
        const std::optional<Image::Fill> side = GetFillData(cell);
        if (!side) continue;

        const Ref<Image>& beer = BeerOf(cell);
        beer->SetFill(*side);
        beer->SetFillAmount(0);
        beer->GetNode().Show();
        cupFullCtrl_.CupFill(cell);
        wave.push_back(cell);
    }
    if (!wave.empty()) StartWave(wave);
}

void SkinBeerFullCtrl::StartWave(const std::vector<Cell>& wave) {
    // Taken off the list at once, so that a mark made during the wave can't start the same cells
    // again.
    for (const Cell cell : wave) std::erase(waitFlowPoss_, cell);
    SoundManager::Instance().PlayWaterFlow();

    const auto fill = [this, wave](float share) {
        for (const Cell cell : wave) BeerOf(cell)->SetFillAmount(share);
    };
    overlay_.Lerp(kWaveSeconds, fill, [this, wave] {
        hasFlowedPoss_.insert(hasFlowedPoss_.end(), wave.begin(), wave.end());
        CheckCanFlow();
    });
}

} // namespace game
