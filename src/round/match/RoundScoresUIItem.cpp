/*
 * Fills one row of the scoreboard and slides it in and out. A row is in one of three states: a
 * finished player, one still playing, or an open place. Rows are used again, so SetData sets the
 * marks of all three states at each call.
 */
#include "round/match/RoundScoresUIItem.h"

#include "app/GameZone.h"
#include "app/text/UnitText.h"
#include "engine/ui/Text.h"
#include "round/match/MatchPlayers.h"

namespace game {

using namespace engine;

void RoundScoresUIItem::SetData(bool showReward, int rank, const MSGPlayer* player) const {
    const bool own = player && player->uid == GameZone::Instance().TalvyUserId;
    const bool finished = player && !player->playing;
    content_.Require("SelfBg").SetActive(own);
    content_.Require("OtherBg").SetActive(!own);
    content_.Require("WaitJoin").SetActive(!player);
    content_.Require("Playing").SetActive(player && player->playing);
    content_.Require("Score").SetActive(finished);
    if (finished) content_.Require<Text>("Score")->SetText(NumberExpand::ToScore(player->score));
    // Only a finished player has a rank; the others get -1, although they too have an index on the
    // board.
    UpdateRank(finished ? rank : -1);
    // For an open place, a default player replaces the name and picture of the row's last use.
    ShowPlayer(content_, player ? *player : MSGPlayer{});

    // While the board still waits for results, the prize is an empty unit even if the player has a
    // reward.
    const MSGUnit prize = showReward && player && !player->rewards.empty() ? player->rewards.front() : MSGUnit{};
    const Node reward = content_.Require("Reward");
    reward.SetActive(IsCash(prize) || IsDiamond(prize));
    reward.Require("Cash").SetActive(IsCash(prize));
    reward.Require("Diamond").SetActive(IsDiamond(prize));
    reward.Require<Text>("RewardShow")->SetText(AmountText(prize));
}

void RoundScoresUIItem::UpdateRank(int rank) const {
    content_.Require("First").SetActive(rank == 0);
    content_.Require("Second").SetActive(rank == 1);
    content_.Require("Third").SetActive(rank == 2);
    content_.Require("CmnRank").SetActive(rank >= 3);
    // Ranks count from 0, so rank 3 reads 4. The first three have marks of their own.
    content_.Require<Text>("CmnRank")->SetText(NumberExpand::SelfString(rank + 1));
}

void RoundScoresUIItem::Show() {
    constexpr float HideX = 1320;
    content_.SetX(HideX);
    // Made at the first showing, after the row was put at HideX, so it runs from there to 0. It is
    // kept because later showings restart it and Hide plays it backwards.
    if (!moveTweener_) moveTweener_ = Tween::MoveX(content_, 0, 0.8f).With(Ease::OutBack).Keep();
    moveTweener_.Restart();
}

} // namespace game
