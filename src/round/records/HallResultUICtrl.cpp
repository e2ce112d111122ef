/*
 * Shows the matches kept by ResultDataManager and asks the server how the unfinished ones stand.
 * Start draws the page, sends the first request and begins the one-second tick, which drives both
 * the requests and a plain redraw. Replies go to ResultDataManager, and the page is then rebuilt
 * from its data. Taps claim a prize or open the scoreboard, depending on the state when the row
 * was drawn.
 */
#include "round/records/HallResultUICtrl.h"

#include "app/FrameScheduler.h"
#include "app/GameZone.h"
#include "app/LocalTimeManager.h"
#include "app/text/NumberExpand.h"
#include "app/util/Debuger.h"
#include "lobby/daily/ChallengeManager.h"
#include "round/match/MatchPlayers.h"
#include "round/match/RoundScoresUICtrl.h"
#include "round/records/ResultDataManager.h"
#include "server/TalvyGameLogin.h"
#include "server/records/Json.h"

#include <fmt/chrono.h>

namespace game {

namespace {

// Seconds between requests for open matches, and between redraws that keep the ages of the rows
// current.
constexpr int CurUpdateTime = 30;
constexpr int ComUpdateTime = 60;

// Needs the player's own line, a full table with nobody still playing, and a reward. A finished
// match without a reward is never claimable.
bool IsClaimable(const GameResultData& match) {
    const MSGPlayer* self = FindSelf(match.players);
    return self && match.Finished() && !self->rewards.empty();
}

void CountChallenge1st(GameResultData& match) {
    // Counts only on the day the match ended, and once, since ReUI comes through here at each
    // redraw.
    if (match.challengeTask || match.gameTime != LocalTimeManager::TodayString()) return;
    // Set before the count and saved after it, so later redraws find the match already counted.
    match.challengeTask = true;
    ChallengeManager::Instance().UserWin1st(true);
    ResultDataManager::Instance().SaveCurData();
}

} // namespace

void HallResultUICtrl::Init(const engine::Node& root, PointTipItem& rootTip) {
    list_.Init(root, rootTip, Guard([this] { ResultDataManager::Instance().AllCurToCom(Guard([this] { ReUI(); })); }));
    ResultDataManager::Instance().changed.Add(this, &HallResultUICtrl::ReUI);
}

void HallResultUICtrl::Start() {
    list_.Start();
    ReUI();
    CurUpdate();
    FrameScheduler::SecondUpdate().Add(this, &HallResultUICtrl::SecondUpdate);
}

void HallResultUICtrl::ReUI() {
    // Any redraw restarts the wait for the next periodic one.
    comTimeNow_ = 0;
    const auto rowsOf = [this](GameAllResultData& matches, bool isWait) {
        std::vector<RecordRow> rows;
        for (GameResultData& match : matches.data)
            if (auto row = RowOf(match, isWait)) rows.push_back(std::move(*row));
        return rows;
    };
    list_.Build(rowsOf(ResultDataManager::Instance().curData, true),
                rowsOf(ResultDataManager::Instance().comData, false));
}

std::optional<RecordRow> HallResultUICtrl::RowOf(GameResultData& match, bool isWait) {
    using enum RecordRow::State;
    const MSGPlayer* self = FindSelf(match.players);
    // A match without the player's own line can't be shown; it is logged and left out of the list.
    if (!self) {
        Debuger::Error(ToJson(match));
        return std::nullopt;
    }
    const auto state = !isWait ? Completed : IsClaimable(match) ? Claimable : InProgress;
    // Counts finished players listed before the player, so `self` must point into this same
    // vector. If one of the two ahead has finished, the provisional rank is 1 + 1 = 2. The cast
    // gives both ends of the range the same pointer type.
    const auto finishedAhead = std::count_if(static_cast<const MSGPlayer*>(match.players.data()), self,
                                             [](const MSGPlayer& player) { return !player.playing; });
    if (state == Claimable && self->rank == 1) CountChallenge1st(match);

    // Seconds are widened to 64 bits before the multiplication, as a present-day time in
    // milliseconds exceeds 32 bits. The click keeps copies of state and match, so it outlives
    // changes to the lists.
    return RecordRow{.state = state,
                     .rank = std::to_string(state == InProgress ? finishedAhead + 1 : self->rank),
                     .skinId = match.skinId,
                     .score = NumberExpand::ToScore(self->score),
                     .time = std::int64_t{match.endTimeSeconds} * 1000,
                     .date = fmt::format("{:%m/%d/%Y}", fmt::gmtime(match.endTimeSeconds)),
                     .entryFee = std::vector{match.entryFee},
                     .prize = self->rewards.empty() ? std::nullopt : std::optional(self->rewards.front()),
                     .unseen = !isWait && !match.seeDetail,
                     .click = Guard([this, state, match] {
                         if (state == Claimable)
                             ResultDataManager::Instance().CurToComWithReward(match);
                         else
                             ShowDetail(match);
                     })};
}

void HallResultUICtrl::ShowDetail(const GameResultData& match) {
    RoundScoresUICtrl::Instance().Show(RoundScoresUICtrl::ScoreUIFrom::Result, match);
    ResultDataManager& results = ResultDataManager::Instance();
    // Only completed matches are marked as seen. The exchange returns the old value, so the data
    // is saved just the first time.
    for (GameResultData& stored : results.comData.data)
        if (stored.seqId == match.seqId && !std::exchange(stored.seeDetail, true)) results.SaveCompletedData();
    ReUI();
}

void HallResultUICtrl::SecondUpdate() {
    if (GameZone::Instance().Gameing) return;
    // The counter pauses while a request is under way, so the 30 seconds run from its reply.
    if (curUpdateEnable_ && ++curTimeNow_ >= CurUpdateTime) CurUpdate();
    if (++comTimeNow_ >= ComUpdateTime) ReUI();
}

void HallResultUICtrl::CurUpdate() {
    curTimeNow_ = 0;
    // Each entry tells how many players are known and how many have finished, such as 4 and 3.
    // Claimable matches are left out because their result is final.
    std::vector<MSGRefreshResult> open;
    for (const GameResultData& match : ResultDataManager::Instance().curData.data)
        if (!IsClaimable(match))
            open.push_back({match.seqId, match.gameId, int(match.players.size()), match.FinishedCount()});
    if (open.empty()) return;

    // Keeps the timer from sending a second request before this one is answered.
    curUpdateEnable_ = false;
    TalvyGameLogin::GetInstance().RefreshResult(open, Guard([this, open](bool success, const std::string& reply) {
                                                    // Comes before the success check, so that a failed
                                                    // request is tried again after the usual wait.
                                                    curUpdateEnable_ = true;
                                                    if (!success) return;
                                                    // The request list goes along with the reply, and
                                                    // the data must be updated before ReUI reads it.
                                                    ResultDataManager::Instance().UpdateCurResults(open, reply);
                                                    ReUI();
                                                }));
}

} // namespace game
