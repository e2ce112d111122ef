#pragma once

#include "server/SubmitScoreType.h"
#include "server/records/RequestRecords.h"
#include "server/transport/RequestSender.h"

namespace game {

/// A match from its request to its records. A part of `TalvyGameLogin`.
class MatchRequests {
public:
    using MatchCall = std::function<void(const MSGBingoData&)>;
    using ResultCall = std::function<void(const MSGBingoResultData&)>;

    explicit MatchRequests(const MSGCommonParam& common) : common_(common) {}

    /// Asks for a new match, or with a `seqId` for the same one again. Ends in `call`, or in `errorCall` with the error
    /// or the reply's text. Without `closeLoading` the spinner stays up after a success, for the caller to close.
    void BingoGameData(int pkId, const std::string& seqId, int skinId, const std::string& note, bool showLoading,
                       bool closeLoading, MatchCall call, ReplyCall errorCall);
    /// `call` runs on success only. `rejected` runs after a reply that brings no result, once the player has been told.
    void BingoSubmitData(SubmitScoreType msgType, int userScore, int gameId, std::int64_t msGameTime,
                         const std::string& pkSeqId, ResultCall call, engine::Action rejected = {});
    /// `call` runs on success only; otherwise the player is told.
    void BingoDetailRecord(int userScore, int gameId, const std::string& pkSeqId, ResultCall call);
    /// With `maxError` it gives up in silence after a few attempts.
    void BingoPKRecord(bool maxError, ReplyCall call);
    void RefreshResult(std::vector<MSGRefreshResult> sessions, TransportCall call);

private:
    const MSGCommonParam& common_;
};

} // namespace game
