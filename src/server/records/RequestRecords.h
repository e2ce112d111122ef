#pragma once

// The bodies of the requests. Each begins with the common block, which says who is asking.

#include "server/records/MatchRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace game {

struct MSGCommonParam {
    int uid = 0; ///< 0 before the sign-in.
    std::optional<std::string> accessToken;
    double longitude = -1.0; ///< -1 until a location is known.
    double latitude = -1.0;
    std::string appId;
    std::string appVersion;
    std::string platform;
    std::string country;
    std::string language;
    std::string requestId;
    std::string deviceId;
    std::string accessType;
    std::string phone;
    std::string system;
    std::string appsflyer; ///< The attribution text.
    std::string pushToken;
    std::string appName;
    KESTROVA_RECORD(uid, accessToken, longitude, latitude, appId, appVersion, platform, country, language, requestId,
                    deviceId, accessType, phone, system, appsflyer, pushToken, appName)
};

struct MSGCommonBody {
    MSGCommonParam commonParam;
    KESTROVA_RECORD(commonParam)
};

/// Sign-in, registration and forgotten password.
struct MSGLoginBody {
    MSGCommonParam commonParam;
    std::string deviceId;
    std::optional<std::string> googleToken;
    std::optional<std::string> facebookToken;
    std::optional<std::string> name;
    std::optional<std::string> email;
    std::optional<std::string> pwd;
    KESTROVA_RECORD(commonParam, deviceId, googleToken, facebookToken, name, email, pwd)
};

struct MSGPasswordBody {
    MSGCommonParam commonParam;
    std::optional<std::string> email;
    std::optional<std::string> pwd;
    std::optional<std::string> newPwd;
    KESTROVA_RECORD(commonParam, email, pwd, newPwd)
};

/// An empty text leaves that part of the profile as it is.
struct MSGAccountModifyBody {
    MSGCommonParam commonParam;
    std::string name;
    std::string avatar;
    KESTROVA_RECORD(commonParam, name, avatar)
};

struct MSGCmnGameDataBody {
    MSGCommonParam commonParam;
    std::string data; ///< The whole saved game as JSON.
    KESTROVA_RECORD(commonParam, data)
};

struct MSGBingoDataBody {
    MSGCommonParam commonParam;
    int pkId = 0;
    std::string pkSeqId; ///< Empty for a new match.
    int skinId = 0;
    std::string note; ///< An MSGBingoDataClientNote as JSON.
    KESTROVA_RECORD(commonParam, pkId, pkSeqId, skinId, note)
};

struct MSGBingoSubmitBody {
    MSGCommonParam commonParam;
    int pkId = 0;
    std::string pkSeqId;
    int score = 0;
    std::int64_t msGameTime = 0; ///< As it came with the match; 0 only asks for the match's detail.
    KESTROVA_RECORD(commonParam, pkId, pkSeqId, score, msGameTime)
};

struct MSGRefreshResultsBody {
    MSGCommonParam commonParam;
    std::vector<MSGRefreshResult> pkSessions;
    KESTROVA_RECORD(commonParam, pkSessions)
};

struct MSGRewardReportBody {
    MSGCommonParam commonParam;
    std::string type;
    std::string name;
    std::vector<MSGUnit> rewards;
    KESTROVA_RECORD(commonParam, type, name, rewards)
};

struct MSGRedeemBody {
    MSGCommonParam commonParam;
    int amount = 0; ///< Cents.
    int giftId = 0;
    std::string email;
    std::optional<std::string> location;
    std::string paypal; ///< The same address as `email`.
    std::optional<std::string> payType;
    KESTROVA_RECORD(commonParam, amount, giftId, email, location, paypal, payType)
};

struct MSGAppScoreBody {
    MSGCommonParam commonParam;
    double score = 0; ///< Stars, 1 to 5.
    std::optional<std::string> data;
    KESTROVA_RECORD(commonParam, score, data)
};

struct MSGLeaderboardReportBody {
    MSGCommonParam commonParam;
    std::int64_t score = 0;
    KESTROVA_RECORD(commonParam, score)
};

} // namespace game
