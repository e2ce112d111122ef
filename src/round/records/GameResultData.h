#pragma once

#include "server/records/MatchRecords.h"

#include <algorithm>

namespace game {

/// A match as the results page keeps it on the device.
struct GameResultData {
    int skinId = 0;
    int gameId = 0;
    int playerCount = 0;
    std::int64_t msGameTime = 0;
    std::string seqId;
    std::string resultId;
    std::vector<MSGPlayer> players;
    MSGUnit entryFee;
    std::string endTime;
    int endTimeSeconds = 0;     ///< since 1970
    bool seeDetail = false;     ///< its scoreboard has been opened
    std::string gameTime;       ///< the key of the day on which it ended
    bool challengeTask = false; ///< its first place has been counted
    KESTROVA_RECORD(skinId, gameId, playerCount, msGameTime, seqId, resultId, players, entryFee, endTime,
                    endTimeSeconds, seeDetail, gameTime, challengeTask)

    int FinishedCount() const { return static_cast<int>(std::ranges::count(players, false, &MSGPlayer::playing)); }
    bool Finished() const { return std::ssize(players) >= playerCount && FinishedCount() == std::ssize(players); }
};

struct GameAllResultData {
    std::vector<GameResultData> data;
    KESTROVA_RECORD(data)
};

} // namespace game
