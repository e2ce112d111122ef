#pragma once

#include "engine/core/Lifetime.h"
#include "engine/core/OneShot.h"
#include "round/card/BingoRulesCtrl.h"

#include <deque>

namespace game {

class Block;

/// Shows daubs and bingos in one of the two styles. It plays completed patterns one after the other, and this is where
/// each is counted; when they run out on a full card, the finale starts. The card owns one of each style.
class BingoEffectCtrl {
public:
    virtual ~BingoEffectCtrl() = default;

    /// Drops whatever is left of the last round.
    virtual void Ready();
    virtual void SetSelect(Block& target, bool showEffect) = 0;
    void SetFullHouse(bool fullHouse) { isFullHouse_ = fullHouse; }
    void AddBingoDetail(const BingoPattern& pattern) { waiting_.push_back(pattern); }
    /// A running animation takes new patterns in turn.
    void StartBingoAnimation();

    engine::Action BingoCall;
    engine::Action MapTitleAnimation;
    engine::Action StartFullHouseCall;

protected:
    /// `idx` is the cell's place in its pattern.
    virtual void AnimateCell(Cell cell, int idx) = 0;
    /// Arranges what follows the pattern that has just begun.
    virtual void Continue();
    void Later(float seconds, engine::Action call) const;

private:
    void BingoAnimation();

    std::deque<BingoPattern> waiting_;
    bool inBingosAnimation_ = false;
    bool isFullHouse_ = false;
    engine::Lifetime round_;
};

} // namespace game
