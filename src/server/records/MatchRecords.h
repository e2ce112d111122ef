#pragma once

// A match from its deal to its record. Times are milliseconds since 1970 UTC.

#include "server/records/CatalogueRecords.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

/// What the player pays to enter. It travels as JSON text in the `note` fields.
struct MSGBingoDataClientNote {
    std::vector<MSGUnit> entryFee;
    KESTROVA_RECORD(entryFee)
};

/// One player of a match, or one row of its ranking.
struct MSGPlayer {
    std::string avatar;
    std::string name;
    int uid = 0;
    int score = 0;
    int rank = 0;
    std::vector<MSGUnit> rewards;
    int skinId = 0;
    std::string note;
    bool playing = false; ///< Hasn't finished yet.
    KESTROVA_RECORD(avatar, name, uid, score, rank, rewards, skinId, note, playing)
};

/// One match.
struct MSGBingoData {
    MSGGameData msgGameData;             ///< The offer that it belongs to.
    std::vector<int> bingoCheckNumbers;  ///< In calling order.
    std::vector<int> bingoSourceNumbers; ///< The card: 25 values, column by column, -1 for a free cell.
    std::vector<MSGPlayer> pkUserList;   ///< The signed-in user among them.
    std::int64_t msGameTime = 0;         ///< Sent back with the score.
    std::string pkSeqId;
    bool ready = false; ///< Set by the client, when match-making takes the match.
    KESTROVA_RECORD(msgGameData, bingoCheckNumbers, bingoSourceNumbers, pkUserList, msGameTime, pkSeqId, ready)
};

/// How a match stands.
struct MSGBingoResultData {
    int pkPlayerCount = 0;       ///< Places in the match.
    int nowPKListCount = 0;      ///< Players so far.
    int nowCompletedPKCount = 0; ///< Players who have finished.
    std::string resultId;
    int pkId = 0;
    std::string pkSeqId;
    std::int64_t createTime = 0;
    std::string createDate;
    std::vector<MSGPlayer> rankList;
    KESTROVA_RECORD(pkPlayerCount, nowPKListCount, nowCompletedPKCount, resultId, pkId, pkSeqId, createTime, createDate,
                    rankList)
};

/// One match that the player has played.
struct MSGBingoGameRecordData {
    int id = 0;
    std::int64_t createTime = 0;
    std::string createDate;
    int pkScore = 0;
    std::string pkResult; ///< The player's rank.
    int skinId = 0;
    std::string pkSeqId;
    int pkId = 0;
    bool completed = false; ///< Every player has finished.
    std::vector<MSGUnit> rewards;
    int uid = 0;
    std::string userName;
    std::string avatar;
    std::string note;
    KESTROVA_RECORD(id, createTime, createDate, pkScore, pkResult, skinId, pkSeqId, pkId, completed, rewards, uid,
                    userName, avatar, note)
};

struct MSGBingoGameRecordDatas {
    std::vector<MSGBingoGameRecordData> notAwardedList; ///< Rewards still open.
    std::vector<MSGBingoGameRecordData> awardedList;    ///< Settled.
    KESTROVA_RECORD(notAwardedList, awardedList)
};

/// An open match to ask about, with its counts as last known.
struct MSGRefreshResult {
    std::string pkSeqId;
    int pkId = 0;
    int nowPKListCount = 0;
    int nowCompletedPKCount = 0;
    KESTROVA_RECORD(pkSeqId, pkId, nowPKListCount, nowCompletedPKCount)
};

} // namespace game
