#pragma once

#include "engine/animation/Tween.h"
#include "server/records/MatchRecords.h"

namespace game {

/// One place on the scoreboard, which slides in from the right.
class RoundScoresUIItem {
public:
    explicit RoundScoresUIItem(const engine::Node& row) : content_(row.Require("Content")) {}

    /// `rank` is the place on the board, from 0. With no player it is still open.
    void SetData(bool showReward, int rank, const MSGPlayer* player) const;
    /// -1 shows no mark.
    void UpdateRank(int rank) const;
    void HideAllRank() const { UpdateRank(-1); }
    void Show();
    void Hide() const { moveTweener_.PlayBackwards(); }

private:
    engine::Node content_;
    engine::Tween moveTweener_;
};

} // namespace game
