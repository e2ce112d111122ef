/*
 * Requests matches, submits their scores and fetches their results and records. Payloads for a new
 * match, a score or a detail are checked by `IsUsable` before the caller sees them, while
 * `BingoPKRecord` and `RefreshResult` pass the raw text on. Bodies are turned into JSON at the
 * time of the call, so a repeated submission sends the same data.
 */
#include "server/requests/MatchRequests.h"

#include "app/GameZone.h"
#include "server/TalvyGameCode.h"
#include "server/TalvyGameConfig.h"

#include <algorithm>

namespace game {

namespace {

void ShowSpinner(bool show) {
    TalvyGameConfig::Instance().UILoadingCallInvoke(show);
}

bool IsBall(int number) {
    return number >= 1 && number <= GameZone::MapSize * GameZone::GameOnceNumber;
}

// The card needs exactly `MapSize` squared cells. The same ball twice on it makes the match
// unusable, but -1 may repeat. The called numbers must be balls and at least one, though repeats
// among them pass.
bool IsUsable(const MSGBingoData& match) {
    constexpr int kFreeCell = -1;
    const auto& card = match.bingoSourceNumbers;
    const auto isSound = [&](int number) {
        return number == kFreeCell || (IsBall(number) && std::ranges::count(card, number) == 1);
    };
    return card.size() == GameZone::MapSize * GameZone::MapSize && std::ranges::all_of(card, isSound) &&
           !match.bingoCheckNumbers.empty() && std::ranges::all_of(match.bingoCheckNumbers, IsBall);
}

// Either one is enough: a result without a `pkSeqId` still counts when it has a ranking, and the
// other way round.
bool IsUsable(const MSGBingoResultData& result) {
    return !result.pkSeqId.empty() || !result.rankList.empty();
}

/// When a reply brings no such thing, the player is told.
template<class Data>
std::optional<Data> UsablePayload(const std::string& text) {
    // The envelope is read with its payload still raw, so the code of a rejection is found even
    // when its data wouldn't fit `Data`. The payload is parsed only after `Analysis` has agreed.
    const auto response = FromJson<MSGBaseResponse>(text);
    if (!TalvyGameCode::Analysis(response, true)) return std::nullopt;
    if (auto data = FromJson<Data>(response->data); data && IsUsable(*data)) return data;
    TalvyGameCode::ShowCmnTip(TalvyGameCode::kServerError);
    return std::nullopt;
}

void BingoSubmitPost(const std::string& postData, SubmitScoreType msgType, const MatchRequests::ResultCall& call,
                     const engine::Action& rejected) {
    // A submission of type `ResultUI` runs unseen: no spinner, and no offer to submit again.
    const bool seen = msgType != SubmitScoreType::ResultUI;
    if (seen) ShowSpinner(true);
    const RetryRule& rule = msgType == SubmitScoreType::OldRound ? retry::kOldScore : retry::kScore;
    // The parameters are references, but `[=]` copies what they refer to, so the callback can
    // outlive the caller.
    RequestSender::Instance().Send(rule, postData, [=](bool replied, const std::string& text) {
        if (seen) ShowSpinner(false);
        // Without a reply neither `call` nor `rejected` runs. The player is offered another try,
        // which starts this function again with the same arguments.
        if (!replied) {
            if (seen)
                TalvyGameConfig::Instance().UITipReSubmitInvoke(
                    [=] { BingoSubmitPost(postData, msgType, call, rejected); });
        } else if (const auto result = UsablePayload<MSGBingoResultData>(text)) {
            if (call) call(*result);
        } else if (rejected) {
            rejected();
        }
    });
}

} // namespace

void MatchRequests::BingoGameData(int pkId, const std::string& seqId, int skinId, const std::string& note,
                                  bool showLoading, bool closeLoading, MatchCall call, ReplyCall errorCall) {
    if (showLoading) ShowSpinner(true);
    const MSGBingoDataBody body{common_, pkId, seqId, skinId, note};
    RequestSender::Instance().Send(retry::kMatch, ToJson(body), [=](bool replied, const std::string& text) {
        const auto match = replied ? UsablePayload<MSGBingoData>(text) : std::nullopt;
        // After a failure the spinner closes whatever `closeLoading` says. With `showLoading` true
        // and `closeLoading` false, a usable match leaves it up and an unusable one takes it down.
        if (showLoading && (closeLoading || !match)) ShowSpinner(false);
        if (match && call) call(*match);
        // `text` is the transport's error or the text of the reply that was refused.
        if (!match && errorCall) errorCall(text);
    });
}

void MatchRequests::BingoSubmitData(SubmitScoreType msgType, int userScore, int gameId, std::int64_t msGameTime,
                                    const std::string& pkSeqId, ResultCall call, engine::Action rejected) {
    BingoSubmitPost(ToJson(MSGBingoSubmitBody{common_, gameId, pkSeqId, userScore, msGameTime}), msgType, call,
                    rejected);
}

void MatchRequests::BingoDetailRecord(int userScore, int gameId, const std::string& pkSeqId, ResultCall call) {
    ShowSpinner(true);
    const MSGBingoSubmitBody body{common_, gameId, pkSeqId, userScore, 0};
    RequestSender::Instance().Send(retry::kMatchDetail, ToJson(body), [call](bool replied, const std::string& text) {
        ShowSpinner(false);
        // One parse reads envelope and payload together here, so data that don't fit make the
        // whole reply unreadable.
        const auto reply = replied ? FromJson<MSGBingoResultDataBack>(text) : std::nullopt;
        if (!reply || reply->code != 0 || !reply->data || !IsUsable(*reply->data))
            TalvyGameCode::ShowCmnTip(text);
        else if (call)
            call(*reply->data);
    });
}

void MatchRequests::BingoPKRecord(bool maxError, ReplyCall call) {
    RequestSender::Instance().Fetch(maxError ? retry::kRecordsRefresh : retry::kRecords, ToJson(MSGCommonBody{common_}),
                                    std::move(call));
}

void MatchRequests::RefreshResult(std::vector<MSGRefreshResult> sessions, TransportCall call) {
    RequestSender::Instance().Send(retry::kResultsRefresh, ToJson(MSGRefreshResultsBody{common_, std::move(sessions)}),
                                   std::move(call));
}

} // namespace game
