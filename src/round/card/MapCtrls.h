#pragma once

#include "round/card/BingoAdditionalEffectCtrl.h"
#include "round/card/BingoSelfScaleEffectCtrl.h"
#include "round/card/BoardMechanics.h"
#include "round/card/FourSelectOneValuesRule.h"
#include "round/card/MapTitleCtrl.h"
#include "round/skins/GameSkinConfig.h"

namespace game {

/// The 5 x 5 card. It owns the cells, and hands each daub that the round has accepted to the patterns, the effects and
/// the skin's mechanic. `GameManager` owns it and reuses it for every round.
class MapCtrls {
public:
    /// The cells' spacing.
    static constexpr int X = 243;
    static constexpr int Y = 211;

    void Init(const engine::Node& mapRootTrans);
    void SkinSelect();
    /// 25 values, column by column; -1 is a free cell.
    void Ready(std::vector<int>& blockValues);
    void Start();
    void End() { mechanics_.End(); }

    /// The round's verdict on the last tap.
    void ContrastResult(bool canContrast);
    void OutClickBlock(int blockValue);
    void BlockTip(int value);
    void PlayTitleEffect(int idx) const { titleCtrl_.TitleEffectStartPlay(idx); }
    void HideTitleStar() const { titleCtrl_.HideEffectStar(); }
    FourValues GetFourSelectValues() const { return remaining_.GetSelectionValues(); }
    /// Plays that skin's celebration.
    void FullHouseSkin(int skinIdx);

    std::function<void(int value)> ClickCall;
    engine::Action BingoCall;
    engine::Action FullHouseGameEndCall; ///< the card is full
    engine::Action StartFullHouseCall;   ///< and its last bingos have played
    engine::Action FullHouseCloseCall;   ///< and the celebration is over

private:
    BingoEffectCtrl& Effects();
    void PlaceCard() const;
    void CheckCanBingo(Cell cell, bool isFullHouse);
    void FullHouseSkin0();
    void GatherBlocks(bool border);
    void FullHouseClose();
    void RePosBlocks();

    engine::Node mapRootParent_;
    engine::Node mapRootBg_;
    std::array<Block, grid::kCells> blocks_; // row by row
    Block* clickedBlock_ = nullptr;
    MapTitleCtrl titleCtrl_;
    BingoRulesCtrl rules_;
    FourSelectOneValuesRule remaining_;
    BoardMechanics mechanics_;
    BlockSelectedType blockSelectedType_{};
    BingoAdditionalEffectCtrl additionalBingoEffectCtrl_;
    BingoSelfScaleEffectCtrl selfScaleBingoEffectCtrl_;
    engine::Lifetime round_;
};

} // namespace game
