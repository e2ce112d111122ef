#pragma once

// The envelopes of the replies. Code 0 is success; any other code is a rejection, explained by `message`.
// A reply whose code can't be read is no envelope at all, so that it never passes for a success.

#include "server/records/AccountRecords.h"
#include "server/records/MatchRecords.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

template<class Data>
struct Envelope {
    int code = 0;
    Data data;
    std::string message;
    KESTROVA_RECORD(code, data, message)

    static bool IsVital(std::string_view key) { return key == "code"; }
};

/// Read the payload with `FromJson<Payload>(response.data)`.
using MSGBaseResponse = Envelope<RawJson>;

using MSGLoginData = Envelope<std::optional<MSGUserData>>;
using MSGBingoResultDataBack = Envelope<std::optional<MSGBingoResultData>>;
using MSGRewardReportReponse = Envelope<std::optional<MSGRewardReportData>>;
using MSGUpPhotoBack = Envelope<std::optional<MSGUpPhotoBackData>>;
using MSGBingoDataBack = Envelope<std::optional<MSGBingoData>>;
using MSGBingoGameRecordDataBack = Envelope<std::optional<MSGBingoGameRecordDatas>>;
using MSGBingoCashRecordDataBack = Envelope<std::optional<MSGBingoCashRecordDatas>>;
using MSGBingoWithdrawPayDataBack = Envelope<std::optional<MSGBingoWithdrawPayData>>;
using MSGUpdateResultDataBack = Envelope<std::vector<MSGBingoResultData>>;
using MSGLeaderboardDataBack = Envelope<std::optional<MSGLeaderboardData>>;

/// Its `data` is vital too: a save that can't be read must not pass for an account without one.
struct MSGCmnGameDataBack {
    int code = 0;
    std::string data; ///< The saved game as JSON; empty for an account without one.
    std::string message;
    KESTROVA_RECORD(code, data, message)

    static bool IsVital(std::string_view key) { return key != "message"; }
};

struct MSGEmptyDataBack {
    int code = 0;
    std::string message;
    KESTROVA_RECORD(code, message)

    static bool IsVital(std::string_view key) { return key == "code"; }
};

} // namespace game
