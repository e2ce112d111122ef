#pragma once

// One player's match as the server keeps it, and how it looks to that player at a given time. Opponents finish by the
// clock, so looking at a match never changes it.

#include "localserver/Time.h"
#include "localserver/matches/Deal.h"
#include "server/records/AccountRecords.h"
#include "server/records/MatchRecords.h"

#include <optional>
#include <string>

namespace localserver {

/// Who is asking, when, and at which address.
struct Viewer {
    game::MSGUserData user;
    Time now = 0;
    std::string origin;
};

struct Match {
    int id = 0;
    std::string seqId;
    int offerId = 0;
    int skinId = 0;
    std::string note;
    Time startedAt = 0;
    Deal deal;
    std::optional<int> score;
    Time scoredAt = 0;
    bool feePaid = false;
    bool experienceGiven = false;
    bool settled = false; ///< The prize is claimed, or the game has seen that there is none.
    KESTROVA_RECORD(id, seqId, offerId, skinId, note, startedAt, deal, score, scoredAt, feePaid, experienceGiven,
                    settled)

    game::MSGBingoData AsDealt(const Viewer& viewer) const;
    game::MSGBingoResultData AsResult(const Viewer& viewer) const;
    /// The player's rank and, once everybody has finished, the prize.
    game::MSGBingoGameRecordData AsRecord(const Viewer& viewer) const;
};

} // namespace localserver
