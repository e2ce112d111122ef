#pragma once

// What the server says about the player: the user record, the picture, the cash history and the leaderboard.
// Times are milliseconds since 1970 UTC.

#include "server/records/MSGUnit.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MSGUserData {
    int uid = 0;
    std::string appId;
    std::string name;
    std::string avatar; ///< The address of the picture.
    std::string phoneNumber;
    std::string email; ///< Empty until the player registers.
    std::string facebookId;
    std::string talvyCode; ///< The user's own invitation code.
    std::string invitedTalvyCode;
    std::string accessToken;
    KESTROVA_RECORD(uid, appId, name, avatar, phoneNumber, email, facebookId, talvyCode, invitedTalvyCode, accessToken)
};

/// A stored picture.
struct MSGUpPhotoBackData {
    std::int64_t createTime = 0;
    int height = 0;
    int width = 0;
    int id = 0;
    std::string imageId;
    std::string imageUrl; ///< The address to use as the avatar.
    std::string mediaId;
    std::string mediaType;
    std::string mediaUrl;
    KESTROVA_RECORD(createTime, height, width, id, imageId, imageUrl, mediaId, mediaType, mediaUrl)
};

struct MSGRewardReportData {
    std::vector<MSGUnit> assets; ///< The wallet after the report.
    KESTROVA_RECORD(assets)
};

/// One movement of cash or bonus cash.
struct MSGBingoCashRecordData {
    std::int64_t createTime = 0;
    int id = 0;
    int uid = 0;
    std::string type;
    std::string incomeUnit;
    int income = 0; ///< Signed cents.
    std::int64_t timestamp = 0;
    std::string today;
    std::int64_t updateTime = 0;
    KESTROVA_RECORD(createTime, id, uid, type, incomeUnit, income, timestamp, today, updateTime)
};

struct MSGBingoCashRecordDatas {
    std::vector<MSGBingoCashRecordData> cashList;
    KESTROVA_RECORD(cashList)
};

struct MSGBingoWithdrawPayData {
    bool canPay = false;
    bool canWithdraw = false; ///< At the player's location.
    KESTROVA_RECORD(canPay, canWithdraw)
};

struct MSGUserRank {
    std::int64_t asset = 0;
    std::string name;
    int rank = 0;
    int uid = 0;
    KESTROVA_RECORD(asset, name, rank, uid)
};

struct MSGLeaderboardData {
    std::vector<MSGUserRank> userRanks;
    std::optional<MSGUserRank> selfRank;
    std::vector<MSGUserRank> aroundRanks;
    KESTROVA_RECORD(userRanks, selfRank, aroundRanks)
};

} // namespace game
