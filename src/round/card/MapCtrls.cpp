/*
 * Runs the card from layout to finale. A tap remembers its cell and asks the round through
 * ClickCall; the round answers with ContrastResult, which marks the cell in the open values, the
 * effects, the patterns and the skin's mechanic, and then looks for bingos. The effects play those
 * and report back through the callbacks wired in Init. After the last daub they also start the
 * full-house finale, which ends in FullHouseCloseCall.
 */
#include "round/card/MapCtrls.h"

#include "app/FrameScheduler.h"
#include "engine/ui/Image.h"
#include "round/card/BlockClickedEffectCtrl.h"
#include "round/finale/FullHouseUICtrl.h"
#include "round/skins/BingoSkinManager.h"

#include <fmt/core.h>

namespace game {

using namespace engine;

namespace {
Vec2 PlaceOf(Cell cell) {
    return grid::Offset(cell, {MapCtrls::X, MapCtrls::Y});
}
} // namespace

void MapCtrls::Init(const Node& mapRootTrans) {
    mapRootParent_ = mapRootTrans;
    mapRootBg_ = mapRootTrans.Require("MapBg");
    titleCtrl_.Init(mapRootBg_.Require("Title"), mapRootBg_.Require("ContrastEffect"));
    BlockClickedEffectCtrl::Instance().Init(mapRootBg_.Require("EfffectParent"));
    mechanics_.Init(mapRootBg_, {X, Y});

    additionalBingoEffectCtrl_.Init(mapRootBg_.Require("BingoParent"));
    selfScaleBingoEffectCtrl_.Init(blocks_);
    // Both kinds of effect get the same callbacks, since the skin decides later which one is used.
    for (BingoEffectCtrl* effects :
         std::array<BingoEffectCtrl*, 2>{&additionalBingoEffectCtrl_, &selfScaleBingoEffectCtrl_}) {
        effects->BingoCall = [this] { BingoCall(); };
        effects->MapTitleAnimation = [this] { titleCtrl_.MapTitleStartPlay(); };
        effects->StartFullHouseCall = [this] { StartFullHouseCall(); };
    }

    // Cells are stored row by row: i = 7 is column 2, row 1. The callbacks keep this, and
    // clickedBlock_ points into blocks_, so the card must not move in memory after Init.
    for (int i = 0; i < grid::kCells; ++i) {
        const int x = i % grid::kSide;
        const int y = i / grid::kSide;
        const Node node = mapRootBg_.Require("Template").Clone(mapRootBg_.Require("Parent"));
        node.SetName(fmt::format("Block_{}_{}", x, y));
        blocks_[i].Init(node, x, y);
        blocks_[i].ClickCall = [this](Block& block) {
            // Kept because the round's answer carries no cell.
            clickedBlock_ = &block;
            ClickCall(block.GetValue());
        };
    }
    RePosBlocks();
}

void MapCtrls::PlaceCard() const {
    // The round-over screen borrows the card.
    mapRootBg_.Attach(mapRootParent_);
    mapRootBg_.SetPosition(BingoSkinManager::Instance().GetMapBgPos());
    mapRootBg_.SetSize(BingoSkinManager::Instance().MapBgSize());
}

void MapCtrls::SkinSelect() {
    const BingoSkinManager& skin = BingoSkinManager::Instance();
    PlaceCard();
    mapRootBg_.Get<Image>()->SetSprite(skin.GetMapBg());
    blockSelectedType_ = skin.GetBlockSelectedType();
    // The cells and both effect layers get the same place and scale, so that effects land on their
    // cells.
    for (const char* layer : {"EfffectParent", "Parent", "BingoParent"}) {
        mapRootBg_.Require(layer).SetPosition(skin.GetBlockParentPos());
        mapRootBg_.Require(layer).SetScale(skin.GetBlockParentScale());
    }
    titleCtrl_.SkinSelect();
    for (const Block& block : blocks_) block.SkinSelect();
    mechanics_.SkinSelect();
    additionalBingoEffectCtrl_.SkinSelect();
}

void MapCtrls::Ready(std::vector<int>& blockValues) {
    // The delayed steps of a daub and of the finale run under this guard, so it is renewed before
    // the new round sets anything up.
    round_.Renew();
    PlaceCard();
    // A finale may have left the cells gathered in the middle.
    RePosBlocks();
    // Must come before the loop, because it can turn values into free ones and it draws the
    // special values that TypeOf looks up.
    mechanics_.Ready(blockValues);
    additionalBingoEffectCtrl_.Ready();
    selfScaleBingoEffectCtrl_.Ready();
    HideTitleStar();
    clickedBlock_ = nullptr;
    rules_.Clear();
    remaining_.Clear();

    for (int i = 0; i < grid::kCells; ++i) {
        const int value = blockValues[i];
        // The values come column by column but the cells lie row by row: i = 7 is column 1, row 2,
        // which is blocks_[11].
        Block& block = blocks_[grid::IndexOf({i / grid::kSide, i % grid::kSide})];
        block.Visible(true);
        block.Ready(value, mechanics_.TypeOf(value));
        mechanics_.AddCell(block);
        // A free cell counts as daubed from the start. It never enters remaining_, so it can't
        // hold up a full card, and no bingo check is made for it here.
        if (value != Block::DefultValue) {
            remaining_.Add(value);
            continue;
        }
        mechanics_.Unlock(block, true);
        Effects().SetSelect(block, false);
        rules_.AddSelect(block.GetMapPos());
    }
}

void MapCtrls::Start() {
    for (Block& block : blocks_) block.Start();
}

// The style is set by SkinSelect, and every style but Disappear shares the self-scaling effects.
BingoEffectCtrl& MapCtrls::Effects() {
    if (blockSelectedType_ == BlockSelectedType::Disappear) return additionalBingoEffectCtrl_;
    return selfScaleBingoEffectCtrl_;
}

// Order matters here: the cell has to be in rules_ before CheckCanBingo looks for patterns through
// it.
void MapCtrls::ContrastResult(bool canContrast) {
    if (!clickedBlock_) return;
    Block& block = *clickedBlock_;
    if (!canContrast) return block.PlayError();

    const Cell cell = block.GetMapPos();
    // Fixed now and carried along, so that a daub made during the delay below can't change what
    // this one reports.
    const bool full = remaining_.RemoveValue(block.GetValue());
    Effects().SetSelect(block, true);
    rules_.AddSelect(cell);
    mechanics_.Unlock(block, false);
    // The round learns of the full card before the last bingos are even looked for.
    // StartFullHouseCall comes after they have played.
    if (full) FullHouseGameEndCall();

    if (blockSelectedType_ == BlockSelectedType::Disappear) return CheckCanBingo(cell, full);
    // The cell's own bounce shows first.
    FrameScheduler::Instance().Delay(BingoSelfScaleEffectCtrl::BlockedSelectedScaleTime,
                                     round_.Guard([=, this] { CheckCanBingo(cell, full); }));
}

void MapCtrls::CheckCanBingo(Cell cell, bool isFullHouse) {
    // One daub can complete several patterns, and each is queued before the animation starts.
    for (const BingoPattern& pattern : rules_.CheckBingo(int(cell.x), int(cell.y))) Effects().AddBingoDetail(pattern);
    // Only now, with the last daub's bingos queued: an earlier bingo that ran dry must not start the finale.
    Effects().SetFullHouse(isFullHouse);
    Effects().StartBingoAnimation();
}

// Stops at the first cell that accepts the value; a number that isn't on the card does nothing.
void MapCtrls::OutClickBlock(int blockValue) {
    for (Block& block : blocks_)
        if (block.OutClickBlock(blockValue)) return;
}

void MapCtrls::BlockTip(int value) {
    for (const Block& block : blocks_)
        if (block.PlayTip(value)) return;
}

void MapCtrls::FullHouseSkin(int skinIdx) {
    // Show comes first, since it makes the skin's panel if there is none yet and stores the
    // callback that closing runs.
    FullHouseUICtrl::Instance().Show(round_.Guard([this] { FullHouseClose(); }));
    if (skinIdx == 0)
        FullHouseSkin0();
    else
        FullHouseUICtrl::Instance().SkinAnimation(skinIdx);
}

void MapCtrls::FullHouseSkin0() {
    constexpr float kStep = 0.3f;
    // The icon starts at scale 0 without a tween, while the outer cells gather.
    FullHouseUICtrl::Instance().Skin0Animation(0, false, 0);
    GatherBlocks(true);
    // Step 0 grows the icon to 0.8, step 1 pulls in the inner cells, and step 2 brings the icon to
    // full size and shows the effect, which also closes the panel after 3 seconds.
    FrameScheduler::Instance().DelayLoop(3, kStep, round_.Guard([this](int step) {
        FullHouseUICtrl& panel = FullHouseUICtrl::Instance();
        if (step == 1)
            GatherBlocks(false);
        else
            panel.Skin0Animation(step == 0 ? 0.8f : 1.0f, true, kStep);
        if (step == 2) panel.ShowEffect(3);
    }));
}

void MapCtrls::GatherBlocks(bool border) {
    constexpr int kMiddle = grid::kSide / 2;
    for (const Block& block : blocks_) {
        // The larger of the two distances from cell (2, 2). Cell (0, 3) gives max(2, 1) = 2 and
        // belongs to the border; cell (1, 3) gives 1 and moves with the inner nine.
        const int ring = std::max(std::abs(block.GetMapPosX() - kMiddle), std::abs(block.GetMapPosY() - kMiddle));
        if ((ring == kMiddle) == border) block.DoLocalMove(PlaceOf(Cell(kMiddle)), 0.4f);
    }
}

void MapCtrls::FullHouseClose() {
    // The cells are back in place before the round goes on.
    RePosBlocks();
    FullHouseCloseCall();
}

void MapCtrls::RePosBlocks() {
    for (Block& block : blocks_) block.SetLocalPos(PlaceOf(block.GetMapPos()));
}

} // namespace game
